#pragma once
// A defend skill against melee: a melee hit's damage is multiplied by its
// rate, and it plays its world effects and shows its label.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillMeleeReduce : public DefendSkill {
public:
    static DefendSkillMeleeReduce* create();

    // The base reading, then the rate from the skill value.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    virtual float getMeleeReduceRate() const { return _meleeReduceRate; }
    virtual void setMeleeReduceRate(float rate) { _meleeReduceRate = rate; }

protected:
    float _meleeReduceRate = 0.0f;
};
