/*
 * Fetches one multi-kill counter from the layer's death recorder at each call and stores no count
 * itself.
 */
#include "Battle/Effects/ChallengeConditionMultiKill.h"

#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"

ChallengeConditionMultiKill* ChallengeConditionMultiKill::create() {
    return engine::createAndInit<ChallengeConditionMultiKill>();
}

void ChallengeConditionMultiKill::setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row) {
    ChallengeCondition::setupWithGameLayerAndCondition(layer, row);
    // Testing for the key first tells a missing key from a written 0, so a row without it is not
    // taken for kind 0.
    _killType =
        row.count("ChallengeConditionKillType") ? engine::lookup(row, "ChallengeConditionKillType").asInt() : -1;
}

int ChallengeConditionMultiKill::getCurrentCount() const {
    GameDeathRecorder* recorder = _gameLayer ? _gameLayer->getGameDeathRecorer() : nullptr;
    return recorder ? recorder->getMultiKillCountAtIndex(_killType, false) : 0;
}
