#pragma once
// A defend skill against ranged hits: a ranged hit's damage is multiplied by
// its rate, and it plays its world effects and shows its label.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillRangeReduce : public DefendSkill {
public:
    static DefendSkillRangeReduce* create();

    // The base reading, then the rate from the skill value.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    virtual float getRangeReduceRate() const { return _rangeReduceRate; }
    virtual void setRangeReduceRate(float rate) { _rangeReduceRate = rate; }

protected:
    float _rangeReduceRate = 0.0f;
};
