/*
 * Runs the teleporter's attack as three phases inside the one attack state, timed by its own
 * counters. startAttackState begins the vanishing, tick counts the current phase after the base
 * step, and decide follows each vanishing and each strike with another strike or the way back. A
 * reaction taken in Brain::tick leaves the phase as it was; the next startAttackState resets it.
 */
#include "Battle/Units/BrainTeleport.h"

#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/CharacterTeleport.h"
#include "engine/base/Log.h"

BrainTeleport* BrainTeleport::create() { return engine::createAndInit<BrainTeleport>(); }

void BrainTeleport::setupWithProp(const engine::VariantMap& row) {
    Brain::setupWithProp(row);
    _maxTeleportAttackTime = engine::lookup(row, "MaxTeleportAttackTime").asInt();
    _teleportAttackCount = 0;
}

// Six animation frames give 12 steps; 0 gives 1, with a warning.
int BrainTeleport::teleportFrames(int animationFrames) const {
    const int frames = 2 * animationFrames;
    if (frames >= 1) return frames;
    ENGINE_WARN("teleporter %d: a teleport without animation frames lasts one frame", _animalID);
    return 1;
}

void BrainTeleport::startAttackState() {
    upToActionZ();
    hideHealth();
    _origin = _character ? _character->getBodyPoint() : engine::Vec2();
    auto* teleporter = dynamic_cast<CharacterTeleport*>(_character);
    _teleportDuration = teleportFrames(teleporter ? teleporter->getTeleportAnimFrameCount() : 0);
    changeStateVfx("Attack");
    _currentBrainState = BRAIN_STATE_ATTACK;
    // A rage attack does not use up the trigger.
    if (_currentSkill != _rageSkillID) {
        if (BehaviourTrigger* trigger = getBehaviourTrigger()) trigger->setTriggerUsed();
    }
    if (teleporter) teleporter->playTeleportAnim();
    _phase = PHASE_VANISH;
    _teleportCounter = 0;
    _strikeCounter = 0;
    _teleportAttackCount = 0;
}

engine::Vec2 BrainTeleport::getTeleportTarget() { return engine::Vec2(0.0f, 0.0f); }

bool BrainTeleport::hasTarget() { return true; }

bool BrainTeleport::tick(float dt) {
    // The base goes first. After false the state has changed or the fighter may be gone, so the
    // test below must check steady before it reads a member.
    const bool steady = Brain::tick(dt);
    if (!steady || _currentBrainState != BRAIN_STATE_ATTACK) return steady;
    switch (_phase) {
        case PHASE_VANISH:
            ++_teleportCounter;
            if (_teleportCounter >= _teleportDuration) decide();
            break;
        case PHASE_STRIKE:
            ++_strikeCounter;
            if (_strikeCounter >= _attackFrames) decide();
            break;
        case PHASE_RETURN:
            ++_teleportCounter;
            if (_teleportCounter >= _teleportDuration) {
                backToOriginZ();
                showHealth();
                startRetreatState();
            }
            break;
        default:
            break;
    }
    return steady;
}

void BrainTeleport::decide() {
    // The count is tested first, so hasTarget, which may draw a target, is asked only when a
    // strike is still allowed. With a maximum of 2: vanish, strike, strike, return.
    if (_teleportAttackCount < _maxTeleportAttackTime && hasTarget()) {
        startRealAttackState();
        return;
    }
    stopAllSkill();
    startTeleportBackState();
}

void BrainTeleport::startRealAttackState() {
    _phase = PHASE_STRIKE;
    _strikeCounter = 0;
    ++_teleportAttackCount;
    if (_character) {
        _character->setTeleportGravityScale();
        _character->setBodyPos(getTeleportTarget());
    }
    launchSkill(_currentSkill);
    // Comes after the launch, so that no earlier speed carries the fighter off its point.
    if (_character) _character->setMove(b2Vec2(0.0f, 0.0f));
}

void BrainTeleport::startTeleportBackState() {
    _phase = PHASE_RETURN;
    auto* teleporter = dynamic_cast<CharacterTeleport*>(_character);
    if (_character) {
        // The origin is a body point; the body goes back where it stood.
        _character->setBodyPos(_origin - _character->getBodyOffset());
    }
    _teleportDuration = teleportFrames(teleporter ? teleporter->getTeleportBackAnimFrameCount() : 0);
    if (teleporter) teleporter->playTeleportBackAnim();
    // The vanishing and the return share this counter and the duration, so both are set anew.
    _teleportCounter = 0;
    if (_character) _character->setNormalGravityScale();
}
