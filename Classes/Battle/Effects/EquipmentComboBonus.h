#pragma once
// Equipment that strengthens a long combo: every frame its DamageRate bonus
// is "DamageExtraRate" while its owner's side has a combo of at least
// "ComboCount", else 0 (the row's own "EquipDamageRate" is overwritten from
// the first frame on).
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentComboBonus : public Equipment {
public:
    static EquipmentComboBonus* create();

    void setupWithProp(engine::VariantMap row) override;
    void tick(float dt) override;

protected:
    int _comboCount = 0;
    float _damageExtraRate = 0.0f;
};
