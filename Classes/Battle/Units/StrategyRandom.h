#pragma once
// A strategy that, while it runs, launches one fighter of its side per
// manager step, at most MaxLaunchCount per run: a fighter at positions 0 to
// 4 that is Idle and can pay its action points or has full rage, picked
// uniformly by the random source. Launching sets the rage flag of the
// fighter's active trigger when its rage is full, else switches the trigger
// on. Available while some fighter of the side costs no more than the side's
// action points (or, of flexible cost, can act on them); ready when such a
// fighter is also Idle.
//
// Fighters are looked up by position at every step; none is kept.
//
// Ownership: as StrategyBase. Main thread only.

#include <vector>

#include "Battle/Units/StrategyBase.h"

class Brain;
class GameLayer;

class StrategyRandom : public StrategyBase {
public:
    static StrategyRandom* create();

    // Also "MaxLaunchCount".
    void setupWithDesc(const engine::VariantMap& row) override;
    void resetStrategy() override;
    void tick(float dt) override;
    bool isStrategyAvaliable() override;
    bool isReady() override;

    int getLaunchCount() const { return _launchCount; }
    int getMaxLaunchCount() const { return _maxLaunchCount; }

protected:
    GameLayer* gameLayer() const;
    bool sideIsMirror() const;
    // Idle fighters of the side at positions 0 to 4 with enough action
    // points or full rage, in position order.
    std::vector<Brain*> launchCandidates() const;
    // Rage flag when the rage is full, else the trigger flag; false without
    // an active trigger.
    static bool launch(Brain* brain);
    // Some fighter of the side costs no more than the side's points (and is
    // Idle, when asked).
    bool someoneAffordable(bool mustBeIdle) const;

    int _launchCount = 0;
    int _maxLaunchCount = 0;
};
