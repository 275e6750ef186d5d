#pragma once
// A leader skill that adds damage against enemies meeting its condition.
// Stand-in: the two calls the battle world makes on a hit.

#include "Battle/Effects/LeaderSkill.h"

class Brain;

class LeaderSkillEnemyCondition : public LeaderSkill {
public:
    static LeaderSkillEnemyCondition* create();

    virtual bool isBrainDeserve(Brain* brain);
    // The extra damage for a hit of that damage.
    virtual float evaluateExtraValue(float damage);
};
