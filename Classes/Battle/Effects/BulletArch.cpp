/*
 * Replaces the stored speed with the body's current velocity before aligning the bullet.
 */
#include "Battle/Effects/BulletArch.h"

BulletArch* BulletArch::create() { return engine::createAndInit<BulletArch>(); }

void BulletArch::updateMove() {
    if (_body) _speed = _body->GetLinearVelocity();
    alignBody(_moveDirectionFollow);
}
