#pragma once
// A leader skill of one side. Stand-in: the calls the battle world makes.
//
// Ownership: the battle world retains its leader skills; the layer is not
// held. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class GameLayer;

class LeaderSkill : public engine::Node {
public:
    static LeaderSkill* create();

    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual void setupWithProp(engine::VariantMap row, bool isMirror);
    virtual void tick(float dt);
    virtual void applyBrainBuff();
    virtual void applyBrainConditionBuff();
    virtual void resetLeaderSkill();
    virtual bool getIsMirror() const { return _isMirror; }
    virtual void setIsMirror(bool isMirror) { _isMirror = isMirror; }

protected:
    GameLayer* _gameLayer = nullptr;
    bool _isMirror = false;
};
