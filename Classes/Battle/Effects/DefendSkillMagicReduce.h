#pragma once
// A defend skill against magic: a magic hit's damage is multiplied by its
// rate, and it plays its world effects and shows its label.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillMagicReduce : public DefendSkill {
public:
    static DefendSkillMagicReduce* create();

    // The base reading, then the rate from the skill value.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    virtual float getMagicReduceRate() const { return _magicReduceRate; }
    virtual void setMagicReduceRate(float rate) { _magicReduceRate = rate; }

protected:
    float _magicReduceRate = 0.0f;
};
