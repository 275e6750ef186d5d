#pragma once
// A defend skill whose rate multiplies the speeds of a knock-back the holder suffers. Least form: the rate
// the hit chain reads; reading it from the description comes with the defend
// skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillKnockbackReduce : public DefendSkill {
public:
    static DefendSkillKnockbackReduce* create();

    virtual float getKnockbackReduceRate() const { return _knockbackReduceRate; }
    virtual void setKnockbackReduceRate(float rate) { _knockbackReduceRate = rate; }

protected:
    float _knockbackReduceRate = 0.0f;
};
