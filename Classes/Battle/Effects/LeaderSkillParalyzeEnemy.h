#pragma once
// Extra damage against paralysed enemies: a fighter of the other side
// deserves it while it is paralysed.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkillEnemyCondition.h"

class LeaderSkillParalyzeEnemy : public LeaderSkillEnemyCondition {
public:
    static LeaderSkillParalyzeEnemy* create();

    bool isBrainDeserve(Brain* brain) override;
};
