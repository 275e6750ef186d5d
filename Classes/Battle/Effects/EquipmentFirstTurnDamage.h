#pragma once
// Equipment with a damage-rate bonus ("EquipDamageRate") that lasts through
// its owner's side's first turn of each area.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/EquipmentFirstTurn.h"

class EquipmentFirstTurnDamage : public EquipmentFirstTurn {
public:
    static EquipmentFirstTurnDamage* create();

    // The base reading; the DamageRate bonus is kept as the value an area
    // change restores, so a reset before the first turn ends keeps it.
    void setupWithProp(engine::VariantMap row) override;
    void resetAttributeValue() override;
    // DamageRate back to the kept value.
    void resetEquipment() override;
};
