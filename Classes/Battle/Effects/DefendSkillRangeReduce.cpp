/*
 * Takes its range reduce rate from the skill value, once the base setup has read the description.
 */
#include "Battle/Effects/DefendSkillRangeReduce.h"

DefendSkillRangeReduce* DefendSkillRangeReduce::create() { return engine::createAndInit<DefendSkillRangeReduce>(); }

void DefendSkillRangeReduce::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkill::setupWithDesc(desc, owner);
    _rangeReduceRate = readSkillValue(desc);
}
