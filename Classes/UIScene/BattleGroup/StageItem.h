#pragma once
// A loot icon of the stage pop-up. Children: 0 frame, 1 picture, 2 border
// (hidden for a heart material).
//
// Ownership: a node of the pop-up's tree. Main thread only.

#include "engine/scene/Sprite.h"

class StageItem : public engine::Sprite {
public:
    enum ChildTag { kFrameTag = 0, kPictureTag = 1, kBorderTag = 2 };
    static StageItem* create();
    // By ItemType: 4 equipment, 5 material and 11 rage fruit name their
    // picture and rare level; any other type shows neither (rare level 0).
    void setupWithItemType(int itemType, int itemId);
};
