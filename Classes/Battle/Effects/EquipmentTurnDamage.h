#pragma once
// Equipment whose DamageRate bonus grows by "DamageRateToAdd" at the start of
// each of its owner's side's turns, for the whole battle.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentTurnDamage : public Equipment {
public:
    static EquipmentTurnDamage* create();

    void setupWithProp(engine::VariantMap row) override;
    // Each acts only at the start of its owner's own side's turn.
    void playNormalTurnStartEffect() override;
    void playMirrorTurnStartEffect() override;

protected:
    void act();

    float _step = 0.0f;
};
