#pragma once
// A defend skill whose rate multiplies the damage of a ranged hit. Least form: the rate
// the hit chain reads; reading it from the description comes with the defend
// skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillRangeReduce : public DefendSkill {
public:
    static DefendSkillRangeReduce* create();

    virtual float getRangeReduceRate() const { return _rangeReduceRate; }
    virtual void setRangeReduceRate(float rate) { _rangeReduceRate = rate; }

protected:
    float _rangeReduceRate = 0.0f;
};
