#include "Battle/Effects/LeaderSkillEnemyCondition.h"

LeaderSkillEnemyCondition* LeaderSkillEnemyCondition::create() {
    return engine::createAndInit<LeaderSkillEnemyCondition>();
}

bool LeaderSkillEnemyCondition::isBrainDeserve(Brain*) { return false; }
float LeaderSkillEnemyCondition::evaluateExtraValue(float) { return 0.0f; }
