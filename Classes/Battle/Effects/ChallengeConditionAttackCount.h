#pragma once
// The win condition on one fighter's attacks: the count is the attacks the
// target (the first fighter of the player's side) has started, read while it
// is in the battle and remembered after it has left; 0 without a target.
//
// Ownership: as ChallengeCondition. Main thread only.

#include "Battle/Effects/ChallengeCondition.h"

class ChallengeConditionAttackCount : public ChallengeCondition {
public:
    static ChallengeConditionAttackCount* create();

    void setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row) override;
    int getCurrentCount() const override;

protected:
    // Written by the const count: the last value read from the target.
    mutable int _lastCount = 0;
};
