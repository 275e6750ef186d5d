/*
 * Watches the horizontal distance to a target x after each base tick and starts a plain explosion
 * when it is small enough. While exploding, updateExplode compares the explosion counter with each
 * burst entry and launches those that are due. The owner must be set before setup, which reads the
 * target x from it once.
 */
#include "Battle/Effects/BulletCluster.h"

#include <cmath>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/BrainArcherCluster.h"
#include "engine/base/Log.h"

BulletCluster* BulletCluster::create() { return engine::createAndInit<BulletCluster>(); }

void BulletCluster::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                  bool isMirror) {
    BulletArch::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    _burstEntries = engine::lookup(desc, "BulletClusterArray").asList();
    // Parallel to _burstEntries: the same index marks an entry as launched.
    _burstFired.assign(_burstEntries.size(), false);
    auto* archer = dynamic_cast<BrainArcherCluster*>(getOwnerBrain());
    _hasTargetExplodeX = archer != nullptr;
    _targetExplodeX = archer ? archer->getTargetExplodeX() : 0.0f;
    if (!archer) ENGINE_WARN("cluster bullet: the shooter is no cluster archer; the bullet flies without a burst");
    _burst = false;
}

void BulletCluster::tick(float dt) {
    Bullet::tick(dt);
    if (_burst || !_hasTargetExplodeX || _finished) return;
    if (std::fabs(getBodyPoint().x - _targetExplodeX) <= kBurstDistance) {
        _burst = true;
        // Called on Bullet directly, because BulletCombat::handleExplode would add its own checks.
        Bullet::handleExplode(nullptr);
    }
}

void BulletCluster::updateExplode() {
    BulletArch::updateExplode();
    for (std::size_t i = 0; i < _burstEntries.size(); ++i) {
        if (_burstFired[i]) continue;
        const engine::VariantMap& entry = _burstEntries[i].asMap();
        int frame = engine::lookup(entry, "BulletAppearFrame").asInt();
        // The counter is read after it advanced, so it never shows 0.
        if (frame == 0) frame = 1;
        // Entries with frames 0, 1 and 4 launch at counter 1, 1 and 4.
        if (frame != _explodeCounter) continue;
        _burstFired[i] = true;
        launchBurstBullet(entry);
    }
}

void BulletCluster::launchBurstBullet(const engine::VariantMap& entry) {
    using engine::lookup;
    Bullet* bullet = Bullet::create();
    if (!bullet) return;
    // Layer, owner and position go in before setupWithProp, since a bullet's setup may read them,
    // as the boomerang's does.
    bullet->setGameLayer(_gameLayer);
    bullet->setOwnerBrain(getOwnerBrain());
    float forward = lookup(entry, "BulletOffsetForward").asFloat();
    if (_isMirror) forward = -forward;
    bullet->setPosition(getPosition() + engine::Vec2(forward, lookup(entry, "BulletOffsetUp").asFloat()));
    bullet->setupWithProp(lookup(entry, "BulletDesc").asMap(), _host, _attackerId, _leaderFlags, _isMirror);
    bullet->setupBrainDamage(_damage, _critRate, _critDamage);
    // Degrees to radians: rotation 60 at speed 10 gives about (5, 8.66), and (-5, 8.66) when
    // mirrored.
    const float turns = lookup(entry, "BulletRotation").asFloat() / 180.0f;
    const double theta = static_cast<double>(turns) * M_PI;
    b2Vec2 direction(static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta)));
    if (_isMirror) direction.x = -direction.x;
    const float speed = lookup(entry, "BulletStartSpeed").asFloat();
    b2Vec2 velocity(direction.x * speed, direction.y * speed);
    bullet->setStartSpeed(velocity);
    if (_gameLayer) _gameLayer->registerBullet(bullet);
}
