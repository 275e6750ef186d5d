/*
 * Keeps the target count and a fighter's BrainID, which getTargetBrain() resolves through the
 * layer at each call, so no pointer to the fighter can go stale.
 */
#include "Battle/Effects/ChallengeCondition.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"

ChallengeCondition* ChallengeCondition::create() { return engine::createAndInit<ChallengeCondition>(); }

void ChallengeCondition::setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row) {
    _gameLayer = layer;
    // Set-up drops a target set earlier, so setTargetBrain() has to come after it.
    _hasTarget = false;
    _targetBrainID = -1;
    _targetCount = engine::lookup(row, "ChallengeConditionTargetCount").asInt();
}

int ChallengeCondition::getCurrentCount() const { return 0; }

void ChallengeCondition::setTargetBrain(Brain* brain) {
    _hasTarget = brain != nullptr;
    _targetBrainID = brain ? brain->getBrainID() : -1;
}

Brain* ChallengeCondition::getTargetBrain() const {
    if (!_hasTarget || !_gameLayer) return nullptr;
    return _gameLayer->findBrainByID(_targetBrainID);
}
