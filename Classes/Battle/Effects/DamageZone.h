#pragma once
// A hit zone: an invisible node with a sensor body that hits what it touches.
// Stand-in: the calls the battle world makes.
//
// Ownership: the battle world retains registered zones. Main thread only.

#include <box2d/box2d.h>

#include "engine/scene/Node.h"

class DamageZone : public engine::Node {
public:
    static DamageZone* create();

    virtual void tick(float dt);
    // Hits the owner of the touched fixture.
    virtual void handleDamage(b2Fixture* other);
};
