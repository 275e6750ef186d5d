#pragma once
// A defend skill whose rate added to the holder's BuffEvadeRate when a hit buff is rolled. Least form: the rate
// the hit chain reads; reading it from the description comes with the defend
// skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillDebuffReduce : public DefendSkill {
public:
    static DefendSkillDebuffReduce* create();

    virtual float getDebuffReduceRate() const { return _debuffReduceRate; }
    virtual void setDebuffReduceRate(float rate) { _debuffReduceRate = rate; }

protected:
    float _debuffReduceRate = 0.0f;
};
