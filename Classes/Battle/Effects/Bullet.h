#pragma once
// A bullet flying in the battle world. Stand-in: the calls the battle world
// makes (its tick, its explosion on contact, its body offset for placing the
// sprite, and its moving sound while the battle pauses) and the calls of the
// fighter that fires it (links, set-up, the shooter's damage, the start).
//
// Ownership: the battle world retains registered bullets and adds them to its
// layer; the world and the owner are not held. Main thread only.

#include <box2d/box2d.h>

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class Brain;
class GameLayer;

class Bullet : public engine::Sprite {
public:
    static Bullet* create();

    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual float getBodyOffsetX() const { return _bodyOffsetX; }
    virtual void setBodyOffsetX(float value) { _bodyOffsetX = value; }
    virtual float getBodyOffsetY() const { return _bodyOffsetY; }
    virtual void setBodyOffsetY(float value) { _bodyOffsetY = value; }
    virtual void setupWithProp(engine::VariantMap desc, int host, int attackerId, int leaderFlags, bool isMirror);
    virtual void tick(float dt);
    virtual void setStartSpeed(b2Vec2& speed);
    // Starts the explosion against the touched fixture.
    virtual void handleExplode(b2Fixture* other);
    // The shooter's damage, unrounded; the bullet decides its own critical hits.
    virtual void setupBrainDamage(float damage, float critRate, float critDamage);
    virtual void pauseMoveSound();
    virtual void resumeMoveSound();

protected:
    GameLayer* _gameLayer = nullptr;
    Brain* _ownerBrain = nullptr;
    float _bodyOffsetX = 0.0f;
    float _bodyOffsetY = 0.0f;
};
