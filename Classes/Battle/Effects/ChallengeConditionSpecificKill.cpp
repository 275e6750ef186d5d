/*
 * Fetches one single-kill counter from the layer's death recorder at each call and stores no count
 * itself.
 */
#include "Battle/Effects/ChallengeConditionSpecificKill.h"

#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"

ChallengeConditionSpecificKill* ChallengeConditionSpecificKill::create() {
    return engine::createAndInit<ChallengeConditionSpecificKill>();
}

void ChallengeConditionSpecificKill::setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row) {
    ChallengeCondition::setupWithGameLayerAndCondition(layer, row);
    _killType = row.count("ChallengeConditionKillType") ? engine::lookup(row, "ChallengeConditionKillType").asInt() : 0;
}

int ChallengeConditionSpecificKill::getCurrentCount() const {
    GameDeathRecorder* recorder = _gameLayer ? _gameLayer->getGameDeathRecorer() : nullptr;
    // Without a layer or recorder the count is 0, which still matches when the target count is 0
    // or less.
    return recorder ? recorder->getSingleKillCountAtIndex(_killType, false) : 0;
}
