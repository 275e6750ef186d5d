/*
 * Runs an attack as a series of timed skill launches. startAttackState zeroes the counters and
 * fires the first shot through doAttackSkill, which picks a skill by the target's height and
 * launches it. From then on tick counts frames, fires again whenever _attackFrames have passed,
 * and goes Idle after the last shot. A _currentSkill equal to _rageSkillID is never replaced and
 * ends the attack after one launch.
 */
#include "Battle/Units/BrainShooter.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Character.h"

namespace {

constexpr int kPositions = 5;

}  // namespace

BrainShooter* BrainShooter::create() { return engine::createAndInit<BrainShooter>(); }

void BrainShooter::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    Brain::setupWithProp(row);
    _maxShootCount = lookup(row, "MaxShootCount").asInt();
    _shootCount = 0;
    _skillIDForward = checkedSkillIndex(lookup(row, "SkillIDForward").asInt(), "SkillIDForward");
    _skillIDAngle = checkedSkillIndex(lookup(row, "SkillIDAngle").asInt(), "SkillIDAngle");
}

void BrainShooter::startAttackState() {
    changeStateVfx("Attack");
    _currentBrainState = BRAIN_STATE_ATTACK;
    // A rage attack leaves the behaviour trigger unused.
    if (_currentSkill != _rageSkillID) {
        if (BehaviourTrigger* trigger = getBehaviourTrigger()) trigger->setTriggerUsed();
    }
    _shootCount = 0;
    _shootFrameCounter = 0;
    doAttackSkill();
}

void BrainShooter::doAttackSkill() {
    computeSkillID();
    _shootFrameCounter = 0;
    launchSkill(_currentSkill);
}

void BrainShooter::computeSkillID() {
    if (_currentSkill == _rageSkillID) return;
    _currentSkill = getShootTargetPos().y > floorHeight() + kRaisedAbove ? _skillIDAngle : _skillIDForward;
}

engine::Vec2 BrainShooter::getShootTargetPos() {
    GameLayer* layer = _character ? _character->getGameLayer() : nullptr;
    if (layer) {
        for (int position = 0; position < kPositions; ++position) {
            Brain* opponent = layer->findBrainByPosID(position, !_isMirror);
            if (opponent && opponent->getIsAlive() && opponent->getCharacter())
                return opponent->getCharacter()->getBodyPoint();
        }
    }
    if (!_character) return engine::Vec2();
    return _character->getBodyPoint() + engine::Vec2(_isMirror ? -kNoTargetAhead : kNoTargetAhead, 0.0f);
}

bool BrainShooter::tick(float dt) {
    const bool steady = Brain::tick(dt);
    // Frames count only while the base tick reports steady and the state is still Attack.
    if (!steady || _currentBrainState != BRAIN_STATE_ATTACK) return steady;
    ++_shootFrameCounter;
    if (_shootFrameCounter < _attackFrames) return steady;
    if (_currentSkill != _rageSkillID) {
        ++_shootCount;
        // The count was raised just before: with a maximum of 3, shots go out at counts 0, 1 and
        // 2, and reaching 3 ends the attack.
        if (_shootCount < _maxShootCount) {
            doAttackSkill();
            return steady;
        }
    }
    _shootCount = 0;
    stopAllSkill();
    startIdleState();
    return steady;
}
