#pragma once
// Equipment with an armour-rate bonus ("EquipArmorRate") that lasts through
// the opposing side's first turn of each area, so it guards against the
// first strike.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/EquipmentFirstTurn.h"

class EquipmentFirstTurnArmor : public EquipmentFirstTurn {
public:
    static EquipmentFirstTurnArmor* create();

    // The base reading; the ArmorRate bonus is kept as the value an area
    // change restores, so a reset before the first turn ends keeps it.
    void setupWithProp(engine::VariantMap row) override;
    // The opposing side's turn end ends the first turn.
    void playNormalTurnEndEffect() override;
    void playMirrorTurnEndEffect() override;
    void resetAttributeValue() override;
    // ArmorRate back to the kept value.
    void resetEquipment() override;
};
