#pragma once
// Plays an animation on a sprite: frame i shows from i * delay on, for all
// loops of the animation. Retains the animation. A node that is not a
// sprite is left alone. The frame count and loops are read at each start
// (and each repeat's pass): frames added to a running animation show from
// its next start.

#include <cstdint>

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
    // Reads what update needs per step from the animation, so a step that
    // shows no new frame touches only the action's first cache line.
    void takeAnimationShape();

    // Stepped state, right after the interval's: one cache line in all.
    double _shown = 0.0;  // frames times loops, as update's scale
    int _currentIndex = -1;
    // The frames read at the start; none while the target is no sprite, so
    // a step finds nothing to show without a cast.
    std::uint32_t _frameCount = 0;

    RefPtr<Animation> _animation;
    RefPtr<SpriteFrame> _originalFrame;
    // The target as a sprite (null when it is none), cast once per start.
    Sprite* _sprite = nullptr;
};

}  // namespace engine
