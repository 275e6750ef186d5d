#pragma once
// An enemy portrait of the stage pop-up. Children: 0 frame, 1 face, 2 boss
// mark, 3 border, 4 stars.
//
// Ownership: a node of the pop-up's tree. Main thread only.

#include "engine/scene/Sprite.h"

class StageAnimal : public engine::Sprite {
public:
    enum ChildTag { kFrameTag = 0, kFaceTag = 1, kBossTag = 2, kBorderTag = 3, kStarTag = 4 };
    static StageAnimal* create();
    void setupWithAnimalID(int animalId, int rare, int star);
};
