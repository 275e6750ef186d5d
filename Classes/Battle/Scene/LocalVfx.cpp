/*
 * Drives an effect through waiting, playing and stopped, counted in calls to tick rather than in
 * seconds. setupWithProp must come first, since it loads the animation and resets the counters. A
 * looped effect is ended by tick's counter, a single one by the callback at the end of its action;
 * both go through stopEffect.
 */
#include "Battle/Scene/LocalVfx.h"

#include "Battle/Scene/BattleAssets.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sequence.h"

using engine::lookup;

LocalVfx* LocalVfx::create() { return engine::createAndInit<LocalVfx>(); }

void LocalVfx::setupWithProp(const engine::VariantMap& desc) {
    _playFrame = lookup(desc, "PlayFrame").asInt();
    _isLoop = lookup(desc, "IsLoop").asBool();
    _appearFrame = lookup(desc, "AppearFrame").asInt();
    _state = LOCAL_VFX_STATE_WAIT;
    _appearCounter = 0;
    _playCounter = 0;
    _animation = BattleAssets::animation(lookup(desc, "VfxName").asString(), BattleAssets::kFrameDelay, "local effect");
}

void LocalVfx::tick(float) {
    // Single effects take this branch even while playing, as their action ends them. With
    // AppearFrame 3, three ticks raise the counter to 3 and the fourth starts the effect; with 0
    // the first tick does.
    if (!_isLoop || _state != LOCAL_VFX_STATE_PLAY) {
        if (_state == LOCAL_VFX_STATE_WAIT) {
            if (_appearCounter >= _appearFrame) playEffect();
            if (_state == LOCAL_VFX_STATE_WAIT) ++_appearCounter;
        }
        return;
    }
    if (_playFrame > 0) {
        // The tick that starts the loop has already returned above, so with PlayFrame 2 the second
        // tick after it stops the effect.
        ++_playCounter;
        if (_playCounter >= _playFrame) stopEffect();
    }
}

void LocalVfx::runAnimation() {
    // Clearing the old action first keeps one animation at a time and lets resetVfxTime restart a
    // single effect from its first frame.
    stopActionByTag(kAnimationTag);
    if (!_animation) return;
    engine::Action* action = nullptr;
    if (_isLoop) {
        action = engine::RepeatForever::create(engine::Animate::create(_animation.get()));
    } else {
        action = engine::Sequence::create(engine::Animate::create(_animation.get()),
                                          engine::CallFunc::create([this] { stopEffect(); }));
    }
    if (!action) return;
    action->setTag(kAnimationTag);
    runAction(action);
}

void LocalVfx::playEffect() {
    if (_state == LOCAL_VFX_STATE_PLAY) return;
    setVisible(true);
    if (_isLoop) _playCounter = 0;
    _state = LOCAL_VFX_STATE_PLAY;
    runAnimation();
}

void LocalVfx::stopEffect() {
    if (_state == LOCAL_VFX_STATE_STOP) return;
    // Set before the removal, so a repeated call returns early. Leaving the parent comes last
    // because it can drop a reference to this object.
    _state = LOCAL_VFX_STATE_STOP;
    setVisible(false);
    stopActionByTag(kAnimationTag);
    removeFromParentAndCleanup(true);
}

void LocalVfx::resetVfxTime() {
    if (_state == LOCAL_VFX_STATE_WAIT) {
        _appearCounter = 0;
    } else if (_state == LOCAL_VFX_STATE_PLAY) {
        // A stopped effect stays off its fighter.
        if (_isLoop)
            _playCounter = 0;
        else
            runAnimation();
    }
}
