/*
 * Takes its melee reduce rate from the skill value, once the base setup has read the description.
 */
#include "Battle/Effects/DefendSkillMeleeReduce.h"

DefendSkillMeleeReduce* DefendSkillMeleeReduce::create() { return engine::createAndInit<DefendSkillMeleeReduce>(); }

void DefendSkillMeleeReduce::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkill::setupWithDesc(desc, owner);
    _meleeReduceRate = readSkillValue(desc);
}
