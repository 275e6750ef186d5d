#pragma once
// A leader skill that strengthens its side's poison. Stand-in: the rate the
// battle world reads on a poison hit.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillPoisonDamage : public LeaderSkill {
public:
    static LeaderSkillPoisonDamage* create();

    virtual float getDamageExtraRate();
};
