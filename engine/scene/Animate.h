#pragma once
// Plays an animation on a sprite: frame i shows from i * delay on, for all
// loops of the animation. Retains the animation. A node that is not a
// sprite is left alone. The frame count and loops are read at each start
// (and each repeat's pass): frames added to a running animation show from
// its next start.

#include "engine/scene/ActionInterval.h"
#include "engine/scene/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    // Keeps the target's cast: the node lived through.
    void restart() override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return _animation.get(); }
    // The index of the frame last shown, -1 before the first.
    int getCurrentFrameIndex() const { return _currentIndex; }

private:
    // The target as a sprite (null when it is none), cast once per target.
    Sprite* targetSprite();
    // Reads what update needs per step from the animation, so a step that
    // shows no new frame touches only this action.
    void takeAnimationShape();

    RefPtr<Animation> _animation;
    RefPtr<SpriteFrame> _originalFrame;
    int _currentIndex = -1;
    Node* _castTarget = nullptr;
    Sprite* _sprite = nullptr;
    std::size_t _frameCount = 0;
    std::size_t _shownCount = 0;  // frames times loops, as a count
    double _shown = 0.0;          // the same, as update's scale
};

}  // namespace engine
