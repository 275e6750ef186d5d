#include "Battle/Units/BrainMage.h"

#include "Battle/Units/CharacterMage.h"

BrainMage* BrainMage::create() { return engine::createAndInit<BrainMage>(); }

void BrainMage::setupWithProp(engine::VariantMap row) {
    Brain::setupWithProp(row);
    _bulletAppearX = engine::lookup(row, _isMirror ? "BulletAppearPosMirror" : "BulletAppearPosNormal").asFloat() +
                     windowWidth() / 2.0f;
}

void BrainMage::startAttackState() {
    Brain::startAttackState();
    _waiting = false;
}

bool BrainMage::tick(float dt) {
    const bool steady = Brain::tick(dt);
    if (steady && _currentBrainState == BRAIN_STATE_ATTACK && !_waiting && _stateFrameCounter >= _attackFrames) {
        if (auto* mage = dynamic_cast<CharacterMage*>(_character)) mage->playWaitAnim();
        _waiting = true;
        stopAllSkill();
    }
    return steady;
}

void BrainMage::bulletExplodeEnd() {
    if (_currentBrainState != BRAIN_STATE_ATTACK) return;
    startRetreatState();
}

float BrainMage::getTargetPosX() { return _bulletAppearX; }
