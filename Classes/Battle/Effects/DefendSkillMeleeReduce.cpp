#include "Battle/Effects/DefendSkillMeleeReduce.h"

DefendSkillMeleeReduce* DefendSkillMeleeReduce::create() { return engine::createAndInit<DefendSkillMeleeReduce>(); }
