#include "Battle/Effects/DefendSkillDebuffReduce.h"

DefendSkillDebuffReduce* DefendSkillDebuffReduce::create() { return engine::createAndInit<DefendSkillDebuffReduce>(); }
