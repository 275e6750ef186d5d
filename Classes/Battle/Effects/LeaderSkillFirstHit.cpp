/*
 * Switches on the first-hit bonus for its own side in a single pass; with no tick of its own here,
 * it reaches just the fighters listed at that moment.
 */
#include "Battle/Effects/LeaderSkillFirstHit.h"

#include "Battle/Units/Brain.h"

LeaderSkillFirstHit* LeaderSkillFirstHit::create() { return engine::createAndInit<LeaderSkillFirstHit>(); }

void LeaderSkillFirstHit::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    _extraCritRate = engine::lookup(row, "ExtraCritRate").asFloat();
}

void LeaderSkillFirstHit::applyBrainBuff() {
    for (Brain* brain : ownSideBrains()) {
        brain->setEnableFirstHit(true);
        brain->setFirstHitCritRate(_extraCritRate);
    }
}
