/*
 * Takes its magic reduce rate from the skill value, once the base setup has read the description.
 */
#include "Battle/Effects/DefendSkillMagicReduce.h"

DefendSkillMagicReduce* DefendSkillMagicReduce::create() { return engine::createAndInit<DefendSkillMagicReduce>(); }

void DefendSkillMagicReduce::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkill::setupWithDesc(desc, owner);
    _magicReduceRate = readSkillValue(desc);
}
