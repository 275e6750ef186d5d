#include "Battle/Effects/DamageZone.h"

DamageZone* DamageZone::create() { return engine::createAndInit<DamageZone>(); }

void DamageZone::tick(float) {}
void DamageZone::handleDamage(b2Fixture*) {}
