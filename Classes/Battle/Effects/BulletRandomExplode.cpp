/*
 * Drops randomly drawn explosion zones at a fixed interval, each with the visual effect of the
 * same index. The zone and effect lists are therefore parallel and must keep the same order.
 */
#include "Battle/Effects/BulletRandomExplode.h"

#include "Battle/Scene/GameLayer.h"
#include "Core/RandomSource.h"
#include "engine/base/Log.h"

BulletRandomExplode* BulletRandomExplode::create() { return engine::createAndInit<BulletRandomExplode>(); }

void BulletRandomExplode::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                        bool isMirror) {
    Bullet::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    _damageCounter = 0;
    _maxDamageFrame = engine::lookup(desc, "MaxDamageFrame").asInt();
    _randomVfx = engine::lookup(desc, "ExplodeRandomVfxArray").asList();
    if (_damageZones.empty()) ENGINE_WARN("random explosion bullet: no explosion zones to draw from");
}

void BulletRandomExplode::updateExplodeDamageZone() {
    ++_damageCounter;
    // Counts calls of this method: MaxDamageFrame 4 fires on calls 4, 8 and 12, while 1 or less
    // fires on each call.
    if (_damageCounter < _maxDamageFrame) return;
    _damageCounter = 0;
    // An empty list leaves nothing to draw, so no random number is used up.
    if (_damageZones.empty()) return;
    const int index = RandomSource::getInstance()->nextInt(static_cast<int>(_damageZones.size()));
    doExplodeDamageZone(index);
    doRandomExplodeVfx(index);
}

void BulletRandomExplode::doRandomExplodeVfx(int index) {
    using engine::lookup;
    // A shorter effect list costs only the visual: the zone of this index has already been handled
    // by then.
    if (index < 0 || static_cast<std::size_t>(index) >= _randomVfx.size()) {
        ENGINE_WARN("random explosion bullet: effect %d outside its %zu effects", index, _randomVfx.size());
        return;
    }
    const engine::VariantMap& entry = _randomVfx[static_cast<std::size_t>(index)].asMap();
    if (_gameLayer)
        _gameLayer->generateWorldVFX(lookup(entry, "VfxDesc").asMap(), getPosition(), 0.0f,
                                     lookup(entry, "ZPosition").asInt(), _isMirror);
}
