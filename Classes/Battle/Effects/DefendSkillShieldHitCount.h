#pragma once
// A shield that swallows whole hits until it breaks. Least form: the broken
// flag the hit chain reads; counting hits and turns comes with the defend
// skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillShieldHitCount : public DefendSkill {
public:
    static DefendSkillShieldHitCount* create();

    virtual bool getIsBroken() const { return _isBroken; }
    virtual void setIsBroken(bool broken) { _isBroken = broken; }

protected:
    bool _isBroken = false;
};
