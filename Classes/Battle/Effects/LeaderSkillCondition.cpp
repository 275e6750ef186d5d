/*
 * Builds the shared buffs once, then lets tick hand them out or take them back by the answer of
 * the virtual isBrainDeserve, which subclasses override.
 */
#include "Battle/Effects/LeaderSkillCondition.h"

#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Units/Brain.h"

LeaderSkillCondition::LeaderSkillCondition() = default;

LeaderSkillCondition::~LeaderSkillCondition() = default;

void LeaderSkillCondition::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    buildSharedBuffs(_keptBuffs);
}

void LeaderSkillCondition::tick(float) {
    for (Brain* brain : targetBrains()) {
        for (LeaderAttributeBuff* buff : _keptBuffs) {
            // Asked again for each buff, and no record is kept of who already holds one, so the
            // add or remove call repeats every tick.
            if (isBrainDeserve(brain)) {
                brain->addLeaderBuff(buff);
            } else {
                brain->removeLeaderBuff(buff);
            }
        }
    }
}

bool LeaderSkillCondition::isBrainDeserve(Brain*) { return true; }

void LeaderSkillCondition::applyBrainBuff() {}
