#pragma once
// Equipment that heals its owner by "LifeRateToAdd" of its current life at
// the start of each of its owner's side's turns.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentTurnLife : public Equipment {
public:
    static EquipmentTurnLife* create();

    void setupWithProp(engine::VariantMap row) override;
    // Each acts only at the start of its owner's own side's turn.
    void playNormalTurnStartEffect() override;
    void playMirrorTurnStartEffect() override;

protected:
    void act();

    float _step = 0.0f;
};
