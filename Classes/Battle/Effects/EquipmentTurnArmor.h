#pragma once
// Equipment whose ArmorRate bonus grows by "ArmorRateToAdd" at the start of
// each of its owner's side's turns, for the whole battle.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentTurnArmor : public Equipment {
public:
    static EquipmentTurnArmor* create();

    void setupWithProp(engine::VariantMap row) override;
    // Each acts only at the start of its owner's own side's turn.
    void playNormalTurnStartEffect() override;
    void playMirrorTurnStartEffect() override;

protected:
    void act();

    float _step = 0.0f;
};
