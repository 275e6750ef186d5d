#pragma once
// An effect placed in the battle world. Stand-in: the tick the battle world
// calls.
//
// Ownership: the battle world retains registered effects. Main thread only.

#include "engine/scene/Sprite.h"

class WorldVfx : public engine::Sprite {
public:
    static WorldVfx* create();

    virtual void tick(float dt);
};
