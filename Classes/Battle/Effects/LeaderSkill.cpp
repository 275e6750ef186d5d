#include "Battle/Effects/LeaderSkill.h"

LeaderSkill* LeaderSkill::create() { return engine::createAndInit<LeaderSkill>(); }

void LeaderSkill::setupWithProp(engine::VariantMap, bool isMirror) { _isMirror = isMirror; }
void LeaderSkill::tick(float) {}
void LeaderSkill::applyBrainBuff() {}
void LeaderSkill::applyBrainConditionBuff() {}
void LeaderSkill::resetLeaderSkill() {}
