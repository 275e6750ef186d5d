/*
 * Runs a hit zone from its row to its last frame. Set-up works out the collision filter, builds
 * the sensor body from the named shape and fills one hit record; resetDamageValue() then replaces
 * the row's damage with the maker's. From there tick() switches the body on and off by counting
 * frames, while handleDamage() completes the record with the place of each contact and passes it
 * to the fighter. All contacts share that one record, and almost every step copes with a missing
 * body or world, so a zone without them still runs its cycle.
 */
#include "Battle/Effects/DamageZone.h"

#include <string>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "Battle/Units/WholeNumber.h"
#include "Core/RandomSource.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Log.h"

namespace {

constexpr float kPixelsPerMetre = 32.0f;
constexpr int kMirrorHost = 2;
constexpr int kNormalHost = 0;
// The multi label shows at the third fighter of a work phase, not later.
constexpr int kMultiHitCount = 3;
constexpr int kEffectLayer = 1;
constexpr std::uint16_t kFighterCombatBodies = COLLISION_NORMAL_COMBAT | COLLISION_MIRROR_COMBAT;

}  // namespace

DamageZone* DamageZone::create() { return engine::createAndInit<DamageZone>(); }

DamageZone::~DamageZone() {
    if (!_body) return;
    // Destroying a body ends its contacts, which Box2D reports to the contact listener. With the
    // pointer cleared first, a listener reading the owner finds none instead of a node in
    // mid-destruction.
    _body->GetUserData().pointer = 0;
    if (_gameLayer && _gameLayer->getWorld()) _gameLayer->getWorld()->DestroyBody(_body);
    _body = nullptr;
}

// Category and mask are chosen together because Box2D, group indices aside, pairs two fixtures
// only when each one's category is in the other's mask. For example, type 0 from a mirror maker
// gives COLLISION_ZONE_TO_NORMAL with COLLISION_NORMAL_COMBAT.
void DamageZone::collisionFilter(int collisionType, bool isMirror, std::uint16_t& category, std::uint16_t& mask) {
    switch (collisionType) {
        case 0:  // the other side
            category = isMirror ? COLLISION_ZONE_TO_NORMAL : COLLISION_ZONE_TO_MIRROR;
            mask = isMirror ? COLLISION_NORMAL_COMBAT : COLLISION_MIRROR_COMBAT;
            return;
        case 1:  // the maker's own side
            category = isMirror ? COLLISION_ZONE_TO_MIRROR : COLLISION_ZONE_TO_NORMAL;
            mask = isMirror ? COLLISION_MIRROR_COMBAT : COLLISION_NORMAL_COMBAT;
            return;
        case 2:  // both sides
            category = COLLISION_ZONE_TO_BOTH;
            mask = kFighterCombatBodies;
            return;
        default:
            category = 0;
            mask = 0;
            return;
    }
}

std::string DamageZone::shapeName(const std::string& name, bool isMirror) { return name + (isMirror ? "_L" : "_R"); }

void DamageZone::setupWithProp(const engine::VariantMap& row, int host, int attackerId, int, engine::Vec2 position,
                               engine::Vec2 origin, GameLayer* world, float skillDamageAdd, float buffRateAdd,
                               bool isMirror) {
    using engine::lookup;
    _gameLayer = world;
    _isMirror = isMirror;
    _hitsThisPhase = 0;
    _position = position;

    // The filter comes before buildBody(), which hands _category and _mask to the new fixture.
    collisionFilter(lookup(row, "CollisionType").asInt(), isMirror, _category, _mask);
    const std::string shape = shapeName(lookup(row, "ShapeName").asString(), isMirror);
    buildBody(world ? world->getCollisionDesc(shape) : engine::Variant::null().asMap(), position);
    if (!_body) ENGINE_WARN("hit zone: shape \"%s\" makes no body; the zone hits nothing", shape.c_str());

    _workFrame = lookup(row, "WorkFrame").asInt();
    _restFrame = lookup(row, "RestFrame").asInt();
    _workCount = lookup(row, "WorkCount").asInt();
    if (const engine::Variant* impact = engine::findValue(row, "ImpactVFX")) _impactVfx = impact->asMap();

    _working = true;
    setBodyEnabled(true);
    _workCounter = 0;
    _restCounter = 0;
    _finishedWorkPhases = 0;
    _unregistered = false;

    const engine::Variant* damageRate = engine::findValue(row, "SkillDamageRate");
    // A missing rate counts as 1, while a written 0 stays 0 and leaves only the added damage.
    _skillDamageRate = damageRate ? damageRate->asFloat() : 1.0f;
    _skillDamageAdd = skillDamageAdd;

    // Runs after the rate and _gameLayer are set: it copies the rate into the record and looks the
    // attacker up in the layer.
    readHit(lookup(row, "CombatInfo").asMap(), host, attackerId, origin, buffRateAdd);

    if (world) {
        for (const engine::Variant& entry : lookup(row, "DamageZoneWorldVFXArray").asList()) {
            const engine::VariantMap& effect = entry.asMap();
            world->generateWorldVFX(lookup(effect, "VfxDesc").asMap(), position, 0.0f,
                                    lookup(effect, "ZPosition").asInt(), isMirror);
        }
    }

    if (lookup(row, "TutorialFlagOn").asBool()) TutorialTriggers::raise(TutorialEvent::TutorialZoneSetUp);
}

void DamageZone::readHit(const engine::VariantMap& keys, int host, int attackerId, engine::Vec2 origin,
                         float buffRateAdd) {
    using engine::lookup;
    _hit.Damage = lookup(keys, "Damage").asInt();
    _hit.damageType = lookup(keys, "DamageType").asInt();
    _hit.HitSoundType = lookup(keys, "HitSoundType").asInt();
    _hit.armorFactor = _skillDamageRate;

    // Only a hit from the normal side carries the row's pause; for any other host the count is 0
    // and the frame -1.
    if (host == kNormalHost) {
        _hit.HitPauseFrameCount = lookup(keys, "HitPauseFrameCount").asInt();
        _hit.HitPauseAppearFrame = lookup(keys, "HitPauseAppearFrame").asInt();
    } else {
        _hit.HitPauseFrameCount = 0;
        _hit.HitPauseAppearFrame = -1;
    }

    // One roll for every fighter the zone will touch.
    _hit.DamageBuffID = -1;
    if (const engine::Variant* buff = engine::findValue(keys, "DamageBuffID")) {
        Brain* attacker = _gameLayer ? _gameLayer->findBrainByID(attackerId) : nullptr;
        // An attacker already gone rolls as a plain fighter would.
        const float effectRate = attacker ? attacker->getBuffedAttribute().BuffEffectRate : 1.0f;
        const float chance = lookup(keys, "DamageBuffRate").asFloat() * effectRate + buffRateAdd;
        const float roll = static_cast<float>(RandomSource::getInstance()->nextInt(100)) / 100.0f;
        // A DamageBuffRate of 0.2, an effect rate of 1.5 and buffRateAdd 0.1 make a chance of 0.4:
        // a draw of 30 names the buff, a draw of 50 leaves -1.
        if (chance >= roll) _hit.DamageBuffID = buff->asInt();
    }

    _hit.readReactions(keys, "PerfectStartFlag", "PerfectResetFlag");

    _hit.host = host;
    _hit.attackerId = attackerId;
    _hit.origin = origin;
    _hit.critical = false;
    _hit.critDamageFactor = 1.0f;
}

void DamageZone::buildBody(const engine::VariantMap& desc, engine::Vec2 position) {
    using engine::lookup;
    if (!_gameLayer) return;
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position.Set(position.x / kPixelsPerMetre, position.y / kPixelsPerMetre);
    def.angle = 0.0f;
    def.linearVelocity.SetZero();
    def.angularVelocity = 0.0f;
    def.linearDamping = 0.0f;
    def.angularDamping = 0.0f;
    def.fixedRotation = true;
    def.bullet = false;
    def.awake = true;
    def.enabled = true;
    // Box2D skips contacts in which no body is awake, so a zone that stands still must not fall
    // asleep.
    def.allowSleep = false;
    def.gravityScale = 1.0f;
    // The battle world reads its owners as nodes.
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(this));

    // A type that matches no branch, such as that of an empty description, leaves _body null.
    const std::string type = lookup(desc, "type").asString();
    if (type == "Collision_Rect") {
        // Sizes are halved here: a width of 64 is passed as 32.
        _body = _gameLayer->generateRectCollision(def, lookup(desc, "width").asFloat() / 2.0f,
                                                  lookup(desc, "height").asFloat() / 2.0f, _category, _mask, true);
    } else if (type == "Collision_Ellipse") {
        // Only the width shapes this body; a height in the description is not read.
        _body =
            _gameLayer->generateEllipseCollision(def, lookup(desc, "width").asFloat() / 2.0f, _category, _mask, true);
    } else if (type == "Collision_Polygon") {
        _body =
            _gameLayer->generatePolygonCollision(def, lookup(desc, "polygonPoints").asString(), _category, _mask, true);
    } else if (type == "Collision_Polyline") {
        _body = _gameLayer->generatePolyLineCollision(def, lookup(desc, "polylinePoints").asString(), _category, _mask,
                                                      true);
    }
}

void DamageZone::setBodyEnabled(bool on) {
    if (_body) _body->SetEnabled(on);
}

void DamageZone::resetDamageValue(int value, float critDamageFactor, bool critical) {
    // Worked out from the value passed in, not from the stored damage, so repeated calls do not
    // add up. A value of 100 with rate 1.5 and add 20 gives 170.
    _hit.Damage = toWholeNumber(static_cast<float>(value) * _skillDamageRate + _skillDamageAdd);
    _hit.critDamageFactor = critDamageFactor;
    _hit.critical = critical;
}

// With WorkFrame 3, RestFrame 2 and WorkCount 2, the third tick switches the body off, the fifth
// on and the eighth off again. The tenth starts a work phase with the body left off, and the
// thirteenth unregisters the zone.
void DamageZone::tick(float) {
    if (_unregistered) return;
    if (_working) {
        // A WorkFrame of 0 or 1 ends the phase in its first tick.
        if (_workCounter >= _workFrame - 1) {
            _hitsThisPhase = 0;
            _working = false;
            _workCounter = 0;
            _restCounter = 0;
            ++_finishedWorkPhases;
            setBodyEnabled(false);
        }
        // Also runs in the tick that ends the phase and leaves 1 behind; the switch back to work
        // sets it to 0 again.
        ++_workCounter;
    } else {
        if (_restCounter >= _restFrame - 1) {
            _hitsThisPhase = 0;
            _working = true;
            _workCounter = 0;
            _restCounter = 0;
            // Switching the body off and on again ends its contacts, so a
            // fighter still inside is hit once more.
            if (_finishedWorkPhases < _workCount) setBodyEnabled(true);
        }
        ++_restCounter;
    }
    // With WorkCount 0 the end of the first work phase already passes this test, so no rest phase
    // follows.
    if (_finishedWorkPhases > _workCount) {
        _hitsThisPhase = 0;
        _unregistered = true;
        if (_gameLayer) _gameLayer->unregisterDamageZone(this);
        setBodyEnabled(false);
    }
}

void DamageZone::handleDamage(b2Fixture* other) {
    if (!other || !_body) return;
    const b2Vec2 otherPosition = other->GetBody()->GetPosition();
    const engine::Vec2 p(otherPosition.x * kPixelsPerMetre, otherPosition.y * kPixelsPerMetre);
    const engine::Vec2 z = getDamageCenter();
    // Halfway between the two body positions: a zone at x = 100 and a body at x = 140 give 120.
    const engine::Vec2 impact((p.x + z.x) / 2.0f, (p.y + z.y) / 2.0f);

    // Comes before the fighter check, so a contact with any other body plays the effect too.
    if (!_impactVfx.empty() && _gameLayer)
        _gameLayer->generateWorldVFX(_impactVfx, impact, 0.0f, kEffectLayer, _isMirror);
    // The offset runs from the hit's origin, not from the zone's centre: a positive x means the
    // struck body lies to the right of the maker's point.
    setImpactPos(impact, engine::Vec2(p.x - _hit.origin.x, p.y - _hit.origin.y));

    if (!(other->GetFilterData().categoryBits & kFighterCombatBodies) || !_gameLayer) return;
    auto* character = dynamic_cast<Character*>(GameLayer::bodyOwner(other->GetBody()));
    Brain* target = character ? _gameLayer->findBrain(character) : nullptr;
    if (!target) return;
    ++_hitsThisPhase;
    if (_hitsThisPhase == kMultiHitCount && _gameLayer->getHudLayer())
        _gameLayer->getHudLayer()->showMultiLabel(impact);
    // The target may rewrite the record; the next contact passes it as left.
    target->receieveCombatInfo(_hit);
}

engine::Vec2 DamageZone::getDamageCenter() const {
    if (!_body) return _position;
    const b2Vec2 centre = _body->GetPosition();
    return engine::Vec2(centre.x * kPixelsPerMetre, centre.y * kPixelsPerMetre);
}

void DamageZone::setImpactPos(engine::Vec2 point, engine::Vec2 offset) {
    _hit.impactPoint = point;
    _hit.hitOffset = offset;
}

// With both pointers null the destructor returns at once and does not destroy the body a second
// time, and getDamageCenter() falls back on the set-up position.
void DamageZone::detachFromWorld() {
    _body = nullptr;
    _gameLayer = nullptr;
}
