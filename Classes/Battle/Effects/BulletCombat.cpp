/*
 * Builds one hit record at setup and reuses it for each fighter touched. Setup fills the parts
 * that stay the same for the whole flight, including a single buff roll; handleExplode then adds
 * origin, damage, critical and impact point per contact and passes the record to the target's
 * brain. The count of fighters hit decides when the bullet ends.
 */
#include "Battle/Effects/BulletCombat.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "Battle/Units/WholeNumber.h"
#include "Core/RandomSource.h"

namespace {

constexpr float kPixelsPerMetre = 32.0f;
constexpr int kNormalHost = 0;
constexpr std::uint16_t kFighterCombatBodies = COLLISION_NORMAL_COMBAT | COLLISION_MIRROR_COMBAT;

}  // namespace

BulletCombat* BulletCombat::create() { return engine::createAndInit<BulletCombat>(); }

void BulletCombat::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                 bool isMirror) {
    using engine::lookup;
    Bullet::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    _bulletDamageRate = lookup(desc, "BulletDamageRate").asFloat();
    _skillBulletDamageAdd =
        desc.count("SkillBulletDamageAdd") ? ownerSkillNumber(lookup(desc, "SkillBulletDamageAdd").asMap()) : 0.0f;
    _maxCombatTimes = desc.count("MaxCombatTimes") ? lookup(desc, "MaxCombatTimes").asInt() : -1;
    _combatCount = 0;
    // Must follow the line that sets _bulletDamageRate, which readHit copies into the record as
    // armorFactor.
    if (desc.count("BulletCombatInfo")) readHit(lookup(desc, "BulletCombatInfo").asMap());
}

void BulletCombat::readHit(const engine::VariantMap& keys) {
    using engine::lookup;
    _hit.Damage = lookup(keys, "Damage").asInt();
    _hit.damageType = lookup(keys, "DamageType").asInt();
    _hit.HitSoundType = lookup(keys, "HitSoundType").asInt();
    _hit.armorFactor = _bulletDamageRate;

    // Hit pause is taken from the row for the normal host only; other hosts get no pause frames
    // and appear frame -1.
    if (_host == kNormalHost) {
        _hit.HitPauseFrameCount = lookup(keys, "HitPauseFrameCount").asInt();
        _hit.HitPauseAppearFrame = lookup(keys, "HitPauseAppearFrame").asInt();
    } else {
        _hit.HitPauseFrameCount = 0;
        _hit.HitPauseAppearFrame = -1;
    }

    // One roll for every fighter the bullet will hit.
    _hit.DamageBuffID = -1;
    if (keys.count("DamageBuffID")) {
        Brain* owner = getOwnerBrain();
        const float effectRate = owner ? owner->getBuffedAttribute().BuffEffectRate : 1.0f;
        const float chance = lookup(keys, "DamageBuffRate").asFloat() * effectRate;
        const float roll = static_cast<float>(RandomSource::getInstance()->nextInt(100)) / 100.0f;
        // Rate 0.3 with effect rate 1.5 gives chance 0.45: a roll of 0.40 attaches the buff, 0.50
        // leaves it at -1.
        if (chance >= roll) _hit.DamageBuffID = lookup(keys, "DamageBuffID").asInt();
    }

    // The bullet rows spell the perfect flags so.
    _hit.readReactions(keys, "PerfetStartFlag", "PerfetResetFlag");

    _hit.host = _host;
    _hit.attackerId = _attackerId;
    _hit.critical = false;
    _hit.critDamageFactor = 1.0f;
}

void BulletCombat::doFinalExplode() { Bullet::handleExplode(nullptr); }

void BulletCombat::handleExplode(b2Fixture* other) {
    // Further contacts during the explosion must not deliver more hits.
    if (_finished || _state == STATE_EXPLODING) return;
    const std::uint16_t category = other ? other->GetFilterData().categoryBits : 0;
    // A null fixture means a limit was reached. It has to leave here, because the code below
    // dereferences other.
    if (!other || (category & COLLISION_FLOOR) || _maxCombatTimes == 0) {
        doFinalExplode();
        return;
    }
    _hit.origin = getBodyPoint();
    // A negative _damage keeps the Damage already in the record and skips the critical roll.
    // Otherwise, damage 100 with a critical factor of 1.5 becomes 150; rate 0.5 and skill add 10
    // then make it 85.
    if (_damage >= 0.0f) {
        const bool critical = rollCritical();
        int value = toWholeNumber(_damage);
        if (critical) value = toWholeNumber(_critDamage * static_cast<float>(value));
        _hit.Damage = toWholeNumber(static_cast<float>(value) * _bulletDamageRate + _skillBulletDamageAdd);
        _hit.critical = critical;
        _hit.critDamageFactor = _critDamage;
    }
    const b2Vec2 place = other->GetBody()->GetPosition();
    // Body positions are in metres and the bullet's in pixels, so convert before mixing them. A
    // body at (100, 40) and a bullet at (60, 20) give impact point (80, 30) and offset (40, 20).
    const engine::Vec2 p(place.x * kPixelsPerMetre, place.y * kPixelsPerMetre);
    const engine::Vec2 position = getPosition();
    _hit.impactPoint = engine::Vec2((p.x + position.x) / 2.0f, (p.y + position.y) / 2.0f);
    _hit.hitOffset = p - position;

    if ((category & kFighterCombatBodies) && _gameLayer) {
        auto* character = dynamic_cast<Character*>(GameLayer::bodyOwner(other->GetBody()));
        if (Brain* target = character ? _gameLayer->findBrain(character) : nullptr) {
            // The target may rewrite the record; the next hit overwrites it again.
            target->receieveCombatInfo(_hit);
            ++_combatCount;
        }
    }
    // With the default -1 this holds after the first contact, whether or not a fighter was found.
    // With a limit of 2, contacts without a brain leave the count alone and the bullet flies on.
    if (_combatCount >= _maxCombatTimes) doFinalExplode();
}
