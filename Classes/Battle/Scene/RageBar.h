#pragma once
// A layout-loadable rage bar: a clip bar (child tag 0) with a floating
// picture riding its content, a looping full effect and a click animation.
// Nothing in the battle uses it yet; its setBarRate does nothing.
//
// Description keys: "EnterX", "EnterY", "FinalX", "FinalY", "EnterDuration",
// "FloatAnimName", "FloatAnimPosX", "FloatAnimPosY", "FullEffectAnimName",
// "FullEffectAnimPosX", "FullEffectAnimPosY", "ClickAnimName",
// "ClickAnimPosX", "ClickAnimPosY".
//
// Ownership: built by the layout reader; its sprites are children, and it
// retains its two animations. Main thread only.

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

class ClipBar;

class RageBar : public engine::Sprite {
public:
    static constexpr int kClipBarTag = 0;
    static constexpr int kFloatActionTag = 12;

    static RageBar* create();

    void setupWithDic(const engine::VariantMap& desc);
    void playContentAnim();
    void playActive();
    void setBarRate(float rate);

    ClipBar* getClipBar() const { return _clipBar; }
    engine::Sprite* getFloatSprite() const { return _floatSprite; }
    engine::Sprite* getFullEffectSprite() const { return _fullEffectSprite; }
    engine::Sprite* getClickSprite() const { return _clickSprite; }

private:
    ClipBar* _clipBar = nullptr;
    engine::Sprite* _floatSprite = nullptr;
    engine::RefPtr<engine::Animation> _floatAnimation;
    engine::Sprite* _fullEffectSprite = nullptr;
    engine::Sprite* _clickSprite = nullptr;
    engine::RefPtr<engine::Animation> _clickAnimation;
};
