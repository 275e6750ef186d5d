#pragma once
// The duel battle world. It inherits the adventure world's behaviour until
// its own set-up and battle end are built.

#include "Battle/Scene/GameLayer.h"

class GameLayerDual : public GameLayer {
public:
    static GameLayerDual* create();
};
