#pragma once
// The loot detail pad of the stage pop-up, for a material. Children: 0 the
// description, 1 the tips line, 2 the owned count, 3 the count still missing
// to fuse; timelines "arrange_noheart" (not a heart material),
// "arrange_normal" (a heart short of "FuseNum"), "arrange_fuse" (enough).
//
// Ownership: a node of the pop-up's tree. Main thread only.

#include "engine/scene/Sprite.h"

class MaterialStageDescPad : public engine::Sprite {
public:
    static MaterialStageDescPad* create();
    void setupWithMaterialID(int materialId);
};
