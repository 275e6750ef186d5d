#pragma once
// Equipment with a critical-rate bonus ("EquipCritRate") that lasts through
// its owner's side's first turn of each area.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/EquipmentFirstTurn.h"

class EquipmentFirstTurnCritRate : public EquipmentFirstTurn {
public:
    static EquipmentFirstTurnCritRate* create();

    // The base reading; the CritRate bonus is kept as the value an area
    // change restores, so a reset before the first turn ends keeps it.
    void setupWithProp(engine::VariantMap row) override;
    void resetAttributeValue() override;
    // CritRate back to the kept value.
    void resetEquipment() override;
};
