/*
 * Ties a fighter sprite to two Box2D bodies and converts between sprite pixels and world metres.
 * The layer and the sprite's position have to be set before setupWithProp, because setupBody
 * builds both bodies in the layer's world from that position. Afterwards the movement calls act on
 * the physics body, and syncCombatBody carries the sensor after it. The colour flashes all write
 * the sprite's one colour and end by setting it to white.
 */
#include "Battle/Units/Character.h"

#include <cmath>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Log.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/TintTo.h"

using engine::VariantMap;
using engine::Vec2;

namespace {

const engine::Color3B kRed(255, 0, 0);

// The point (320, 64) in pixels becomes (10, 2) in metres.
b2Vec2 toMetres(const Vec2& point) {
    return b2Vec2(point.x / Character::kPixelsPerMetre, point.y / Character::kPixelsPerMetre);
}

// The four tints run in turn without end, so 0.2 s each makes a cycle of 0.8 s. The tag is what
// the stop methods use to find the loop.
engine::Action* tintLoop(float seconds, const engine::Color3B (&colors)[4], int tag) {
    auto* loop = engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(seconds, colors[0]), engine::TintTo::create(seconds, colors[1]),
        engine::TintTo::create(seconds, colors[2]), engine::TintTo::create(seconds, colors[3])));
    if (loop) loop->setTag(tag);
    return loop;
}

}  // namespace

Character* Character::create() { return engine::createAndInit<Character>(); }

Character::Character() = default;

// Covers a sprite destroyed without cleanup; after cleanup both pointers are null and nothing
// happens. A virtual call from a destructor would not reach a subclass's override, so a subclass
// with more bodies has to destroy them in its own destructor.
Character::~Character() {
    destroyBody(_body);
    destroyBody(_combatBody);
}

void Character::cleanup() {
    CharacterBase::cleanup();
    destroyBodies();
}

void Character::destroyBodies() {
    destroyBody(_body);
    destroyBody(_combatBody);
}

void Character::destroyBody(b2Body*& body) {
    if (!body) return;
    // Cleared before the destruction, because DestroyBody ends the body's contacts and the contact
    // listener hears of it; it must not find this sprite as the owner then.
    body->GetUserData().pointer = 0;
    if (_gameLayer && _gameLayer->getWorld()) _gameLayer->getWorld()->DestroyBody(body);
    body = nullptr;
}

void Character::setupWithProp(const VariantMap& row, int host, bool isMirror, int spawnIndex) {
    CharacterBase::setupWithProp(row, host, isMirror, spawnIndex);
    _characterHost = host;
    if (engine::Action* spawn = getStateAnimation(CharacterAnimation::kSpawn)) {
        _spawnSequence =
            engine::Sequence::create(dynamic_cast<engine::FiniteTimeAction*>(spawn), engine::CallFunc::create([this] {
                                         // The brain is read when the call-back runs, not when the
                                         // sequence is built, so one set after the set-up is still
                                         // told.
                                         if (_brain) _brain->spawnEnd();
                                     }));
        // This is the tag of the state animations: a state switch that stops it also cuts the
        // spawn sequence short, and spawnEnd is then not called.
        if (_spawnSequence) _spawnSequence->setTag(CharacterAnimation::kFighterTag);
    }
    setupBody(row, isMirror);
}

// Serves both bodies. Fixed rotation keeps contacts from tipping the fighter over. The owner is
// cast to Node before it becomes an integer, since it may only be read back as the type it was
// stored from.
b2BodyDef Character::bodyDefinition(const Vec2& point, bool allowSleep) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toMetres(point);
    def.angle = 0.0f;
    def.fixedRotation = true;
    def.bullet = false;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1.0f;
    def.allowSleep = allowSleep;
    // The battle layer reads its owners as nodes.
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(this));
    return def;
}

// Descriptions hold full sizes while the shape makers get halves: a rectangle of 40 by 60 is
// passed as 20 and 30. For an ellipse only the width is read.
b2Body* Character::buildBody(const VariantMap& desc, const b2BodyDef& def, uint16 category, uint16 mask, bool sensor) {
    if (!_gameLayer) {
        ENGINE_WARN("Character: no battle layer; no body made");
        return nullptr;
    }
    const std::string type = lookup(desc, "type").asString();
    if (type == "Collision_Rect")
        return _gameLayer->generateRectCollision(def, lookup(desc, "width").asFloat() / 2,
                                                 lookup(desc, "height").asFloat() / 2, category, mask, sensor);
    if (type == "Collision_Ellipse")
        return _gameLayer->generateEllipseCollision(def, lookup(desc, "width").asFloat() / 2, category, mask, sensor);
    if (type == "Collision_Polygon")
        return _gameLayer->generatePolygonCollision(def, lookup(desc, "polygonPoints").asString(), category, mask,
                                                    sensor);
    if (type == "Collision_Polyline")
        return _gameLayer->generatePolyLineCollision(def, lookup(desc, "polylinePoints").asString(), category, mask,
                                                     sensor);
    ENGINE_WARN("Character: shape \"%s\" of type \"%s\" makes no body", lookup(desc, "name").asString().c_str(),
                type.c_str());
    return nullptr;
}

float Character::offsetFromRow(const VariantMap& row, const char* key, float scale) {
    const float offset = lookup(row, key).asFloat() * scale;
    // Not-a-number compares false and so falls through to the warning together with the oversized
    // values. The scale is already applied: 1500 at scale 1.5 gives 2250 and is read as 0, while
    // exactly 2048 passes.
    if (std::fabs(offset) <= kLargestOffset) return offset;
    ENGINE_WARN("fighter set-up: %s of %g px is beyond %g px; read as 0", key, offset, kLargestOffset);
    return 0.0f;
}

void Character::setupBody(const VariantMap& row, bool isMirror) {
    const float scale = getScale();
    std::string bodyName = lookup(row, "BodyCollisionName").asString();
    // The offsets must be stored before the sprite is shifted below, since getBodyOffset reads
    // them. A sprite placed at (100, 200) with the offset (10, 30) moves to (90, 170), and
    // getBodyPoint then gives (100, 200).
    _bodyOffsetX = offsetFromRow(row, "BodyOffsetForward", scale);
    _bodyOffsetY = offsetFromRow(row, "BodyOffsetUp", scale);
    // Forward is positive x on the normal side and negative x on the mirror side; up is the same
    // for both.
    if (isMirror) _bodyOffsetX = -_bodyOffsetX;
    bodyName += isMirror ? "_R" : "_L";
    // The body centre lands where the sprite was placed.
    setPosition(getPosition() - getBodyOffset());

    const uint16 bodyCategory = isMirror ? kBodyCategoryMirror : kBodyCategoryNormal;
    const uint16 combatCategory = isMirror ? kCombatCategoryMirror : kCombatCategoryNormal;
    const uint16 combatMask = isMirror ? kCombatMaskMirror : kCombatMaskNormal;

    if (_gameLayer) {
        b2BodyDef def = bodyDefinition(getBodyPoint(), false);
        _body = buildBody(_gameLayer->getCollisionDesc(bodyName), def, bodyCategory, kBodyMask, false);
    }

    std::string combatName = lookup(row, "CombatCollisionName").asString();
    _combatOffsetX = offsetFromRow(row, "CombatOffsetForward", scale);
    _combatOffsetY = offsetFromRow(row, "CombatOffsetUp", scale);
    if (isMirror) _combatOffsetX = -_combatOffsetX;
    combatName += isMirror ? "_R" : "_L";
    if (_gameLayer) {
        // The point comes from the sprite's shifted position, so this must stay after the shift.
        // The body is built as a sensor: it reports touches but pushes nothing.
        b2BodyDef def = bodyDefinition(getCombatBodyPoint(), true);
        _combatBody = buildBody(_gameLayer->getCollisionDesc(combatName), def, combatCategory, combatMask, true);
    }
}

// Without gravity the body no longer gains speed, but it keeps the velocity it has until something
// changes it.
void Character::setTeleportGravityScale() {
    if (_body) _body->SetGravityScale(0.0f);
}

void Character::setFreezeGravityScale() {
    if (_body) _body->SetGravityScale(0.0f);
}

void Character::setNormalGravityScale() {
    if (_body) _body->SetGravityScale(1.0f);
}

// The sprite holds the sequence itself, so stopping the action does not free it and the same one
// can run again.
void Character::playSpawnAnim() {
    stopActionByTag(CharacterAnimation::kFighterTag);
    if (_spawnSequence) runAction(_spawnSequence.get());
    forEachPart(&CharacterPart::playSpawnAnim);
}

void Character::resetCharacter() {
    if (_body) _body->SetEnabled(true);
    if (_combatBody) _combatBody->SetEnabled(true);
}

// A disabled body keeps its place and velocity, so after resetCharacter it moves on as before
// unless a new velocity is set.
void Character::stopCharacter() {
    if (_body) _body->SetEnabled(false);
    if (_combatBody) _combatBody->SetEnabled(false);
}

void Character::stopCombatCharacter() {
    if (_combatBody) _combatBody->SetEnabled(false);
}

void Character::syncCombatBody() {
    if (!_body || !_combatBody) return;
    // Taking the body offset away gives the sprite's place, and adding the combat offset gives the
    // sensor's. With the body at height 5 m and offsets of 32 and 64 pixels, that is 5 - 1 + 2 = 6
    // m. The sensor has gravity of its own and no floor to hold it, so without this it would fall
    // away from the fighter.
    const b2Vec2 place = _body->GetPosition() - toMetres(getBodyOffset()) + toMetres(getCombatOffset());
    _combatBody->SetTransform(place, _body->GetAngle());
}

// Replaces both components: a y of 0 also halts a rise or fall at that moment. Use setMoveX to
// leave it alone.
void Character::setMove(const b2Vec2& velocity) {
    if (!_body || _body->GetType() == b2_staticBody) return;
    _body->SetLinearVelocity(velocity);
}

void Character::setMoveX(float velocityX) {
    if (!_body) return;
    setMove(b2Vec2(velocityX, _body->GetLinearVelocity().y));
}

void Character::applyForce(b2Vec2& force) {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    _body->ApplyForceToCenter(force, true);
}

b2Vec2 Character::getCurrentVelocity() { return _body ? _body->GetLinearVelocity() : b2Vec2(0.0f, 0.0f); }

// Moves the physics body only. Its velocity stays, and the sensor follows at the next
// syncCombatBody.
void Character::setBodyPos(const Vec2& point) {
    if (!_body) return;
    _body->SetTransform(toMetres(point + getBodyOffset()), _body->GetAngle());
}

Vec2 Character::getBodyPoint() { return getPosition() + getBodyOffset(); }

Vec2 Character::getBodyOffset() { return Vec2(_bodyOffsetX, _bodyOffsetY); }

Vec2 Character::getCombatBodyPoint() { return getPosition() + getCombatOffset(); }

// A hit during a running flash starts the count again and so lengthens the red.
void Character::playHitFlash() {
    setColor(kRed);
    _hitFlashOn = true;
    _hitFlashCount = 0;
}

void Character::tick(float) {
    if (!_hitFlashOn) return;
    // The count before the increment is compared: two ticks read 0 and 1 and stay red, the third
    // reads 2 and restores white.
    if (_hitFlashCount++ >= 2) {
        setColor(engine::Color3B::white());
        _hitFlashOn = false;
    }
}

void Character::playRageFlash() {
    // Without this guard a repeated call would run the held loop while it is already running.
    if (_rageFlashOn) return;
    _rageFlashOn = true;
    if (!_rageFlash) {
        static const engine::Color3B kColors[4] = {{190, 65, 65}, {255, 255, 255}, {250, 110, 65}, {255, 255, 255}};
        _rageFlash = tintLoop(0.2f, kColors, kRageFlashTag);
    }
    if (_rageFlash) runAction(_rageFlash.get());
}

void Character::stopRageFlash() {
    if (!_rageFlashOn) return;
    _rageFlashOn = false;
    stopActionByTag(kRageFlashTag);
    // Stopping a tint leaves the colour wherever it had got to, so white has to be set by hand.
    setColor(engine::Color3B::white());
}

void Character::playPerfectFlash() {
    if (_perfectEffectOn) return;
    _perfectEffectOn = true;
    if (!_perfectFlash) {
        static const engine::Color3B kColors[4] = {{250, 0, 0}, {255, 255, 255}, {250, 0, 65}, {255, 255, 255}};
        _perfectFlash = tintLoop(0.1f, kColors, kPerfectFlashTag);
    }
    if (_perfectFlash) runAction(_perfectFlash.get());
    // The loop takes 0.1 s to reach its first red, while here full red shows at once. The guard at
    // the top keeps the event from being raised again while the flag is set.
    if (TutorialManager::getInstance()->getIsTutorialRunning()) {
        setColor(kRed);
        TutorialTriggers::raise(TutorialEvent::PerfectFlash);
    }
}

void Character::stopPerfectFlash() {
    if (!_perfectEffectOn) return;
    _perfectEffectOn = false;
    stopActionByTag(kPerfectFlashTag);
    setColor(engine::Color3B::white());
}
