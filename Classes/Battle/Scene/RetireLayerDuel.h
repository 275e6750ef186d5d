#pragma once
// The retire dialog of duels. Stand-in, as RetireLayer.

#include "Battle/Scene/RetireLayer.h"

class RetireLayerDuel : public RetireLayer {
public:
    static RetireLayerDuel* create();
};
