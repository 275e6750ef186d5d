/*
 * Moves one set of shared buffs between fighters by random draw. Set-up builds them,
 * applyBrainBuff picks the first holder, and tick calls turnEffect when the turn count changes.
 */
#include "Battle/Effects/LeaderSkillRandom.h"

#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Core/RandomSource.h"

namespace {

Brain* drawOne(const engine::RefVector<Brain>& brains) {
    // An index needs at least one fighter; callers take null as no change.
    if (brains.empty()) return nullptr;
    return brains.at(static_cast<std::size_t>(RandomSource::getInstance()->nextInt(static_cast<int>(brains.size()))));
}

}  // namespace

LeaderSkillRandom* LeaderSkillRandom::create() { return engine::createAndInit<LeaderSkillRandom>(); }

LeaderSkillRandom::LeaderSkillRandom() = default;

LeaderSkillRandom::~LeaderSkillRandom() = default;

void LeaderSkillRandom::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    buildSharedBuffs(_keptBuffs);
    _lastTurn = 0;
    _hasCurrentUnit = false;
    _currentUnitID = -1;
}

Brain* LeaderSkillRandom::getCurrentUnit() const {
    if (!_hasCurrentUnit || !_gameLayer) return nullptr;
    return _gameLayer->findBrainByID(_currentUnitID);
}

void LeaderSkillRandom::applyBrainBuff() {
    if (!_gameLayer) return;
    Brain* picked = drawOne(_gameLayer->getSideAirBrianList(targetSide()));
    if (!picked) return;
    _hasCurrentUnit = true;
    _currentUnitID = picked->getBrainID();
    for (LeaderAttributeBuff* buff : _keptBuffs) picked->addLeaderBuff(buff);
}

void LeaderSkillRandom::tick(float) {
    if (!_gameLayer) return;
    const int turn = _gameLayer->getCurrentTurnCount(targetSide());
    if (turn != _lastTurn) turnEffect();
    // Stored even if the draw found nobody, so the next try waits for another turn change.
    _lastTurn = turn;
}

void LeaderSkillRandom::turnEffect() {
    // _gameLayer is used unchecked here because tick has already returned without one.
    Brain* picked = drawOne(_gameLayer->getSideBrianList(targetSide()));
    if (!picked) return;
    Brain* current = getCurrentUnit();
    // Without this return the holder would be given each buff and then lose it in the loop below.
    if (picked == current) return;
    for (LeaderAttributeBuff* buff : _keptBuffs) {
        picked->addLeaderBuff(buff);
        if (current) current->removeLeaderBuff(buff);
    }
    _hasCurrentUnit = true;
    _currentUnitID = picked->getBrainID();
}
