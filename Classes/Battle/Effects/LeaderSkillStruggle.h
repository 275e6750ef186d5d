#pragma once
// The condition leader skill of the struggling: a target fighter holds the
// buffs while its life ratio is at most "StruggleLifeRate".
//
// Ownership: as LeaderSkillCondition. Main thread only.

#include "Battle/Effects/LeaderSkillCondition.h"

class LeaderSkillStruggle : public LeaderSkillCondition {
public:
    static LeaderSkillStruggle* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    bool isBrainDeserve(Brain* brain) override;

protected:
    float _rate = 0.0f;
};
