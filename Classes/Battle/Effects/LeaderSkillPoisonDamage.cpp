/*
 * Holds a rate for others to read; the empty applyBrainBuff keeps the base class's version from
 * running.
 */
#include "Battle/Effects/LeaderSkillPoisonDamage.h"

LeaderSkillPoisonDamage* LeaderSkillPoisonDamage::create() { return engine::createAndInit<LeaderSkillPoisonDamage>(); }

void LeaderSkillPoisonDamage::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    _damageExtraRate = engine::lookup(row, "DamageExtraRate").asFloat();
}

void LeaderSkillPoisonDamage::applyBrainBuff() {}
