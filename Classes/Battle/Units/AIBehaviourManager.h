#pragma once
// The AI of one side: chooses and runs strategies during its side's turn.
// Stand-in: the calls the battle world makes, counted so that the turn
// machine's use of each side's AI can be checked.
//
// Ownership: the battle world retains its two managers; the layer is not
// held. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class GameLayer;

class AIBehaviourManager : public engine::Node {
public:
    static AIBehaviourManager* create();

    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setIsMirror(bool isMirror) { _isMirror = isMirror; }
    virtual bool getIsMirror() const { return _isMirror; }
    virtual void registerStrategy(const engine::VariantList& strategies);
    // Forgets the running strategy.
    virtual void resetManager();
    virtual void tick(float dt);

    int getTickCount() const { return _tickCount; }
    int getResetCount() const { return _resetCount; }

private:
    GameLayer* _gameLayer = nullptr;
    bool _isMirror = false;
    int _tickCount = 0;
    int _resetCount = 0;
};
