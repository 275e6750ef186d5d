/*
 * Runs an attack that ends by position, not by time. startAttackState opens it and launches the
 * current skill; after that tick calls updateAttack in each steady Attack frame, which sets the
 * dash velocity again and compares the sprite x with the side's dash end. Passing that end leads
 * through stopAttack to closeAttack, which stops the skills and starts the retreat.
 */
#include "Battle/Units/BrainCrusher.h"

#include "Battle/Effects/RunningSkill.h"
#include "Battle/Units/CharacterWarrior.h"

BrainCrusher* BrainCrusher::create() { return engine::createAndInit<BrainCrusher>(); }

void BrainCrusher::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    Brain::setupWithProp(row);
    _dashSpeed = lookup(row, "DashSpeed").asFloat();
    _dashEndXNormal = lookup(row, "DashTargetNormal").asFloat() + windowWidth() / 2.0f;
    _dashEndXMirror = lookup(row, "DashTargetMirror").asFloat() + windowWidth() / 2.0f;
}

void BrainCrusher::startAttackState() {
    openAttack();
    if (auto* warrior = dynamic_cast<CharacterWarrior*>(_character)) warrior->playDashAnim();
    if (RunningSkill* skill = startSkill(_currentSkill)) skill->setStartFrameCount(kDashSkillFrames);
}

bool BrainCrusher::tick(float dt) {
    const bool steady = Brain::tick(dt);
    if (steady && _currentBrainState == BRAIN_STATE_ATTACK) updateAttack();
    return steady;
}

float BrainCrusher::dashVelocity() const {
    const float speed = _dashSpeed * _buffedAttribute.MoveSpeedRate;
    return _isMirror ? -speed : speed;
}

bool BrainCrusher::hasPassed(float x) const {
    if (!_character) return false;
    // The comparison is strict and follows the dash direction: with x at 600, a normal fighter has
    // passed at 601 and a mirror one at 599, but neither at exactly 600.
    return _isMirror ? _character->getPositionX() < x : _character->getPositionX() > x;
}

void BrainCrusher::updateAttack() {
    if (_character) _character->setMove(b2Vec2(dashVelocity(), 0.0f));
    if (hasPassed(_isMirror ? _dashEndXMirror : _dashEndXNormal)) stopAttack();
}

int BrainCrusher::getCrushDamageZoneID() { return 0; }

void BrainCrusher::stopAttack() { closeAttack(); }
