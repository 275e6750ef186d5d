/*
 * Ends its attack by time and aims its homing bullets. Once _stateFrameCounter reaches
 * _attackFrames, tick stops the skills and goes to Idle. generateBullet lets Brain build the
 * bullet and draws a target only for a BulletHoming; other bullets and null pass through.
 */
#include "Battle/Units/BrainHoming.h"

#include "Battle/Effects/BulletHoming.h"

BrainHoming* BrainHoming::create() { return engine::createAndInit<BrainHoming>(); }

bool BrainHoming::tick(float dt) {
    const bool steady = Brain::tick(dt);
    if (steady && _currentBrainState == BRAIN_STATE_ATTACK && _stateFrameCounter >= _attackFrames) {
        stopAllSkill();
        startIdleState();
    }
    return steady;
}

Bullet* BrainHoming::generateBullet(Character* character, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed,
                                    engine::Vec2 offset, const engine::VariantMap& row) {
    Bullet* bullet = Brain::generateBullet(character, host, attackerId, origin, speed, offset, row);
    if (auto* homing = dynamic_cast<BulletHoming*>(bullet)) homing->setTargetBrain(findTargetBrain());
    return bullet;
}
