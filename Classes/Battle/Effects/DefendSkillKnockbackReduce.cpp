#include "Battle/Effects/DefendSkillKnockbackReduce.h"

DefendSkillKnockbackReduce* DefendSkillKnockbackReduce::create() {
    return engine::createAndInit<DefendSkillKnockbackReduce>();
}
