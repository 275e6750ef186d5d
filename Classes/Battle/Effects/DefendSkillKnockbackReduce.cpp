/*
 * Reads its knockback reduce rate from a key of its own rather than from the skill value.
 */
#include "Battle/Effects/DefendSkillKnockbackReduce.h"

DefendSkillKnockbackReduce* DefendSkillKnockbackReduce::create() {
    return engine::createAndInit<DefendSkillKnockbackReduce>();
}

void DefendSkillKnockbackReduce::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkill::setupWithDesc(desc, owner);
    _knockbackReduceRate = engine::lookup(desc, "KnockbackReduceRate").asFloat();
}
