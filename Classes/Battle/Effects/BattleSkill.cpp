/*
 * Turns a skill row into timed spawns of hit zones and bullets. Set-up cuts both lists to their
 * level-dependent counts and pairs the entries with their frames. After that, tick lets the base
 * advance the skill and then compares the current frame with both lists, handing due entries to
 * the owner together with an origin, a speed and an offset. Mirroring is applied in the geometry
 * methods, so rows are written for the unmirrored side.
 */
#include "Battle/Effects/BattleSkill.h"

#include <cmath>

#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "engine/base/Log.h"

BattleSkill* BattleSkill::create() { return engine::createAndInit<BattleSkill>(); }

void BattleSkill::setupWithProp(engine::VariantMap row, Brain* owner) {
    // The base goes first: row is moved into it, and everything below reads _row and _ownerBrain
    // instead.
    RunningSkill::setupWithProp(std::move(row), owner);
    _zoneCount = countOf("DamageZone", "DamageZoneCount");
    _bulletCount = countOf("BulletArray", "BulletCount");
    _zones =
        timedEntries(engine::lookup(_row, "DamageZone").asList(), "AppearFrame", static_cast<std::size_t>(_zoneCount));
    _bullets = timedEntries(engine::lookup(_row, "BulletArray").asList(), "BulletAppearFrame",
                            static_cast<std::size_t>(_bulletCount));
}

// With 3 entries listed, a count of 5 is logged and cut to 3, and 2.9 truncates to 2. Negative
// counts become 0, since the caller's cast to size_t would turn them into huge numbers. Without an
// owner or a count key the whole list is used.
int BattleSkill::countOf(const char* listKey, const char* countKey) const {
    using engine::lookup;
    const int listed = static_cast<int>(lookup(_row, listKey).asList().size());
    if (!_row.count(listKey) || !_row.count(countKey) || !_ownerBrain) return listed;
    const int count = static_cast<int>(_ownerBrain->skillNumber(lookup(_row, countKey).asMap(), true));
    if (count > listed) {
        ENGINE_WARN("skill of fighter %d: %s %d cut to the %d entries of %s", _ownerBrain->getAnimalID(), countKey,
                    count, listed, listKey);
        return listed;
    }
    return count < 0 ? 0 : count;
}

void BattleSkill::tick(float dt) {
    using engine::lookup;
    RunningSkill::tick(dt);
    // Spawns come only from start-phase ticks that did not end the phase.
    if (_phase != PHASE_START || !_ownerBrain) return;
    // The counter is read after the base tick, so a counter of 1 spawns the entries of frame 0.
    const int frame = static_cast<int>(_frameCounter) - 1;
    Character* character = _ownerBrain->getCharacter();

    for (const TimedEntry& zone : _zones) {
        if (zone.frame != frame) continue;
        _ownerBrain->generateDamageZone(character, _host, _attackerId, generateOriginPoint(), *zone.entry);
    }

    for (const TimedEntry& bullet : _bullets) {
        if (bullet.frame != frame) continue;
        const engine::VariantMap& entry = *bullet.entry;
        const float angle = computeAngle(entry);
        const b2Vec2 speed = computeStartSpeedVec(lookup(entry, "BulletDesc").asMap(), angle);
        const engine::Vec2 offset = computeOffset(entry);
        const engine::Vec2 origin = generateOriginPoint();
        _ownerBrain->generateSkillBullet(character, _host, _attackerId, origin, speed, offset, entry);
    }
}

float BattleSkill::computeAngle(const engine::VariantMap& entry) {
    return engine::lookup(entry, "BulletRotation").asFloat();
}

b2Vec2 BattleSkill::computeStartSpeedVec(const engine::VariantMap& bulletDesc, float angle) {
    // An angle of 60 at speed 10 gives about (5, 8.66), and (-5, 8.66) for a mirrored owner.
    // Mirroring flips x alone, so an upward shot stays upward on both sides.
    const float turns = angle / 180.0f;
    const double theta = static_cast<double>(turns) * M_PI;
    b2Vec2 v(static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta)));
    if (_ownerBrain && _ownerBrain->getIsMirror()) v.x = -v.x;
    const float speed = engine::lookup(bulletDesc, "BulletStartSpeed").asFloat();
    return b2Vec2(v.x * speed, v.y * speed);
}

engine::Vec2 BattleSkill::computeOffset(const engine::VariantMap& entry) {
    float forward = engine::lookup(entry, "BulletOffsetForward").asFloat();
    if (_ownerBrain && _ownerBrain->getIsMirror()) forward = -forward;
    return engine::Vec2(forward, engine::lookup(entry, "BulletOffsetUp").asFloat());
}

engine::Vec2 BattleSkill::generateOriginPoint() {
    Character* character = _ownerBrain ? _ownerBrain->getCharacter() : nullptr;
    // Without a sprite the origin falls back to a default point instead of reading through null.
    if (!character) return engine::Vec2();
    const engine::Vec2 position = character->getPosition();
    return engine::Vec2(position.x + character->getBodyOffsetX(), position.y + character->getBodyOffsetY());
}
