#pragma once
// The fighter sprite with its physics bodies. Stand-in: the links, the body
// offsets and the calls the battle world makes after placing the sprite on
// its body; it makes no bodies of its own.
//
// Ownership: the battle world adds the sprite to its layer; the brain and the
// layer are not held. Main thread only.

#include "Battle/Units/CharacterBase.h"
#include "engine/base/Geometry.h"

class Brain;
class GameLayer;

class Character : public CharacterBase {
public:
    static Character* create();

    void setupWithProp(engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    // After the world moved the sprite onto its physics body.
    virtual void syncCombatBody();
    // The physics body's place in the world layer: sprite position plus the
    // body offset.
    virtual engine::Vec2 getBodyPoint();

    virtual Brain* getBrain() const { return _brain; }
    virtual void setBrain(Brain* brain) { _brain = brain; }
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual float getBodyOffsetX() const { return _bodyOffsetX; }
    virtual void setBodyOffsetX(float value) { _bodyOffsetX = value; }
    virtual float getBodyOffsetY() const { return _bodyOffsetY; }
    virtual void setBodyOffsetY(float value) { _bodyOffsetY = value; }
    virtual int getCharacterHost() const { return _characterHost; }
    virtual void setCharacterHost(int host) { _characterHost = host; }

protected:
    Brain* _brain = nullptr;
    GameLayer* _gameLayer = nullptr;
    float _bodyOffsetX = 0.0f;
    float _bodyOffsetY = 0.0f;
    int _characterHost = 0;
};
