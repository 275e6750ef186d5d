/*
 * Sets up a bar that slides into place and carries three animated pictures, all from one
 * description map. setupWithDic must run first: it binds the clip bar child, creates the sprites
 * and loads the animations that the play methods use later. A part that cannot be found stays
 * null, and the play methods then do nothing.
 */
#include "Battle/Scene/RageBar.h"

#include <string>

#include "Battle/Scene/BattleAssets.h"
#include "Core/Widgets/ClipBar.h"
#include "engine/scene/Animate.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RepeatForever.h"

using engine::lookup;

namespace {

constexpr const char* kCaller = "rage bar";

// A sprite of the animation's first picture at the given keys' position.
engine::Sprite* firstPicture(const engine::VariantMap& desc, const char* nameKey, const char* xKey, const char* yKey) {
    // The picture's file name is built from the plainName form of the value, while the animation
    // lookups below pass the value as it stands.
    const std::string name = BattleAssets::plainName(lookup(desc, nameKey).asString(), kCaller);
    engine::Sprite* sprite = BattleAssets::frameSprite(name + "_00.png", kCaller);
    if (sprite) sprite->setPosition(lookup(desc, xKey).asFloat(), lookup(desc, yKey).asFloat());
    return sprite;
}

}  // namespace

RageBar* RageBar::create() { return engine::createAndInit<RageBar>(); }

void RageBar::setupWithDic(const engine::VariantMap& desc) {
    setPosition(lookup(desc, "EnterX").asFloat(), lookup(desc, "EnterY").asFloat());
    runAction(engine::MoveTo::create(lookup(desc, "EnterDuration").asFloat(),
                                     engine::Vec2(lookup(desc, "FinalX").asFloat(), lookup(desc, "FinalY").asFloat())));

    _clipBar = dynamic_cast<ClipBar*>(getChildByTag(kClipBarTag));
    if (_clipBar) _clipBar->setupBar();

    // Held by reference, as is the click animation, because both are played on later calls. The
    // full effect's animation starts during set-up and needs no field.
    _floatAnimation =
        BattleAssets::animation(lookup(desc, "FloatAnimName").asString(), BattleAssets::kFrameDelay, kCaller);
    _floatSprite = firstPicture(desc, "FloatAnimName", "FloatAnimPosX", "FloatAnimPosY");
    // Added to the clip bar's content rather than to this node, so the picture moves with the
    // content and its position is in the content's coordinates.
    if (_floatSprite && _clipBar && _clipBar->getContentSp()) _clipBar->getContentSp()->addChild(_floatSprite);

    _fullEffectSprite = firstPicture(desc, "FullEffectAnimName", "FullEffectAnimPosX", "FullEffectAnimPosY");
    if (_fullEffectSprite) {
        engine::Animation* full =
            BattleAssets::animation(lookup(desc, "FullEffectAnimName").asString(), BattleAssets::kFrameDelay, kCaller);
        if (full) _fullEffectSprite->runAction(engine::RepeatForever::create(engine::Animate::create(full)));
        // The loop is already started at this point, so showing the sprite is enough to present
        // the effect.
        _fullEffectSprite->setVisible(false);
        addChild(_fullEffectSprite, 1);
    }

    _clickSprite = firstPicture(desc, "ClickAnimName", "ClickAnimPosX", "ClickAnimPosY");
    if (_clickSprite) addChild(_clickSprite, 1);
    _clickAnimation =
        BattleAssets::animation(lookup(desc, "ClickAnimName").asString(), BattleAssets::kFrameDelay, kCaller);
}

void RageBar::playContentAnim() {
    // The tag marks a float animation in progress, so a call during one is ignored instead of
    // running a second on the same sprite.
    if (!_floatSprite || !_floatAnimation || _floatSprite->getActionByTag(kFloatActionTag)) return;
    engine::Animate* animate = engine::Animate::create(_floatAnimation.get());
    animate->setTag(kFloatActionTag);
    _floatSprite->runAction(animate);
}

void RageBar::playActive() {
    if (_clickSprite && _clickAnimation) _clickSprite->runAction(engine::Animate::create(_clickAnimation.get()));
}

void RageBar::setBarRate(float) {}
