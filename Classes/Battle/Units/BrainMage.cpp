/*
 * Extends the fighter's attack with a wait. The base tick runs first; once the attack frames are
 * spent the skills stop, and the mage leaves Attack when the layer holds no live bullet under its
 * id.
 */
#include "Battle/Units/BrainMage.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/CharacterMage.h"

BrainMage* BrainMage::create() { return engine::createAndInit<BrainMage>(); }

void BrainMage::setupWithProp(const engine::VariantMap& row) {
    Brain::setupWithProp(row);
    _bulletAppearX = engine::lookup(row, _isMirror ? "BulletAppearPosMirror" : "BulletAppearPosNormal").asFloat() +
                     windowWidth() / 2.0f;
}

void BrainMage::startAttackState() {
    Brain::startAttackState();
    // Cleared per attack, or a second attack would skip its wait animation and skill stop.
    _waiting = false;
}

bool BrainMage::tick(float dt) {
    const bool steady = Brain::tick(dt);
    if (!steady || _currentBrainState != BRAIN_STATE_ATTACK) return steady;
    // The flag lets this block run once per attack.
    if (!_waiting && _stateFrameCounter >= _attackFrames) {
        if (auto* mage = dynamic_cast<CharacterMage*>(_character)) mage->playWaitAnim();
        _waiting = true;
        stopAllSkill();
    }
    // A spell that ended without its report (none asked for, gone some other
    // way) or a cast that made none leaves nothing to wait for.
    if (_waiting && !hasSpellInFlight()) startRetreatState();
    return steady;
}

// Without a character or layer the answer is false, so a waiting mage retreats.
bool BrainMage::hasSpellInFlight() const {
    GameLayer* layer = _character ? _character->getGameLayer() : nullptr;
    return layer && layer->hasLiveBulletOf(_brainID);
}

void BrainMage::bulletExplodeEnd() {
    if (_currentBrainState != BRAIN_STATE_ATTACK) return;
    startRetreatState();
}

float BrainMage::getTargetPosX() { return _bulletAppearX; }
