/*
 * Watches the target side's turn count and uses it as an index into a list of buff id lists.
 */
#include "Battle/Effects/LeaderSkillTurn.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"

LeaderSkillTurn* LeaderSkillTurn::create() { return engine::createAndInit<LeaderSkillTurn>(); }

void LeaderSkillTurn::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    _buffArray = engine::lookup(row, "BuffArray").asList();
}

void LeaderSkillTurn::tick(float) {
    if (!_gameLayer) return;
    const int turn = _gameLayer->getCurrentTurnCount(targetSide());
    // _lastTurn starts at 0, so a count still at 0 triggers nothing; entry 0 is used just when the
    // count returns to 0.
    if (turn != _lastTurn) turnEffect(turn);
    _lastTurn = turn;
}

void LeaderSkillTurn::resetLeaderSkill() { _lastTurn = 0; }

void LeaderSkillTurn::turnEffect(int turn) {
    // With 3 entries, turns 0 to 2 index the list.
    if (turn < 0 || static_cast<std::size_t>(turn) >= _buffArray.size()) return;
    const engine::VariantList& ids = _buffArray[static_cast<std::size_t>(turn)].asList();
    for (Brain* brain : targetBrains())
        for (const engine::Variant& id : ids) brain->generateLeaderBuff(id.asInt());
}

void LeaderSkillTurn::applyBrainBuff() {}
