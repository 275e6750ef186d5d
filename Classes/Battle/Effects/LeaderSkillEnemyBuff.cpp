/*
 * Turns a target's debuff count into extra damage; isBrainDeserve must run on the same target just
 * before evaluateExtraValue, which reads the stored count.
 */
#include "Battle/Effects/LeaderSkillEnemyBuff.h"

#include "Battle/Units/Brain.h"

LeaderSkillEnemyBuff* LeaderSkillEnemyBuff::create() { return engine::createAndInit<LeaderSkillEnemyBuff>(); }

bool LeaderSkillEnemyBuff::isBrainDeserve(Brain* brain) {
    _negativeBuffCount = brain->getNegativeBuffCount();
    if (brain->getIsMirror() == _isMirror) return false;
    return _negativeBuffCount > 0;
}

float LeaderSkillEnemyBuff::evaluateExtraValue(float damage) {
    // Rate 0.1, damage 200 and 3 debuffs give 60.
    return _damageExtraRate * damage * static_cast<float>(_negativeBuffCount);
}
