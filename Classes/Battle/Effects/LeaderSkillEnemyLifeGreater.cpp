/*
 * Adds a life threshold to the enemy condition and inherits the damage formula unchanged.
 */
#include "Battle/Effects/LeaderSkillEnemyLifeGreater.h"

#include "Battle/Units/Brain.h"

LeaderSkillEnemyLifeGreater* LeaderSkillEnemyLifeGreater::create() {
    return engine::createAndInit<LeaderSkillEnemyLifeGreater>();
}

void LeaderSkillEnemyLifeGreater::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillEnemyCondition::setupWithProp(row, isMirror);
    _reference = engine::lookup(row, "LifeReferenceValue").asFloat();
}

bool LeaderSkillEnemyLifeGreater::isBrainDeserve(Brain* brain) {
    if (brain->getIsMirror() == _isMirror) return false;
    // The bound counts: at a reference of 0.8, a ratio of 0.8 qualifies and 0.79 does not.
    return lifeRatio(brain) >= _reference;
}
