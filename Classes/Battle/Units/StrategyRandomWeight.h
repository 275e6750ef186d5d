#pragma once
// A random strategy whose pick is weighted per animal by "PvpWeight.plist":
// the row's base weight, its weight for the count of living opponents and
// the manager's timeline of recent actions. Only fighters of weight 1 or
// more take part; each launch restarts the launched animal's timeline entry.
//
// Ownership: as StrategyBase. Main thread only.

#include "Battle/Units/StrategyRandom.h"

class StrategyRandomWeight : public StrategyRandom {
public:
    static StrategyRandomWeight* create();

    void tick(float dt) override;
    // At least 0; 0 while no opponent lives.
    virtual int computeBrainWeight(Brain* brain);
};
