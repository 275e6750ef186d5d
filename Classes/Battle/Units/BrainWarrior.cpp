#include "Battle/Units/BrainWarrior.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/CharacterWarrior.h"
#include "Battle/Units/CollisionCategory.h"

BrainWarrior* BrainWarrior::create() { return engine::createAndInit<BrainWarrior>(); }

void BrainWarrior::setupWithProp(engine::VariantMap row) {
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
    if (!steady || _currentBrainState != BRAIN_STATE_ATTACK) return steady;
    if (_phase == PHASE_DASH) {
        float speed = _dashSpeed * _buffedAttribute.MoveSpeedRate;
        GameLayer* layer = _character ? _character->getGameLayer() : nullptr;
        if (_isMirror) {
            speed = -speed;
        } else if (layer && layer->isInRage(false)) {
            speed *= 1.0f + _rageDashRate;
        }
        if (_character) _character->setMove(b2Vec2(speed, 0.0f));
        const int dashed = _dashCounter++;
        // Nothing met: the dash has failed.
        if (dashed >= _maxDashFrame) startRetreatState();
    } else if (_phase == PHASE_STRIKE) {
        ++_strikeCounter;
        if (_strikeCounter >= _attackFrames) closeAttack();
    }
    return steady;
}

void BrainWarrior::detectTarget(b2Fixture* other) {
    if (!other || _currentBrainState != BRAIN_STATE_ATTACK || _phase != PHASE_DASH) return;
    if (other->GetFilterData().categoryBits & COLLISION_WALL) {
        startRetreatState();
        return;
    }
    _phase = PHASE_STRIKE;
    launchSkill(_currentSkill);
    if (_character) _character->setMove(b2Vec2(0.0f, 0.0f));
    removeStateVfx();
    _stateWorldVfx.clear();
    _stateWorldVfxPlayed.clear();
}
