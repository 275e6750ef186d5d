/*
 * Reads one rate at set-up and passes it to the whole own side in applyBrainBuff, which must come
 * later, as the rate is 0 until then.
 */
#include "Battle/Effects/LeaderSkillDropHealth.h"

#include "Battle/Units/Brain.h"

LeaderSkillDropHealth* LeaderSkillDropHealth::create() { return engine::createAndInit<LeaderSkillDropHealth>(); }

void LeaderSkillDropHealth::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    _healthDropRate = engine::lookup(row, "HealthDropRate").asInt();
}

void LeaderSkillDropHealth::applyBrainBuff() {
    for (Brain* brain : ownSideBrains()) brain->addExtraHealthDropRate(_healthDropRate);
}
