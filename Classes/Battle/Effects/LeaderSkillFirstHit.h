#pragma once
// A leader skill that makes the first hit of every fighter of its own side
// more likely critical by "ExtraCritRate". It gives no buffs.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillFirstHit : public LeaderSkill {
public:
    static LeaderSkillFirstHit* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBrainBuff() override;

protected:
    float _extraCritRate = 0.0f;
};
