#include "Battle/Effects/RunningSkill.h"

RunningSkill* RunningSkill::create() { return engine::createAndInit<RunningSkill>(); }

void RunningSkill::tick(float) {}
