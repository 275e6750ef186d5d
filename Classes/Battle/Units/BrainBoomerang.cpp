/*
 * Extends the mage's set-up with a stay x chosen by _isMirror, which must therefore be final
 * before the row is read.
 */
#include "Battle/Units/BrainBoomerang.h"

BrainBoomerang* BrainBoomerang::create() { return engine::createAndInit<BrainBoomerang>(); }

void BrainBoomerang::setupWithProp(const engine::VariantMap& row) {
    BrainMage::setupWithProp(row);
    _stayX =
        engine::lookup(row, _isMirror ? "BulletStayPosMirror" : "BulletStayPosNormal").asFloat() + windowWidth() / 2.0f;
}

float BrainBoomerang::getStayPosX() { return _stayX; }
