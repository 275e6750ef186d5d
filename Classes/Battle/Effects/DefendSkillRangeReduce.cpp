#include "Battle/Effects/DefendSkillRangeReduce.h"

DefendSkillRangeReduce* DefendSkillRangeReduce::create() { return engine::createAndInit<DefendSkillRangeReduce>(); }
