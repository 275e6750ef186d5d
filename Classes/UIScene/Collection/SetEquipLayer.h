#pragma once
// The set panel of the equipment detail ("Elm_SetEquipLayer.uilx"): the
// set's pieces as EquipIconItem children 0, 1, 2 (only those of the mask's
// bits are filled), labels 3 to 6 the two set bonuses' lines, and the
// timelines "arrange_3set", "arrange_2set" and "arrange_none" by how many
// pieces the mask holds.
//
// Ownership: a child of the detail dialog. Main thread only.

#include "engine/scene/Layer.h"

class SetEquipLayer : public engine::Layer {
public:
    enum ChildTag { kFirstIconTag = 0, kFirstBonusTag = 3 };

    static SetEquipLayer* create();

    // Bit k of the mask stands for the set's k-th piece ("SetEquipmentID").
    void setupWithSetID(int setID, int mask);
};
