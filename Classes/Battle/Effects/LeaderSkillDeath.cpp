/*
 * Compares the battle's fighter count with the one stored a tick ago and pays the target side for
 * the net loss.
 */
#include "Battle/Effects/LeaderSkillDeath.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"

LeaderSkillDeath* LeaderSkillDeath::create() { return engine::createAndInit<LeaderSkillDeath>(); }

int LeaderSkillDeath::countBrains() const {
    return _gameLayer ? static_cast<int>(_gameLayer->getBrainList().size()) : 0;
}

void LeaderSkillDeath::applyBrainBuff() { _unitCount = countBrains(); }

void LeaderSkillDeath::resetLeaderSkill() { _unitCount = countBrains(); }

void LeaderSkillDeath::tick(float) {
    const int count = countBrains();
    const int fallen = _unitCount - count;
    if (fallen > 0) {
        for (Brain* brain : targetBrains()) giveList(brain, fallen);
    }
    // Stored even when the count rose: 4 to 6 gives nothing, then 6 to 5 gives one list.
    _unitCount = count;
}
