#include "Battle/Units/AIBehaviourManager.h"

AIBehaviourManager* AIBehaviourManager::create() { return engine::createAndInit<AIBehaviourManager>(); }

void AIBehaviourManager::registerStrategy(const engine::VariantList&) {}

void AIBehaviourManager::resetManager() { ++_resetCount; }

void AIBehaviourManager::tick(float) { ++_tickCount; }
