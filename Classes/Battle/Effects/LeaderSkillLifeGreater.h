#pragma once
// The condition leader skill of the healthy: a target fighter holds the
// buffs while its life ratio is at least "LifeReferenceValue"; the battle
// start checks it at once.
//
// Ownership: as LeaderSkillCondition. Main thread only.

#include "Battle/Effects/LeaderSkillCondition.h"

class LeaderSkillLifeGreater : public LeaderSkillCondition {
public:
    static LeaderSkillLifeGreater* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    // One tick at once.
    void applyBrainConditionBuff() override;
    bool isBrainDeserve(Brain* brain) override;

protected:
    float _reference = 0.0f;
};
