/*
 * Runs an attack as two phases, a dash and a strike, inside the attack state. startAttackState
 * enters the dash, tick drives it frame by frame, and detectTarget ends it with a strike or a
 * retreat. They share the phase and its counters, and detectTarget acts only during a dash, so a
 * second contact in the same attack changes nothing.
 */
#include "Battle/Units/BrainWarrior.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/CharacterWarrior.h"
#include "Battle/Units/CollisionCategory.h"

BrainWarrior* BrainWarrior::create() { return engine::createAndInit<BrainWarrior>(); }

void BrainWarrior::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    Brain::setupWithProp(row);
    _dashSpeed = lookup(row, "DashSpeed").asFloat();
    _rageDashRate = lookup(row, "RageDashRate").asFloat();
    _maxDashFrame = lookup(row, "MaxDashFrame").asInt();
    _dashCounter = 0;
    _strikeCounter = 0;
}

void BrainWarrior::startAttackState() {
    openAttack();
    if (auto* warrior = dynamic_cast<CharacterWarrior*>(_character)) warrior->playDashAnim();
    _phase = PHASE_DASH;
    _dashCounter = 0;
    _strikeCounter = 0;
}

bool BrainWarrior::tick(float dt) {
    const bool steady = Brain::tick(dt);
    // The state is read after the base step, so an attack which that step ends is not moved on in
    // the same frame.
    if (!steady || _currentBrainState != BRAIN_STATE_ATTACK) return steady;
    if (_phase == PHASE_DASH) {
        // The battle reports a contact once, when it begins: an opponent the
        // sensor already touched while the warrior stood (so reported and let
        // go then) would never be met, and the dash would run through it.
        if (_dashCounter == 0 && strikeWhatTheSensorTouches()) return steady;
        float speed = _dashSpeed * _buffedAttribute.MoveSpeedRate;
        GameLayer* layer = _character ? _character->getGameLayer() : nullptr;
        // Mirrored warriors run towards negative x and get no rage bonus. With a dash speed of 4,
        // a move rate of 1.5 and a rage rate of 0.5, a normal-side dash in rage runs at 4 * 1.5 *
        // 1.5 = 9.
        if (_isMirror) {
            speed = -speed;
        } else if (layer && layer->isInRage(false)) {
            speed *= 1.0f + _rageDashRate;
        }
        if (_character) _character->setMove(b2Vec2(speed, 0.0f));
        // The count before the increment is compared: with a maximum of 30, dash frames 1 to 30
        // read 0 to 29 and go on, and the 31st reads 30 and retreats.
        const int dashed = _dashCounter++;
        // Nothing met: the dash has failed.
        if (dashed >= _maxDashFrame) startRetreatState();
    } else if (_phase == PHASE_STRIKE) {
        ++_strikeCounter;
        if (_strikeCounter >= _attackFrames) closeAttack();
    }
    return steady;
}

bool BrainWarrior::strikeWhatTheSensorTouches() {
    auto* warrior = dynamic_cast<CharacterWarrior*>(_character);
    b2Body* sensor = warrior ? warrior->getDetectBody() : nullptr;
    if (!sensor) return false;
    for (b2ContactEdge* edge = sensor->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        // The sensor can be either fixture of the pair, so the other one is found by comparing
        // bodies.
        b2Fixture* other =
            contact->GetFixtureA()->GetBody() == sensor ? contact->GetFixtureB() : contact->GetFixtureA();
        // A wall only ends a dash that runs into it.
        if (other->GetFilterData().categoryBits & COLLISION_WALL) continue;
        detectTarget(other);
        return _phase == PHASE_STRIKE;
    }
    return false;
}

void BrainWarrior::detectTarget(b2Fixture* other) {
    if (!other || _currentBrainState != BRAIN_STATE_ATTACK || _phase != PHASE_DASH) return;
    if (other->GetFilterData().categoryBits & COLLISION_WALL) {
        startRetreatState();
        return;
    }
    // The phase changes before the skill starts, so a contact reported during the launch is turned
    // away by the guard above.
    _phase = PHASE_STRIKE;
    launchSkill(_currentSkill);
    if (_character) _character->setMove(b2Vec2(0.0f, 0.0f));
    removeStateVfx();
    _stateWorldVfx.clear();
    _stateWorldVfxPlayed.clear();
}
