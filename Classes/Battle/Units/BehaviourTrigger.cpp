/*
 * Keeps the attack flags and a capped frame counter. The flags and the cool-down are independent
 * here: a raised flag does not check the counter, so a caller that needs both must ask for both.
 */
#include "Battle/Units/BehaviourTrigger.h"

#include <algorithm>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"

BehaviourTrigger* BehaviourTrigger::create() { return engine::createAndInit<BehaviourTrigger>(); }

void BehaviourTrigger::tick(float) { _coolDownCounter = std::min(_coolDownCounter + 1, _maxSkillCoolDown); }

void BehaviourTrigger::setTriggerUsed() {
    _coolDownCounter = 0;
    _triggerOn = false;
    if (_ownerBrain) _ownerBrain->useActionPoint();
}

// Unlike the normal attack, this leaves the cool-down and the action points alone.
void BehaviourTrigger::setRageTriggerUsed() { _rageTrigger = false; }

bool BehaviourTrigger::isSkillCoolDownReady() { return _coolDownCounter >= _maxSkillCoolDown; }

void BehaviourTrigger::setActionPointCost(int) {}

void BehaviourTrigger::playDeadEffect() {}

// With 60 frames the trigger is ready at once, and after a use again 60 ticks later.
void BehaviourTrigger::setMaxSkillCoolDown(int frames) {
    _maxSkillCoolDown = frames;
    _coolDownCounter = frames;
}

void BehaviourTrigger::ragePointChanged() {}

void BehaviourTrigger::playRageReleaseEffect() {}

bool BehaviourTrigger::isOwnerSideTurn() const {
    if (!_ownerBrain || !_gameLayer) return false;
    const int turn = _gameLayer->getCurrentTurnState();
    return _ownerBrain->getIsMirror() ? turn == TURN_STATE_MIRROR : turn == TURN_STATE_NORMAL;
}
