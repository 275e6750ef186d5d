/*
 * Supplies the rate and the default formula for conditional extra damage; subclasses override
 * isBrainDeserve to open it to some targets.
 */
#include "Battle/Effects/LeaderSkillEnemyCondition.h"

LeaderSkillEnemyCondition* LeaderSkillEnemyCondition::create() {
    return engine::createAndInit<LeaderSkillEnemyCondition>();
}

void LeaderSkillEnemyCondition::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    _damageExtraRate = engine::lookup(row, "DamageExtraRate").asFloat();
}

bool LeaderSkillEnemyCondition::isBrainDeserve(Brain*) { return false; }

// Rate 0.2 on a hit of 150 gives 30 extra.
float LeaderSkillEnemyCondition::evaluateExtraValue(float damage) { return _damageExtraRate * damage; }

void LeaderSkillEnemyCondition::applyBrainBuff() {}
