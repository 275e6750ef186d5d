#pragma once
// A shield that swallows every hit up to MaxDamage and breaks on a larger
// one. Least form: what the hit chain reads and the break itself; its
// effects and the turn limit come with the defend skills.
//
// Ownership: as DefendSkill. Main thread only.

#include "Battle/Effects/DefendSkill.h"

class DefendSkillShieldMaxDamange : public DefendSkill {
public:
    static DefendSkillShieldMaxDamange* create();

    virtual bool getIsBroken() const { return _isBroken; }
    virtual void setIsBroken(bool broken) { _isBroken = broken; }
    virtual int getMaxDamage() const { return _maxDamage; }
    virtual void setMaxDamage(int damage) { _maxDamage = damage; }

    void playBroke();

protected:
    bool _isBroken = false;
    int _maxDamage = 0;
};
