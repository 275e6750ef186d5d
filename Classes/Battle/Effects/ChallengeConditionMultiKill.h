#pragma once
// The win condition on multi-kills: the count is the player's side's
// multi-kill counter of "ChallengeConditionKillType" in the death recorder
// (0 for a kind outside its counters, the default -1 included).
//
// Ownership: as ChallengeCondition. Main thread only.

#include "Battle/Effects/ChallengeCondition.h"

class ChallengeConditionMultiKill : public ChallengeCondition {
public:
    static ChallengeConditionMultiKill* create();

    // "ChallengeConditionKillType", -1 when absent.
    void setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row) override;
    int getCurrentCount() const override;

    int getKillType() const { return _killType; }

protected:
    int _killType = 0;
};
