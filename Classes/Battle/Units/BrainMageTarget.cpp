/*
 * Replaces the fixed start x of the mage's spells with one looked up at the moment of asking.
 */
#include "Battle/Units/BrainMageTarget.h"

#include "Battle/Units/Character.h"

BrainMageTarget* BrainMageTarget::create() { return engine::createAndInit<BrainMageTarget>(); }

void BrainMageTarget::setupWithProp(const engine::VariantMap& row) {
    BrainMage::setupWithProp(row);
    _defaultTargetX = engine::lookup(row, _isMirror ? "DefaultTargetXMirror" : "DefaultTargetXNormal").asFloat() +
                      windowWidth() / 2.0f;
}

float BrainMageTarget::getTargetPosX() {
    // Searched anew on each call, so two calls can return different x values.
    Brain* target = findTargetBrain();
    if (!target || !target->getCharacter()) return _defaultTargetX;
    return target->getCharacter()->getBodyPoint().x;
}
