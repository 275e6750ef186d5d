#include "Battle/Effects/LeaderSkillPoisonDamage.h"

LeaderSkillPoisonDamage* LeaderSkillPoisonDamage::create() { return engine::createAndInit<LeaderSkillPoisonDamage>(); }

float LeaderSkillPoisonDamage::getDamageExtraRate() { return 0.0f; }
