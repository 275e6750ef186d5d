#pragma once
// Extra damage against debuffed enemies: a target on the other side deserves
// it while it holds negative buffs, and the extra is "DamageExtraRate" of the
// damage once per negative buff of the fighter last asked about.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkillEnemyCondition.h"

class LeaderSkillEnemyBuff : public LeaderSkillEnemyCondition {
public:
    static LeaderSkillEnemyBuff* create();

    // Keeps the fighter's negative buff count first, whatever its side.
    bool isBrainDeserve(Brain* brain) override;
    float evaluateExtraValue(float damage) override;

protected:
    int _negativeBuffCount = 0;
};
