/*
 * Reads its float reduce rate from a key of its own rather than from the skill value.
 */
#include "Battle/Effects/DefendSkillFloatReduce.h"

DefendSkillFloatReduce* DefendSkillFloatReduce::create() { return engine::createAndInit<DefendSkillFloatReduce>(); }

void DefendSkillFloatReduce::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkill::setupWithDesc(desc, owner);
    _floatReduceRate = engine::lookup(desc, "FloatReduceRate").asFloat();
}
