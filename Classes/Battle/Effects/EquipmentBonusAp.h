#pragma once
// Equipment that raises the action points its owner's side gains whenever a
// hit of the owner kills: "ApToBonus" is added to the owner's bonus at
// set-up.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentBonusAp : public Equipment {
public:
    static EquipmentBonusAp* create();

    void setupWithProp(engine::VariantMap row) override;
};
