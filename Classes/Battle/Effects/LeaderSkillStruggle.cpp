/*
 * Supplies an upper life bound to the inherited tick.
 */
#include "Battle/Effects/LeaderSkillStruggle.h"

LeaderSkillStruggle* LeaderSkillStruggle::create() { return engine::createAndInit<LeaderSkillStruggle>(); }

void LeaderSkillStruggle::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillCondition::setupWithProp(row, isMirror);
    _rate = engine::lookup(row, "StruggleLifeRate").asFloat();
}

// The bound counts: at 0.3, a ratio of 0.3 qualifies, 0.31 does not.
bool LeaderSkillStruggle::isBrainDeserve(Brain* brain) { return lifeRatio(brain) <= _rate; }
