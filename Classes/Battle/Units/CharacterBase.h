#pragma once
// The fighter sprite's base. Stand-in: the operations the battle world calls
// so far, without the sprite parts and animations.
//
// Ownership: the battle world adds the sprite to its layer. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class CharacterBase : public engine::Sprite {
public:
    static CharacterBase* create();

    virtual void setupWithProp(engine::VariantMap& row, int host, bool isMirror, int spawnIndex);
    virtual void tick(float dt);
};
