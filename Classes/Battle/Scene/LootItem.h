#pragma once
// Loot lying on the battlefield. Stand-in: the tick the battle world calls.
//
// Ownership: the battle world retains registered loot. Main thread only.

#include "engine/scene/Sprite.h"

class LootItem : public engine::Sprite {
public:
    static LootItem* create();

    virtual void tick(float dt);
};
