#pragma once
// A defend skill that weakens float reactions: the launch speeds are
// multiplied by its rate, and its label shows when a float starts (not when
// one is renewed).
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillFloatReduce : public DefendSkill {
public:
    static DefendSkillFloatReduce* create();

    // The base reading, then the rate from "FloatReduceRate".
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    virtual float getFloatReduceRate() const { return _floatReduceRate; }
    virtual void setFloatReduceRate(float rate) { _floatReduceRate = rate; }

protected:
    float _floatReduceRate = 0.0f;
};
