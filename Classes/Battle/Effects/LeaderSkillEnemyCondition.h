#pragma once
// A leader skill that adds damage to hits on enemies meeting its condition:
// the battle world asks every such skill about each hit's target and adds
// evaluateExtraValue of the hit's damage when it deserves it. No fighter
// deserves it in this class; the extra is "DamageExtraRate" of the damage.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillEnemyCondition : public LeaderSkill {
public:
    static LeaderSkillEnemyCondition* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    // Nothing: the list is not given at the start.
    void applyBrainBuff() override;
    virtual bool isBrainDeserve(Brain* brain);
    // The extra damage for a hit of that damage.
    virtual float evaluateExtraValue(float damage);

    float getDamageExtraRate() const { return _damageExtraRate; }

protected:
    float _damageExtraRate = 0.0f;
};
