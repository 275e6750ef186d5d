#pragma once
// A defend skill whose rate multiplies the damage of a magic hit. Least form: the rate
// the hit chain reads; reading it from the description comes with the defend
// skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillMagicReduce : public DefendSkill {
public:
    static DefendSkillMagicReduce* create();

    virtual float getMagicReduceRate() const { return _magicReduceRate; }
    virtual void setMagicReduceRate(float rate) { _magicReduceRate = rate; }

protected:
    float _magicReduceRate = 0.0f;
};
