/*
 * Supplies a lower life bound to the inherited tick, which does the adding and removing.
 */
#include "Battle/Effects/LeaderSkillLifeGreater.h"

LeaderSkillLifeGreater* LeaderSkillLifeGreater::create() { return engine::createAndInit<LeaderSkillLifeGreater>(); }

void LeaderSkillLifeGreater::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillCondition::setupWithProp(row, isMirror);
    _reference = engine::lookup(row, "LifeReferenceValue").asFloat();
}

// The inherited tick ignores its time argument, so 0 still runs the full check.
void LeaderSkillLifeGreater::applyBrainConditionBuff() { tick(0.0f); }

bool LeaderSkillLifeGreater::isBrainDeserve(Brain* brain) { return lifeRatio(brain) >= _reference; }
