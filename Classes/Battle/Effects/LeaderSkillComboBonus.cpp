/*
 * Keeps the buffs it hands out and passes each to applyBonus every tick, where a subclass can
 * scale it by comboSteps. A reset empties the kept list, which leaves later ticks idle.
 */
#include "Battle/Effects/LeaderSkillComboBonus.h"

#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "engine/base/Log.h"

LeaderSkillComboBonus* LeaderSkillComboBonus::create() { return engine::createAndInit<LeaderSkillComboBonus>(); }

LeaderSkillComboBonus::LeaderSkillComboBonus() = default;

LeaderSkillComboBonus::~LeaderSkillComboBonus() = default;

void LeaderSkillComboBonus::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    _comboCount = engine::lookup(row, "ComboCount").asInt();
    // comboSteps divides by this count, so zero must not remain.
    if (_comboCount == 0) {
        ENGINE_WARN("leader skill: ComboCount 0 counts as 1");
        _comboCount = 1;
    }
}

void LeaderSkillComboBonus::applyBrainBuff() {
    // Buffs are appended, so a second call without a reset keeps the earlier ones too.
    for (Brain* brain : targetBrains())
        for (LeaderAttributeBuff* buff : giveList(brain)) _keptBuffs.pushBack(buff);
}

void LeaderSkillComboBonus::tick(float) {
    for (LeaderAttributeBuff* buff : _keptBuffs.snapshot()) applyBonus(buff);
}

void LeaderSkillComboBonus::resetLeaderSkill() { _keptBuffs.clear(); }

void LeaderSkillComboBonus::applyBonus(LeaderAttributeBuff*) {}

int LeaderSkillComboBonus::comboSteps() const {
    const int combo = _gameLayer ? _gameLayer->getCombo(_isMirror) : 0;
    // Integer division: a combo of 17 with a count of 5 gives 3 steps.
    return combo / _comboCount;
}
