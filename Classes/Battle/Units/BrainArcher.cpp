/*
 * Adds a timed end of attack to the shared fighter step and measures the range for arched shots.
 */
#include "Battle/Units/BrainArcher.h"

#include <cmath>

#include "Battle/Units/Character.h"

BrainArcher* BrainArcher::create() { return engine::createAndInit<BrainArcher>(); }

void BrainArcher::setupWithProp(const engine::VariantMap& row) {
    Brain::setupWithProp(row);
    _defaultTargetRange = engine::lookup(row, "DefaultTargetRange").asFloat();
}

bool BrainArcher::tick(float dt) {
    const bool steady = Brain::tick(dt);
    // A step that started a new state returns false, so the counter is compared only while the
    // attack continues.
    if (steady && _currentBrainState == BRAIN_STATE_ATTACK && _stateFrameCounter >= _attackFrames) {
        stopAllSkill();
        startIdleState();
    }
    return steady;
}

float BrainArcher::getArchLength() {
    Brain* target = findTargetBrain();
    if (!target || !target->getCharacter() || !_character) return _defaultTargetRange;
    // Absolute, so both sides get a positive range: x 100 and 400 give 300.
    return std::fabs(target->getCharacter()->getBodyPoint().x - _character->getBodyPoint().x);
}
