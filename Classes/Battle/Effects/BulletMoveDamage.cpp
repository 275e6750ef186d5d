/*
 * Counts moving ticks and drops a zone from a list each time the delay is reached. Subclasses
 * choose the entry through getMoveDamageZoneID and inherit the timing and range check.
 */
#include "Battle/Effects/BulletMoveDamage.h"

#include "engine/base/Log.h"

BulletMoveDamage* BulletMoveDamage::create() { return engine::createAndInit<BulletMoveDamage>(); }

void BulletMoveDamage::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                     bool isMirror) {
    Bullet::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    _moveDamageZones = engine::lookup(desc, "MoveDamageZone").asList();
    _damageZoneDelayFrame = engine::lookup(desc, "DamageZoneDelayFrame").asInt();
    _delayCounter = 0;
}

int BulletMoveDamage::getMoveDamageZoneID() { return 0; }

void BulletMoveDamage::tick(float dt) {
    Bullet::tick(dt);
    // Checked after the base tick, so a tick that ends the movement neither counts nor drops a
    // zone.
    if (_finished || _state != STATE_MOVING) return;
    ++_delayCounter;
    if (_delayCounter < _damageZoneDelayFrame) return;
    // Reset before the range check, so a bad index warns once per interval. Delay 3 drops at ticks
    // 3, 6 and 9.
    _delayCounter = 0;
    const int index = getMoveDamageZoneID();
    if (index < 0 || static_cast<std::size_t>(index) >= _moveDamageZones.size()) {
        ENGINE_WARN("bullet: move zone %d outside its %zu move zones", index, _moveDamageZones.size());
        return;
    }
    spawnZone(_moveDamageZones[static_cast<std::size_t>(index)].asMap());
}

void BulletMoveDamage::handleExplode(b2Fixture* other) {
    // Contacts pass; a limit explodes it.
    if (!other) Bullet::handleExplode(nullptr);
}
