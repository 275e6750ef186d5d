#pragma once
// What lets a fighter act: the player's button or the side AI. Stand-in: the
// links and the per-frame tick the battle world calls.
//
// Ownership: the battle world retains triggers in its registry; the owner
// brain and the layer are not held. Main thread only.

#include "engine/scene/Node.h"

class Brain;
class GameLayer;

class BehaviourTrigger : public engine::Node {
public:
    static BehaviourTrigger* create();

    virtual void tick(float dt);

    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }

protected:
    Brain* _ownerBrain = nullptr;
    GameLayer* _gameLayer = nullptr;
};
