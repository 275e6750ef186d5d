#pragma once
// Equipment that makes its owner's hits knock out health balls more often:
// "ExtraDropHealthAddRate" is added to the owner's extra health-drop rate at
// set-up.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentDropHealth : public Equipment {
public:
    static EquipmentDropHealth* create();

    void setupWithProp(engine::VariantMap row) override;
};
