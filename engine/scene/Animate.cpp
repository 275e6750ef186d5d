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
    _castTarget = _target;
    _sprite = dynamic_cast<Sprite*>(_target);
    Sprite* sprite = _sprite;
    _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
    takeAnimationShape();
}

void Animate::restart() {
    Node* target = _target;
    Sprite* sprite = targetSprite();
    stop();
    ActionInterval::startWithTarget(target);
    _currentIndex = -1;
    _castTarget = target;
    _sprite = sprite;
    _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
    takeAnimationShape();
}

void Animate::takeAnimationShape() {
    _frameCount = _animation->getFrameCount();
    _shown = static_cast<double>(_frameCount) * _animation->getLoops();
    _shownCount = static_cast<std::size_t>(_shown);
}

void Animate::stop() {
    if (_animation->getRestoreOriginalFrame() && _originalFrame) {
        if (Sprite* sprite = targetSprite()) sprite->setSpriteFrame(_originalFrame.get());
    }
    _originalFrame.reset();
    ActionInterval::stop();
}

Sprite* Animate::targetSprite() {
    if (_target != _castTarget) {
        _castTarget = _target;
        _sprite = dynamic_cast<Sprite*>(_target);
    }
    return _sprite;
}

void Animate::update(float t) {
    Sprite* sprite = targetSprite();
    const std::size_t count = _frameCount;
    if (!sprite || count == 0) return;
    std::size_t index = count - 1;
    if (t < 1.0f) {
        // A hair over, so a frame boundary reached by summed frame times counts.
        auto passed = static_cast<std::size_t>(std::floor(t * _shown + 1e-4));
        if (passed >= _shownCount) passed = _shownCount - 1;
        // Most animations play once a pass: no division then.
        index = passed < count ? passed : passed % count;
    }
    if (static_cast<int>(index) == _currentIndex) return;
    _currentIndex = static_cast<int>(index);
    // Frames are only ever added, so the count read at the start stays in range.
    sprite->setSpriteFrame(_animation->getFrames().at(index));
}

}  // namespace engine
