#pragma once
// The turn leader skill that also heals: after the turn's buffs, every
// living target fighter heals "AddHealthPoint" plus "AddHealthRate" of its
// buffed maximum life. (The tables spell the name with a double d.)
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkillTurn.h"

class LeadderSkillTurnHealth : public LeaderSkillTurn {
public:
    static LeadderSkillTurnHealth* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;

protected:
    void turnEffect(int turn) override;

    float _addHealthRate = 0.0f;
    float _addHealthPoint = 0.0f;
};
