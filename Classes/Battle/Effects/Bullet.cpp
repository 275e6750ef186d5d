#include "Battle/Effects/Bullet.h"

Bullet* Bullet::create() { return engine::createAndInit<Bullet>(); }

void Bullet::tick(float) {}
void Bullet::handleExplode(b2Fixture*) {}
void Bullet::pauseMoveSound() {}
void Bullet::resumeMoveSound() {}
