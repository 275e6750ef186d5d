#pragma once
// The rift battle world, a duel world whose damage carries over. It inherits
// the duel world's behaviour until its own set-up and battle end are built.

#include "Battle/Scene/GameLayerDual.h"

class GameLayerRift : public GameLayerDual {
public:
    static GameLayerRift* create();
};
