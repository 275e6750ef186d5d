#pragma once
// Equipment that adds "AddInitAP" to the initial action points of its
// owner's side in the running mode, at every game start. Each game start
// adds again, so the initial points grow with each area change.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentInitAP : public Equipment {
public:
    static EquipmentInitAP* create();

    void setupWithProp(engine::VariantMap row) override;
    // The first running mode of adventure, duel, rift and challenge gets it;
    // with none running nothing happens.
    void playGameStartEffect() override;

protected:
    int _addInitAP = 0;
};
