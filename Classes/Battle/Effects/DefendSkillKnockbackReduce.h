#pragma once
// A defend skill that weakens knock-backs: their speeds are multiplied by its
// rate, and its label shows.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillKnockbackReduce : public DefendSkill {
public:
    static DefendSkillKnockbackReduce* create();

    // The base reading, then the rate from "KnockbackReduceRate".
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    virtual float getKnockbackReduceRate() const { return _knockbackReduceRate; }
    virtual void setKnockbackReduceRate(float rate) { _knockbackReduceRate = rate; }

protected:
    float _knockbackReduceRate = 0.0f;
};
