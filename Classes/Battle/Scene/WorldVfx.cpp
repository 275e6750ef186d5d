/*
 * Delays, places and mirrors an effect, and leaves the way it plays to kinds that override
 * playEffect. setupWithProp must run before setRealPosition, which adds the offsets read there.
 * From then on tick counts frames and calls playEffect once.
 */
#include "Battle/Scene/WorldVfx.h"

#include "Battle/Scene/GameLayer.h"

using engine::lookup;

WorldVfx* WorldVfx::create() { return engine::createAndInit<WorldVfx>(); }

void WorldVfx::setupWithProp(const engine::VariantMap& row, bool mirrored) {
    setVisible(false);
    _started = false;
    _appearFrame = lookup(row, "AppearFrame").asInt();
    _frameCounter = 0;
    _offsetForward = lookup(row, "OffsetForward").asFloat();
    _offsetUp = lookup(row, "OffsetUp").asFloat();
    if (row.count("WorldVfxScale")) {
        setScale(lookup(row, "WorldVfxScale").asFloat());
    } else if (row.count("WorldVfxScaleX")) {
        setScaleX(lookup(row, "WorldVfxScaleX").asFloat());
    } else if (row.count("WorldVfxScaleY")) {
        setScaleY(lookup(row, "WorldVfxScaleY").asFloat());
    }
    // Comes after the scale keys, so that the sign of the final X scale is flipped. A forward
    // offset of 30 at X scale 1.5 becomes -30 at -1.5; the upward offset stays as it is.
    if (lookup(row, "NeedMirror").asBool() && mirrored) {
        _offsetForward = -_offsetForward;
        setScaleX(-getScaleX());
    }
}

void WorldVfx::setRealPosition(engine::Vec2 position) {
    setPosition(position.x + _offsetForward, position.y + _offsetUp);
}

void WorldVfx::tick(float) {
    if (_started) return;
    ++_frameCounter;
    // The counter grows before the test, so an AppearFrame of 3 shows the effect on the third
    // tick, and 0 and 1 both show it on the first.
    if (_frameCounter >= _appearFrame) {
        _started = true;
        playEffect();
    }
}

void WorldVfx::playEffect() { setVisible(true); }

void WorldVfx::stopEffect() {
    setVisible(false);
    stopAllActions();
    // Unregistered first: the registry keeps the effect to the next update.
    if (_gameLayer) _gameLayer->unregisterVFX(this);
    removeFromParentAndCleanup(true);
}
