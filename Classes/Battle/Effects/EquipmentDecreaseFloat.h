#pragma once
// Equipment that weakens the float reactions its owner suffers:
// "FloatDecreaseRate" is added to the owner's float decrease rate at set-up.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentDecreaseFloat : public Equipment {
public:
    static EquipmentDecreaseFloat* create();

    void setupWithProp(engine::VariantMap row) override;
};
