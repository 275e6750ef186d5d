#include "Battle/Effects/DefendSkillFloatReduce.h"

DefendSkillFloatReduce* DefendSkillFloatReduce::create() { return engine::createAndInit<DefendSkillFloatReduce>(); }
