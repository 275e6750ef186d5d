#pragma once
// The win condition on kills of one kind: the count is the player's side's
// counter of enemy deaths of "ChallengeConditionKillType" (0 in the air, 1
// perfect, 2 poison) in the death recorder (0 for a kind outside its
// counters).
//
// Ownership: as ChallengeCondition. Main thread only.

#include "Battle/Effects/ChallengeCondition.h"

class ChallengeConditionSpecificKill : public ChallengeCondition {
public:
    static ChallengeConditionSpecificKill* create();

    // "ChallengeConditionKillType", 0 when absent.
    void setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row) override;
    int getCurrentCount() const override;

    int getKillType() const { return _killType; }

protected:
    int _killType = 0;
};
