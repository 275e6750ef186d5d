/*
 * Repeats an animation endlessly and ends it by counting ticks, since a repeating action never
 * finishes by itself.
 */
#include "Battle/Scene/WorldVfxAnimLoop.h"

#include "Battle/Scene/BattleAssets.h"
#include "engine/scene/Animate.h"
#include "engine/scene/RepeatForever.h"

WorldVfxAnimLoop* WorldVfxAnimLoop::create() { return engine::createAndInit<WorldVfxAnimLoop>(); }

void WorldVfxAnimLoop::setupWithProp(const engine::VariantMap& row, bool mirrored) {
    WorldVfx::setupWithProp(row, mirrored);
    _playFrame = engine::lookup(row, "PlayFrame").asInt();
    _playCounter = 0;
    _animation =
        BattleAssets::animation(engine::lookup(row, "VfxName").asString(), BattleAssets::kFrameDelay, "world effect");
}

void WorldVfxAnimLoop::playEffect() {
    WorldVfx::playEffect();
    if (_animation) runAction(engine::RepeatForever::create(engine::Animate::create(_animation.get())));
}

void WorldVfxAnimLoop::tick(float dt) {
    // The base tick may start the effect in this very call, and that frame already counts. With
    // AppearFrame 2 and PlayFrame 3 the effect shows on tick 2 and stops on tick 4.
    WorldVfx::tick(dt);
    if (!_started) return;
    ++_playCounter;
    // A length of 0 or less loops until the world goes.
    if (_playFrame > 0 && _playCounter >= _playFrame) stopEffect();
}
