#pragma once
// Extra damage against healthy enemies: a fighter of the other side deserves
// it while its life ratio is at least "LifeReferenceValue".
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkillEnemyCondition.h"

class LeaderSkillEnemyLifeGreater : public LeaderSkillEnemyCondition {
public:
    static LeaderSkillEnemyLifeGreater* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    bool isBrainDeserve(Brain* brain) override;

protected:
    float _reference = 0.0f;
};
