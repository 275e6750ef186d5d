#pragma once
// A defend skill whose rate multiplies the damage of a melee hit. Least form: the rate
// the hit chain reads; reading it from the description comes with the defend
// skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillMeleeReduce : public DefendSkill {
public:
    static DefendSkillMeleeReduce* create();

    virtual float getMeleeReduceRate() const { return _meleeReduceRate; }
    virtual void setMeleeReduceRate(float rate) { _meleeReduceRate = rate; }

protected:
    float _meleeReduceRate = 0.0f;
};
