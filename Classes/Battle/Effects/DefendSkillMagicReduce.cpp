#include "Battle/Effects/DefendSkillMagicReduce.h"

DefendSkillMagicReduce* DefendSkillMagicReduce::create() { return engine::createAndInit<DefendSkillMagicReduce>(); }
