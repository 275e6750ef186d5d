/*
 * Runs a bullet through out, stay and back phases, one switch branch per updateMove call, so a
 * phase change takes effect on the next call. Setup measures the out distance from the current
 * position and the owner, so both must be set before it.
 */
#include "Battle/Effects/BulletBoomerang.h"

#include <cmath>

#include "Battle/Units/BrainBoomerang.h"
#include "engine/base/Log.h"

BulletBoomerang* BulletBoomerang::create() { return engine::createAndInit<BulletBoomerang>(); }

void BulletBoomerang::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                    bool isMirror) {
    BulletMoveDamage::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    _stayFrame = engine::lookup(desc, "StayFrame").asInt();
    _stayCounter = 0;
    _startPoint = getPosition();
    auto* thrower = dynamic_cast<BrainBoomerang*>(getOwnerBrain());
    if (!thrower) ENGINE_WARN("boomerang: the shooter is no boomerang thrower; it stays where it starts");
    // Unsigned: start x 400 and stay x 100 give 300. Without a thrower it is 0, so the first move
    // call already starts the stay.
    _outDistance = thrower ? std::fabs(_startPoint.x - thrower->getStayPosX()) : 0.0f;
    _phase = PHASE_OUT;
}

void BulletBoomerang::updateMove() {
    switch (_phase) {
        case PHASE_OUT:
            Bullet::updateMove();
            if (_movedDistance >= _outDistance) startStay();
            break;
        case PHASE_STAY:
            ++_stayCounter;
            if (_stayCounter >= _stayFrame) startBack();
            break;
        case PHASE_BACK: {
            Bullet::updateMove();
            const float x = getPositionX();
            // A mirrored bullet returns towards larger x, so the comparison turns round with it.
            if (_isMirror ? x >= _startPoint.x : x <= _startPoint.x) Bullet::handleExplode(nullptr);
            break;
        }
        default:
            break;
    }
}

void BulletBoomerang::startStay() {
    _phase = PHASE_STAY;
    _speed.x = -_speed.x;
    if (_body) {
        // The reversed speed stays in _speed while the body itself is halted.
        _body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        _body->SetGravityScale(0.0f);
    }
}

void BulletBoomerang::startBack() { _phase = PHASE_BACK; }

void BulletBoomerang::handleExplode(b2Fixture* other) {
    if (!other) Bullet::handleExplode(nullptr);
}
