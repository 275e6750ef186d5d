#include "Battle/Effects/Bullet.h"

Bullet* Bullet::create() { return engine::createAndInit<Bullet>(); }

void Bullet::setupWithProp(engine::VariantMap, int, int, int, bool) {}
void Bullet::tick(float) {}
void Bullet::setStartSpeed(b2Vec2&) {}
void Bullet::handleExplode(b2Fixture*) {}
void Bullet::setupBrainDamage(float, float, float) {}
void Bullet::pauseMoveSound() {}
void Bullet::resumeMoveSound() {}
