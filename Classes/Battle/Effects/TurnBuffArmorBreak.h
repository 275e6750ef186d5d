#pragma once
// Armour break: lowers its holder's Armor by the sender's skill number named
// by the row's "ArmorBreak" map, for as long as the turn buff lasts.
//
// Ownership: as AttributeBuff. Main thread only.

#include "Battle/Effects/TurnBuff.h"

class TurnBuffArmorBreak : public TurnBuff {
public:
    static TurnBuffArmorBreak* create();

    bool isNegativeBuff() const override { return true; }
    void setupWithProp(engine::VariantMap& row) override;
};
