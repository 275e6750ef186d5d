#include "engine/scene/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* action = new (std::nothrow) Animate();
    if (action && action->init(animation)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    _animation = animation;
    return ActionInterval::initWithDuration(animation->getDuration());
}

Animate* Animate::clone() const { return create(_animation.get()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _currentIndex = -1;
    // Cast anew at every start: another node may since live at an old address.
    _sprite = dynamic_cast<Sprite*>(_target);
    _originalFrame = _sprite ? _sprite->getSpriteFrame() : nullptr;
    takeAnimationShape();
}

void Animate::restart() {
    Node* target = _target;
    Sprite* sprite = target ? _sprite : nullptr;
    stop();
    ActionInterval::startWithTarget(target);
    _currentIndex = -1;
    _sprite = sprite;
    _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
    takeAnimationShape();
}

void Animate::takeAnimationShape() {
    const std::size_t frames = _animation->getFrameCount();
    _frameCount = _sprite ? static_cast<std::uint32_t>(frames) : 0;
    _shown = static_cast<double>(frames) * _animation->getLoops();
}

void Animate::stop() {
    if (_animation->getRestoreOriginalFrame() && _originalFrame) {
        if (Sprite* sprite = _target ? _sprite : nullptr) sprite->setSpriteFrame(_originalFrame.get());
    }
    _originalFrame.reset();
    ActionInterval::stop();
    // Stopped, it shows nothing more.
    _frameCount = 0;
    _sprite = nullptr;
}

void Animate::update(float t) {
    const std::size_t count = _frameCount;
    if (count == 0) return;
    std::size_t index = count - 1;
    if (t < 1.0f) {
        // A hair over, so a frame boundary reached by summed frame times counts.
        auto passed = static_cast<std::size_t>(std::floor(t * _shown + 1e-4));
        const auto shownCount = static_cast<std::size_t>(_shown);
        if (passed >= shownCount) passed = shownCount - 1;
        // Most animations play once a pass: no division then.
        index = passed < count ? passed : passed % count;
    }
    if (static_cast<int>(index) == _currentIndex) return;
    _currentIndex = static_cast<int>(index);
    // Frames are only ever added, so the count read at the start stays in range.
    _sprite->setSpriteFrame(_animation->getFrames().at(index));
}

}  // namespace engine
