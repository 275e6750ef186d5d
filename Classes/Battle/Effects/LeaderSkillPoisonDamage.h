#pragma once
// A leader skill that strengthens its side's poison: the battle world adds
// "DamageExtraRate" of a poison hit's damage when the target is on the other
// side. It gives no buffs.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillPoisonDamage : public LeaderSkill {
public:
    static LeaderSkillPoisonDamage* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    // Nothing: the rate is read by the battle world.
    void applyBrainBuff() override;
    virtual float getDamageExtraRate() { return _damageExtraRate; }
    virtual void setDamageExtraRate(float rate) { _damageExtraRate = rate; }

protected:
    float _damageExtraRate = 0.0f;
};
