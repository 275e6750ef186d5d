#pragma once
// A defend skill that helps shrug off hit buffs: its rate adds to its owner's
// buffed BuffEvadeRate when a hit's buff is rolled, and it shows its label
// when the buff is evaded.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillDebuffReduce : public DefendSkill {
public:
    static DefendSkillDebuffReduce* create();

    // The base reading, then the rate from the skill value.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    virtual float getDebuffReduceRate() const { return _debuffReduceRate; }
    virtual void setDebuffReduceRate(float rate) { _debuffReduceRate = rate; }

protected:
    float _debuffReduceRate = 0.0f;
};
