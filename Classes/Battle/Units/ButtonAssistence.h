#pragma once
// The player's press hints during the fighters' turn. Stand-in: the calls the
// battle world makes.
//
// Ownership: a child of the battle world; the layer is not held. Main thread
// only.

#include "engine/scene/Node.h"

class GameLayer;

class ButtonAssistence : public engine::Node {
public:
    static ButtonAssistence* create();

    virtual void setupWithLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual void generateTimeLine(int index);
    virtual void resetButtonAssistence();
    virtual void pauseNode();
    virtual void resumeNode();

protected:
    GameLayer* _gameLayer = nullptr;
};
