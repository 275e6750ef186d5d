#pragma once
// The challenge battle world. It inherits the adventure world's behaviour until
// its own set-up and battle end are built.

#include "Battle/Scene/GameLayer.h"

class GameLayerChallenge : public GameLayer {
public:
    static GameLayerChallenge* create();
};
