#pragma once
// The enemy detail pad of the stage pop-up. Children 0 to 3 are labels: the
// animal's name, then the three tips of its rare level.
//
// Ownership: a node of the pop-up's tree. Main thread only.

#include "engine/scene/Sprite.h"

class AnimalStageDescPad : public engine::Sprite {
public:
    static AnimalStageDescPad* create();
    void setupWithAnimalID(int animalId, int rare);
};
