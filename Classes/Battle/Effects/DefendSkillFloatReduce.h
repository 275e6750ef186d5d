#pragma once
// A defend skill whose rate multiplies the launch speeds of a float the holder suffers. Least form: the rate
// the hit chain reads; reading it from the description comes with the defend
// skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillFloatReduce : public DefendSkill {
public:
    static DefendSkillFloatReduce* create();

    virtual float getFloatReduceRate() const { return _floatReduceRate; }
    virtual void setFloatReduceRate(float rate) { _floatReduceRate = rate; }

protected:
    float _floatReduceRate = 0.0f;
};
