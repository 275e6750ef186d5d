/*
 * Runs the shared trigger step, then drops both flags whenever the owner's side is off turn.
 */
#include "Battle/Units/BehaviourTriggerAI.h"

BehaviourTriggerAI* BehaviourTriggerAI::create() { return engine::createAndInit<BehaviourTriggerAI>(); }

void BehaviourTriggerAI::tick(float dt) {
    BehaviourTrigger::tick(dt);
    if (isOwnerSideTurn()) return;
    _triggerOn = false;
    _rageTrigger = false;
}
