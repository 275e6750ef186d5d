/*
 * Fetches the animation during setup and runs it when the inherited tick calls playEffect, in a
 * sequence whose last step is stopEffect.
 */
#include "Battle/Scene/WorldVfxAnim.h"

#include "Battle/Scene/BattleAssets.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/Sequence.h"

WorldVfxAnim* WorldVfxAnim::create() { return engine::createAndInit<WorldVfxAnim>(); }

void WorldVfxAnim::setupWithProp(const engine::VariantMap& row, bool mirrored) {
    WorldVfx::setupWithProp(row, mirrored);
    _animation =
        BattleAssets::animation(engine::lookup(row, "VfxName").asString(), BattleAssets::kFrameDelay, "world effect");
}

void WorldVfxAnim::playEffect() {
    // The base call makes the sprite visible; setup had hidden it, so without this the animation
    // would run unseen.
    WorldVfx::playEffect();
    if (!_animation) return;
    runAction(engine::Sequence::create(engine::Animate::create(_animation.get()),
                                       engine::CallFunc::create([this] { stopEffect(); })));
}
