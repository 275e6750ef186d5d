/*
 * Lets the base build the bullet, then gives a homing one its own newly drawn target; any other
 * result, null included, fails the cast and is returned as it is.
 */
#include "Battle/Units/BrainTeleportHoming.h"

#include "Battle/Effects/BulletHoming.h"

BrainTeleportHoming* BrainTeleportHoming::create() { return engine::createAndInit<BrainTeleportHoming>(); }

Bullet* BrainTeleportHoming::generateBullet(Character* character, int host, int attackerId, engine::Vec2 origin,
                                            b2Vec2 speed, engine::Vec2 offset, const engine::VariantMap& row) {
    Bullet* bullet = Brain::generateBullet(character, host, attackerId, origin, speed, offset, row);
    if (auto* homing = dynamic_cast<BulletHoming*>(bullet)) homing->setTargetBrain(findTargetBrain());
    return bullet;
}
