/*
 * Reads the target's attack count while the fighter can be found and falls back on the value
 * cached by the last successful read.
 */
#include "Battle/Effects/ChallengeConditionAttackCount.h"

#include "Battle/Units/Brain.h"

ChallengeConditionAttackCount* ChallengeConditionAttackCount::create() {
    return engine::createAndInit<ChallengeConditionAttackCount>();
}

void ChallengeConditionAttackCount::setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row) {
    ChallengeCondition::setupWithGameLayerAndCondition(layer, row);
    _lastCount = 0;
}

int ChallengeConditionAttackCount::getCurrentCount() const {
    if (!_hasTarget) return 0;
    Brain* target = getTargetBrain();
    // A mirror-side fighter is not read; the cached value stays.
    if (target && !target->getIsMirror()) _lastCount = target->getattackCount();
    return _lastCount;
}
