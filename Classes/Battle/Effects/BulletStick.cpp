/*
 * Two overrides share one flag: handleExplode() answers the first contact with a fighter's combat
 * body by storing that fighter's BrainID instead of exploding, and updateMove() then replaces the
 * base flight by placing the body on the fighter in each call. The fighter is looked up by ID
 * every time, so one that has left ends the bullet and no stale pointer is followed.
 */
#include "Battle/Effects/BulletStick.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"

namespace {

constexpr float kPixelsPerMetre = 32.0f;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr std::uint16_t kFighterCombatBodies = COLLISION_NORMAL_COMBAT | COLLISION_MIRROR_COMBAT;

}  // namespace

BulletStick* BulletStick::create() { return engine::createAndInit<BulletStick>(); }

void BulletStick::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                bool isMirror) {
    Bullet::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    _stuck = false;
    _stuckID = 0;
    _stickOffset =
        engine::Vec2(engine::lookup(desc, "StickOffsetX").asFloat(), engine::lookup(desc, "StickOffsetY").asFloat());
}

void BulletStick::handleExplode(b2Fixture* other) {
    if (_finished || _state == STATE_EXPLODING) return;
    const std::uint16_t category = other ? other->GetFilterData().categoryBits : 0;
    // A call without a fixture also ends here, stuck or not. The base gets null, so no fixture is
    // handed on.
    if (!other || (category & COLLISION_FLOOR)) {
        Bullet::handleExplode(nullptr);
        return;
    }
    // Testing _stuck keeps a later contact from moving the bullet to a second fighter.
    if (!(category & kFighterCombatBodies) || _stuck || !_gameLayer) return;
    auto* character = dynamic_cast<Character*>(GameLayer::bodyOwner(other->GetBody()));
    if (Brain* fighter = character ? _gameLayer->findBrain(character) : nullptr) {
        _stuck = true;
        _stuckID = fighter->getBrainID();
    }
}

void BulletStick::updateMove() {
    if (!_stuck) {
        Bullet::updateMove();
        return;
    }
    Brain* fighter = _gameLayer ? _gameLayer->findBrainByID(_stuckID) : nullptr;
    Character* character = fighter ? fighter->getCharacter() : nullptr;
    if (!character) {
        // Nothing left to ride on.
        Bullet::handleExplode(nullptr);
        return;
    }
    if (!_body) return;
    const engine::Vec2 point = character->getBodyPoint() + _stickOffset;
    // Box2D wants metres and radians: a point at x = 320 pixels becomes 10 metres.
    _body->SetTransform(b2Vec2(point.x / kPixelsPerMetre, point.y / kPixelsPerMetre),
                        computeCurrentSpeedAngle() * kDegreesToRadians);
    // Moving with the fighter keeps it on that point through the step.
    _body->SetLinearVelocity(character->getCurrentVelocity());
}
