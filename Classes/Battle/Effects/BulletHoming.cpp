/*
 * Steers an arched bullet by adding a pull towards its target to the body's velocity. tick
 * switches homing on once and off for good when a set target is gone; updateMove steers while it
 * is on. The target is looked up by ID on each use, so no pointer to a fighter that has left is
 * kept.
 */
#include "Battle/Effects/BulletHoming.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"

namespace {

constexpr float kShortest = 1.1920929e-7f;

}  // namespace

BulletHoming* BulletHoming::create() { return engine::createAndInit<BulletHoming>(); }

void BulletHoming::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                 bool isMirror) {
    using engine::lookup;
    BulletArch::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    _homingForce = lookup(desc, "HomingForce").asFloat();
    _homingMaxSpeed = lookup(desc, "HomingMaxSpeed").asFloat();
    _homingAppearFrame = lookup(desc, "HomingAppearFrame").asInt();
    _homingOn = false;
    _homingStarted = false;
}

void BulletHoming::setTargetBrain(Brain* target) {
    _hasTarget = target != nullptr;
    _targetID = target ? target->getBrainID() : 0;
}

Brain* BulletHoming::targetBrain() const {
    if (!_hasTarget || !_gameLayer) return nullptr;
    return _gameLayer->findBrainByID(_targetID);
}

void BulletHoming::tick(float dt) {
    // _homingStarted is never cleared during flight, so homing that was switched off cannot start
    // again.
    if (!_finished && _state == STATE_MOVING && _moveFrames >= static_cast<float>(_homingAppearFrame) && !_homingOn &&
        !_homingStarted) {
        _homingOn = true;
        _homingStarted = true;
    }
    if (_homingOn && _homingStarted && _hasTarget) {
        Brain* target = targetBrain();
        if (!target || !target->getIsAlive()) _homingOn = false;
    }
    Bullet::tick(dt);
}

void BulletHoming::updateMove() {
    // Runs before steering, so _speed holds the velocity from before this call's pull.
    BulletArch::updateMove();
    if (!_homingOn || !_body) return;
    Brain* target = targetBrain();
    if (!target || !target->getIsAlive() || !target->getCharacter()) return;
    const engine::Vec2 towards = target->getCharacter()->getBodyPoint() - getBodyPoint();
    b2Vec2 d(towards.x, towards.y);
    if (d.Length() >= kShortest) d.Normalize();
    // Velocity (6, 0), force 2 and a target straight above give (6, 2), length about 6.32; a cap
    // of 5 scales that to about (4.74, 1.58), keeping the direction.
    b2Vec2 v = _homingForce * d + _body->GetLinearVelocity();
    if (v.Length() > _homingMaxSpeed) {
        v.Normalize();
        v *= _homingMaxSpeed;
    }
    _body->SetLinearVelocity(v);
}
