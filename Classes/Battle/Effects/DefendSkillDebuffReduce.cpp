/*
 * Takes its debuff reduce rate from the skill value, once the base setup has read the description.
 */
#include "Battle/Effects/DefendSkillDebuffReduce.h"

DefendSkillDebuffReduce* DefendSkillDebuffReduce::create() { return engine::createAndInit<DefendSkillDebuffReduce>(); }

void DefendSkillDebuffReduce::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkill::setupWithDesc(desc, owner);
    _debuffReduceRate = readSkillValue(desc);
}
