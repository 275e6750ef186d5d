#include "Battle/Units/BehaviourTrigger.h"

BehaviourTrigger* BehaviourTrigger::create() { return engine::createAndInit<BehaviourTrigger>(); }

void BehaviourTrigger::tick(float) {}
