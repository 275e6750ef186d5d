#pragma once
// A bullet flying in the battle world. Stand-in: the calls the battle world
// makes (its tick, its explosion on contact, its body offset for placing the
// sprite, and its moving sound while the battle pauses).
//
// Ownership: the battle world retains registered bullets and adds them to its
// layer. Main thread only.

#include <box2d/box2d.h>

#include "engine/scene/Sprite.h"

class Bullet : public engine::Sprite {
public:
    static Bullet* create();

    virtual void tick(float dt);
    // Starts the explosion against the touched fixture.
    virtual void handleExplode(b2Fixture* other);
    virtual float getBodyOffsetX() const { return _bodyOffsetX; }
    virtual void setBodyOffsetX(float value) { _bodyOffsetX = value; }
    virtual float getBodyOffsetY() const { return _bodyOffsetY; }
    virtual void setBodyOffsetY(float value) { _bodyOffsetY = value; }
    virtual void pauseMoveSound();
    virtual void resumeMoveSound();

protected:
    float _bodyOffsetX = 0.0f;
    float _bodyOffsetY = 0.0f;
};
