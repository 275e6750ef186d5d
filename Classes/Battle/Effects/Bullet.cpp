/*
 * Carries a bullet from set-up through flight to its explosion or absorption and its removal from
 * the battle world. Set-up reads the description, loads the animations and builds a physics body;
 * setStartSpeed then starts the motion. From there tick drives everything: it checks the distance
 * and time limits, then runs the step of the current state. Contacts and limits both enter through
 * handleExplode, which merely switches the state, while updateExplode spawns zones, sound and
 * effects over the following ticks. The paths end in finish, which gives the bullet back to the
 * world.
 */
#include "Battle/Effects/Bullet.h"

#include <cmath>

#include "Battle/Effects/DamageZone.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/CharacterAnimation.h"
#include "Battle/Units/CollisionCategory.h"
#include "Battle/Units/WholeNumber.h"
#include "Core/RandomSource.h"
#include "Core/SoundController.h"
#include "GameModes/ChallengeManager.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/TableFileName.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Log.h"

namespace {

// Sprites are placed in pixels and bodies in metres: x 320 becomes 10.
constexpr float kPixelsPerMetre = 32.0f;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;

float chanceRoll() { return static_cast<float>(RandomSource::getInstance()->nextInt(100)) / 100.0f; }

}  // namespace

Bullet* Bullet::create() { return engine::createAndInit<Bullet>(); }

Bullet::~Bullet() {
    // The loop sound would play on without its bullet, so a handle still held is stopped here.
    // After a cleanup the body is already null and destroyBody does nothing.
    if (_moveSound != -1) SoundController::getInstance()->stopLoopSound(static_cast<unsigned>(_moveSound));
    destroyBody();
}

void Bullet::cleanup() {
    destroyBody();
    engine::Sprite::cleanup();
}

void Bullet::destroyBody() {
    if (!_body) return;
    // Cleared before DestroyBody, because Box2D ends the body's contacts during that call, and a
    // listener reading the user data then must not find a bullet that is going away.
    _body->GetUserData().pointer = 0;
    if (_gameLayer && _gameLayer->getWorld()) _gameLayer->getWorld()->DestroyBody(_body);
    _body = nullptr;
}

void Bullet::detachFromWorld() {
    // The body is dropped without DestroyBody because the world takes it along. With the layer
    // null as well, a later cleanup has nothing to touch and getOwnerBrain answers null.
    _body = nullptr;
    _gameLayer = nullptr;
}

// --- links

Brain* Bullet::getOwnerBrain() const {
    if (!_hasOwner || !_gameLayer) return nullptr;
    return _gameLayer->findBrainByID(_ownerID);
}

void Bullet::setOwnerBrain(Brain* brain) {
    // The flag tells whether there is a shooter; id 0 by itself does not mean none.
    _hasOwner = brain != nullptr;
    _ownerID = brain ? brain->getBrainID() : 0;
}

// --- set-up

void Bullet::collisionFilter(int collisionType, bool isMirror, std::uint16_t& category, std::uint16_t& mask) {
    constexpr std::uint16_t kToMirror = COLLISION_FLOOR | COLLISION_MIRROR_COMBAT;
    constexpr std::uint16_t kToNormal = COLLISION_FLOOR | COLLISION_NORMAL_COMBAT;
    switch (collisionType) {
        case 0:  // the other side
            // A normal shooter's type 0 bullet gets the to-mirror category and meets the floor and
            // mirror fighters. Type 1 swaps the sides, so the same shooter's bullet meets normal
            // fighters.
            category = isMirror ? COLLISION_BULLET_TO_NORMAL : COLLISION_BULLET_TO_MIRROR;
            mask = isMirror ? kToNormal : kToMirror;
            return;
        case 1:  // the shooter's own side
            category = isMirror ? COLLISION_BULLET_TO_MIRROR : COLLISION_BULLET_TO_NORMAL;
            mask = isMirror ? kToMirror : kToNormal;
            return;
        case 2:  // both sides
            category = COLLISION_BULLET_TO_BOTH;
            mask = COLLISION_FLOOR | COLLISION_NORMAL_COMBAT | COLLISION_MIRROR_COMBAT;
            return;
        default:
            // Box2D lets two fixtures touch when each mask holds the other's category (group index
            // aside), so zero bits meet nothing.
            category = 0;
            mask = 0;
            return;
    }
}

std::string Bullet::shapeName(const std::string& name, bool isMirror) { return name + (isMirror ? "_L" : "_R"); }

std::string Bullet::plainName(const engine::Variant& name, const char* what) {
    const std::string text = name.asString();
    if (text.empty()) return text;
    return TableFileName::checked(text, what);
}

void Bullet::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags, bool isMirror) {
    using engine::lookup;
    _isMirror = isMirror;
    // The rows are kept in the bullet, since the explosion reads them many ticks after desc was
    // passed in.
    _damageZones = lookup(desc, "DamageZone").asList();
    _explodeSfx = lookup(desc, "ExplodeSFX").asMap();
    if (const engine::Variant* moveSound = engine::findValue(desc, "MoveSFXName")) {
        const std::string sound = plainName(*moveSound, "bullet move sound");
        if (!sound.empty()) _moveSound = static_cast<int>(SoundController::getInstance()->playLoopSound(sound));
    }

    _moveDirectionFollow = lookup(desc, "MoveDirectionFollow").asBool();
    _explodeDirectionFollow = lookup(desc, "ExplodeDirectionFollow").asBool();
    _needFlipMoveX = lookup(desc, "NeedFlipMoveX").asBool();
    _needFlipMoveY = lookup(desc, "NeedFlipMoveY").asBool();
    _needFlipExplodeX = lookup(desc, "NeedFlipExplodeX").asBool();
    _bulletScale = lookup(desc, "BulletScale").asFloat();
    setScale(_bulletScale);
    // The flips negate the scale just set, so they have to follow setScale.
    if (_isMirror) {
        if (_needFlipMoveX) setScaleX(-getScaleX());
        if (_needFlipMoveY) setScaleY(-getScaleY());
    }

    const std::string moveName = plainName(lookup(desc, "MoveAnimName"), "bullet move animation");
    _moveAction = moveName.empty() ? nullptr : CharacterAnimation::create(moveName, true, kAnimationTag);
    const std::string explodeName = plainName(lookup(desc, "ExplodeAnimName"), "bullet explode animation");
    // A given MaxExplodeFrame sets the length of the explosion by itself. Otherwise the animation
    // does, at two ticks per frame: 8 frames make 16.
    if (const engine::Variant* maxExplode = engine::findValue(desc, "MaxExplodeFrame")) {
        _maxExplodeFrame = maxExplode->asInt();
        _explodeAction = explodeName.empty() ? nullptr : CharacterAnimation::create(explodeName, true, kAnimationTag);
    } else {
        _explodeAction = explodeName.empty() ? nullptr : CharacterAnimation::create(explodeName, false, kAnimationTag);
        _maxExplodeFrame = 2 * CharacterAnimation::frameCount(_explodeAction.get());
    }
    _explodeCounter = 0;
    if (const engine::Variant* absorb = engine::findValue(desc, "AbsorbAnimName")) {
        const std::string absorbName = plainName(*absorb, "bullet absorb animation");
        _absorbAction = absorbName.empty() ? nullptr : CharacterAnimation::create(absorbName, false, kAnimationTag);
        _absorbFrames = 2 * CharacterAnimation::frameCount(_absorbAction.get());
    }

    // Worked out before the body is built, because the fixtures take both values when they are
    // generated.
    collisionFilter(lookup(desc, "CollisionType").asInt(), _isMirror, _category, _mask);

    // A repeated set-up removes the earlier body first; overwriting the pointer would leave that
    // body in the world with no bullet to destroy it.
    destroyBody();
    if (const engine::Variant* bodyName = engine::findValue(desc, "BodyCollisionName")) {
        // Both offsets must be in place before getBodyPoint is called below. A forward offset of
        // 10 becomes -10 on the mirror side.
        _bodyOffsetX = lookup(desc, "BodyOffsetForward").asFloat();
        if (_isMirror) _bodyOffsetX = -_bodyOffsetX;
        _bodyOffsetY = lookup(desc, "BodyOffsetUp").asFloat();
        const std::string shape = shapeName(bodyName->asString(), _isMirror);
        const engine::VariantMap& shapeDesc =
            _gameLayer ? _gameLayer->getCollisionDesc(shape) : engine::Variant::null().asMap();
        const engine::Vec2 point = getBodyPoint();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(point.x / kPixelsPerMetre, point.y / kPixelsPerMetre);
        def.angle = 0.0f;
        def.linearDamping = 0.0f;
        def.angularDamping = 0.0f;
        // The physics step cannot turn the body, so its angle changes only through alignBody.
        def.fixedRotation = true;
        def.bullet = false;
        def.awake = true;
        def.enabled = true;
        def.allowSleep = false;
        // The battle world reads its owners as nodes.
        def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(this));
        const std::string type = lookup(shapeDesc, "type").asString();
        if (_gameLayer && type == "Collision_Rect") {
            // Half sizes are passed: a width of 64 goes in as 32.
            _body =
                _gameLayer->generateRectCollision(def, lookup(shapeDesc, "width").asFloat() / 2.0f,
                                                  lookup(shapeDesc, "height").asFloat() / 2.0f, _category, _mask, true);
        } else if (_gameLayer && type == "Collision_Ellipse") {
            // Half the width is the single size passed; the height is not read for this shape.
            _body = _gameLayer->generateEllipseCollision(def, lookup(shapeDesc, "width").asFloat() / 2.0f, _category,
                                                         _mask, true);
        } else if (_gameLayer && type == "Collision_Polygon") {
            _body = _gameLayer->generatePolygonCollision(def, lookup(shapeDesc, "polygonPoints").asString(), _category,
                                                         _mask, true);
        } else if (_gameLayer && type == "Collision_Polyline") {
            _body = _gameLayer->generatePolyLineCollision(def, lookup(shapeDesc, "polylinePoints").asString(),
                                                          _category, _mask, true);
        }
        if (_body) {
            _body->SetGravityScale(lookup(desc, "GravityScale").asFloat());
        } else {
            ENGINE_WARN("bullet: shape \"%s\" makes no body; the bullet explodes where it starts", shape.c_str());
        }
    } else {
        ENGINE_WARN("bullet: no \"BodyCollisionName\"; the bullet explodes where it starts");
    }

    _host = host;
    _attackerId = attackerId;
    _state = STATE_IDLE;
    _finished = false;
    // Negative means no damage from the shooter, and setupDamageZone then leaves the zone alone.
    // Because it is reset here, setupBrainDamage has to come after this set-up.
    _damage = -1.0f;
    // The sprite must already stand at its start; moved afterwards, the jump would count as flown
    // distance in the first tick.
    _lastPosition = getPosition();
    _movedDistance = 0.0f;
    const engine::Variant* maxDistance = engine::findValue(desc, "MaxMoveDistance");
    // The default applies only when the key is absent. A present 0 is kept and explodes the bullet
    // in its first tick, as 0 >= 0.
    _maxMoveDistance = maxDistance ? static_cast<float>(maxDistance->asInt()) : kDefaultMaxMoveDistance;
    _moveFrames = 0.0f;
    const engine::Variant* maxFrame = engine::findValue(desc, "MaxMoveFrame");
    _maxMoveFrame = maxFrame ? static_cast<float>(maxFrame->asInt()) : kDefaultMaxMoveFrame;
    _explodeVfx = lookup(desc, "ExplodeWorldVfxDescArray").asList();
    _leaderFlags = leaderFlags;
    _checkBulletExplode = lookup(desc, "CheckBulletExplode").asBool();
}

void Bullet::setupBrainDamage(float damage, float critRate, float critDamage) {
    _damage = damage;
    _critRate = critRate;
    _critDamage = critDamage;
}

// --- flight

void Bullet::setBodyVelocity(const b2Vec2& velocity) {
    if (!_body || _body->GetType() == b2_staticBody) return;
    _body->SetLinearVelocity(velocity);
    if (velocity.x != 0.0f || velocity.y != 0.0f) _body->SetAwake(true);
}

void Bullet::alignBody(bool followFlight) {
    if (!_body) return;
    // SetTransform takes radians. Keeping the body's own position makes this a pure turn, and 0
    // also undoes an earlier alignment.
    const float angle = followFlight ? computeCurrentSpeedAngle() * kDegreesToRadians : 0.0f;
    _body->SetTransform(_body->GetPosition(), angle);
}

void Bullet::playAnimation(engine::Action* action) {
    // The three animations share one tag, so starting one ends another. A null action still stops
    // the running animation.
    stopActionByTag(kAnimationTag);
    if (action) runAction(action);
}

void Bullet::setStartSpeed(b2Vec2& speed) {
    _speed = speed;
    _state = STATE_MOVING;
    playAnimation(_moveAction.get());
    setBodyVelocity(_speed);
    alignBody(_moveDirectionFollow);
}

void Bullet::tick(float) {
    if (_finished) return;
    const engine::Vec2 position = getPosition();
    // Adds up the path, not the straight distance from the start: at 20 px a tick, 150 such moves
    // reach the default 3000.
    _movedDistance += position.distance(_lastPosition);
    // An exploding bullet must pass this check. It stays beyond the limit, so returning here each
    // tick would keep updateExplode from running and the explosion would never end.
    if (_movedDistance >= _maxMoveDistance && _state != STATE_EXPLODING) {
        handleExplode(nullptr);
        return;
    }
    _lastPosition = position;
    _moveFrames += 1.0f;
    if (_moveFrames >= _maxMoveFrame) {
        // The time limit also stays exceeded once reached, so an explosion in progress is stepped
        // here, as the switch below is no longer reached.
        if (_state == STATE_EXPLODING) {
            updateExplode();
        } else {
            handleExplode(nullptr);
        }
        return;
    }
    switch (_state) {
        case STATE_MOVING:
            // Without a body nothing would ever stop it: it explodes where it
            // stands, as a plain bullet whatever its kind.
            if (!_body) {
                Bullet::handleExplode(nullptr);
                return;
            }
            updateMove();
            break;
        case STATE_EXPLODING:
            updateExplode();
            break;
        case STATE_ABSORBED:
            // Counts from 0: a 5-frame animation gives 10, so ten ticks count up and the eleventh
            // finishes the bullet.
            if (_absorbCounter >= _absorbFrames) {
                finish();
            } else {
                ++_absorbCounter;
            }
            break;
        // An idle bullet adds to its distance and frame counts but does nothing else until
        // setStartSpeed.
        default:
            break;
    }
}

void Bullet::updateMove() {
    // Set again on every moving tick, so what the physics step adds, such as gravity, does not
    // build up from tick to tick.
    setBodyVelocity(_speed);
    alignBody(_moveDirectionFollow);
}

float Bullet::computeCurrentSpeedAngle() {
    const float length = _speed.Length();
    if (length <= 0.0f) return 0.0f;
    const b2Vec2 d(_speed.x / length, _speed.y / length);
    // Measured from straight up, then shifted by 90. Up and right at 45 degrees: acos gives 45,
    // the right side turns it into 315, and the result is 405, the same direction as 45. The clamp
    // keeps a rounding error just above 1 from making acos return NaN.
    float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.y))) * kRadiansToDegrees;
    if (d.x > 0.0f) angle = 360.0f - angle;
    return angle + 90.0f;
}

engine::Vec2 Bullet::computeDirOffset(float forward, float up) {
    if (forward == 0.0f && up == 0.0f) return engine::Vec2(0.0f, 0.0f);
    const float length = _speed.Length();
    // A standing bullet has no direction, so forward falls back to the side it faces.
    if (length <= 0.0f) return engine::Vec2(_isMirror ? -forward : forward, up);
    const engine::Vec2 d(_speed.x / length, _speed.y / length);
    // For level flight both forms point up: forward 10 and up 5 give (10, 5) flying right, and
    // (-10, 5) for a mirrored bullet flying left.
    const engine::Vec2 side = _isMirror ? engine::Vec2(d.y, -d.x) : engine::Vec2(d.y, d.x);
    return engine::Vec2(d.x * forward + side.x * up, d.y * forward + side.y * up);
}

engine::Vec2 Bullet::getBodyPoint() { return getPosition() + engine::Vec2(_bodyOffsetX, _bodyOffsetY); }

// --- explosion

void Bullet::handleExplode(b2Fixture*) {
    // Several contacts and a limit can all report the same bullet; the first one starts the
    // explosion, and later ones must not restart its animation. An absorbed bullet is let through.
    if (_finished || _state == STATE_EXPLODING) return;
    if (_body) {
        setBodyVelocity(b2Vec2(0.0f, 0.0f));
        // With the speed and gravity both at zero the body stays where it burst, which is where
        // the zones are measured from.
        _body->SetGravityScale(0.0f);
        if (!_explodeDirectionFollow) alignBody(false);
    }
    playAnimation(_explodeAction.get());
    // Drops the flips made for the flight, so the explosion gets just its own x flip.
    setScale(_bulletScale);
    if (_isMirror && _needFlipExplodeX) setScaleX(-getScaleX());
    _state = STATE_EXPLODING;
    if (_moveSound != -1) {
        SoundController::getInstance()->stopLoopSound(static_cast<unsigned>(_moveSound));
        // Forgetting the handle keeps the destructor, pause and resume from using a loop that has
        // been stopped.
        _moveSound = -1;
    }
    TutorialTriggers::raise(TutorialEvent::BulletExplodes);
}

void Bullet::readExplodeFrames() {
    using engine::lookup;
    // Both frame lists keep the order and length of their tables, because updateExplode passes the
    // position found here as the index into the table.
    _explodeZoneFrames.clear();
    for (const engine::Variant& zone : _damageZones)
        _explodeZoneFrames.push_back(lookup(zone.asMap(), "AppearFrame").asInt());
    _explodeVfxFrames.clear();
    for (const engine::Variant& effect : _explodeVfx)
        _explodeVfxFrames.push_back(lookup(effect.asMap(), "AppearFrame").asInt());
    _explodeSfxFrame = lookup(_explodeSfx, "AppearFrame").asInt();
}

void Bullet::updateExplode() {
    using engine::lookup;
    // Only a set-up fills the tables, and it starts the count again: the
    // first step of an explosion reads their frames for the rest of it.
    if (_explodeCounter == 0) readExplodeFrames();
    updateExplodeDamageZone();
    // Without an explosion sound the map is empty, and the frame read from it must not count as
    // due.
    if (!_explodeSfx.empty() && _explodeSfxFrame == _explodeCounter) {
        const std::string sound = plainName(lookup(_explodeSfx, "SfxName"), "bullet explode sound");
        if (!sound.empty()) SoundController::getInstance()->playSound(sound);
    }
    for (std::size_t i = 0; i < _explodeVfxFrames.size(); ++i) {
        if (_explodeVfxFrames[i] == _explodeCounter) doExplodeVfx(static_cast<int>(i));
    }
    // The step at the limit still spawns: with a limit of 16, steps 0 to 16 run over 17 ticks, and
    // an entry set for frame 17 never appears.
    if (_explodeCounter >= _maxExplodeFrame) {
        if (_checkBulletExplode) {
            // Reported before finish, while the bullet is still registered; the owner may be gone
            // by now.
            if (Brain* owner = getOwnerBrain()) owner->bulletExplodeEnd();
        }
        finish();
    } else {
        ++_explodeCounter;
    }
}

void Bullet::updateExplodeDamageZone() {
    for (std::size_t i = 0; i < _explodeZoneFrames.size(); ++i) {
        if (_explodeZoneFrames[i] == _explodeCounter) doExplodeDamageZone(static_cast<int>(i));
    }
}

void Bullet::doExplodeDamageZone(int index) {
    // The indexes from updateExplodeDamageZone fit the table; the check is for other callers of
    // this public method.
    if (index < 0 || static_cast<std::size_t>(index) >= _damageZones.size()) {
        ENGINE_WARN("bullet: zone %d outside its %zu explosion zones", index, _damageZones.size());
        return;
    }
    spawnZone(_damageZones[static_cast<std::size_t>(index)].asMap());
}

void Bullet::spawnZone(const engine::VariantMap& row) {
    using engine::lookup;
    const engine::Vec2 origin = getBodyPoint();
    // The zone receives both points: origin is the body point, and position adds the row's offsets
    // turned along the flight.
    const engine::Vec2 position =
        origin + computeDirOffset(lookup(row, "OffsetForward").asFloat(), lookup(row, "OffsetUp").asFloat());
    if (!_explodeDirectionFollow) alignBody(false);
    // Skill numbers are read when the zone spawns, not when the shot is fired, so they follow the
    // shooter's level at that moment. A row without the key adds 0.
    const float skillAdd = row.count("SkillDamageAdd") ? ownerSkillNumber(lookup(row, "SkillDamageAdd").asMap()) : 0.0f;
    const float buffAdd = row.count("BuffRateAdd") ? ownerSkillNumber(lookup(row, "BuffRateAdd").asMap()) : 0.0f;
    DamageZone* zone = DamageZone::create();
    if (!zone) return;
    // The set-up works on a copy, so the row kept in the bullet stays as it was.
    engine::VariantMap copy = row;
    zone->setupWithProp(copy, _host, _attackerId, _leaderFlags, position, origin, _gameLayer, skillAdd, buffAdd,
                        _isMirror);
    // Runs after the zone's own set-up, whose damage it replaces, and before the world receives
    // the zone.
    setupDamageZone(zone);
    if (_gameLayer) _gameLayer->registerDamageZone(zone);
}

float Bullet::ownerSkillNumber(const engine::VariantMap& curve) const {
    Brain* owner = getOwnerBrain();
    if (!owner) return 0.0f;
    return PlayerManager::getInstance()->getAnimalSkillNumber(
        owner->getAnimalID(), engine::lookup(curve, "CurveID").asInt(),
        owner->getSkillLevel(engine::lookup(curve, "SkillSlot").asInt()));
}

bool Bullet::rollCritical() const {
    const float roll = chanceRoll();
    const bool inRage = _gameLayer && _gameLayer->isInRage(_isMirror);
    // A CritRate of 0.25 beats a roll of 0.24 but not one of 0.25. Rage makes up for a failed
    // roll, while a running challenge overrules both.
    return (_critRate > roll || inRage) && !ChallengeManager::getInstance()->getIsRuningChallenge();
}

void Bullet::setupDamageZone(DamageZone* zone) {
    // Returning before the roll means a bullet without shooter damage draws no random number.
    // Damage 0 is valid and goes on.
    if (!zone || _damage < 0.0f) return;
    const bool critical = rollCritical();
    int value = toWholeNumber(_damage);
    // The damage is made whole before it is multiplied and again after: 100 with a CritDamage of
    // 1.5 becomes 150. The roll is made per zone, so zones of one explosion can differ.
    if (critical) value = toWholeNumber(_critDamage * static_cast<float>(value));
    zone->resetDamageValue(value, _critDamage, critical);
}

void Bullet::doExplodeVfx(int index) {
    using engine::lookup;
    if (index < 0 || static_cast<std::size_t>(index) >= _explodeVfx.size()) {
        ENGINE_WARN("bullet: effect %d outside its %zu explosion effects", index, _explodeVfx.size());
        return;
    }
    const engine::VariantMap& entry = _explodeVfx[static_cast<std::size_t>(index)].asMap();
    // Effects appear at the sprite position, unlike zones, which start from the body point.
    if (_gameLayer)
        _gameLayer->generateWorldVFX(lookup(entry, "VfxDesc").asMap(), getPosition(), 0.0f,
                                     lookup(entry, "ZPosition").asInt(), _isMirror);
}

// --- absorbed state and the end

void Bullet::handleAbsob() {
    // An exploding bullet can still be absorbed; it then leaves the explosion steps, so zones not
    // yet due do not spawn while it stays absorbed.
    if (_finished || _state == STATE_ABSORBED) return;
    setBodyVelocity(b2Vec2(0.0f, 0.0f));
    playAnimation(_absorbAction.get());
    _state = STATE_ABSORBED;
}

void Bullet::finish() {
    if (_finished) return;
    // Set first, so that a call coming back in during the steps below returns at once.
    _finished = true;
    _state = STATE_IDLE;
    if (_body) _body->SetEnabled(false);
    // Kept last because the world gives up its hold on the bullet here; callers likewise touch no
    // member after finish.
    if (_gameLayer) _gameLayer->unregisterBullet(this);
}

// --- sounds

void Bullet::pauseMoveSound() {
    // Pausing keeps the handle, so the same loop can be resumed; -1 means there is none.
    if (_moveSound != -1) SoundController::getInstance()->pauseLoopSound(static_cast<unsigned>(_moveSound));
}

void Bullet::resumeMoveSound() {
    if (_moveSound != -1) SoundController::getInstance()->resumeLoopSound(static_cast<unsigned>(_moveSound));
}
