/*
 * Moves a node along a straight line and adds a parabolic lift to y, both computed from the
 * progress and the start position taken in startWithTarget.
 */
#include "engine/scene/JumpTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new (std::nothrow) JumpTo();
    if (action && action->initWithDuration(duration, position, height, jumps)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    _end = position;
    _height = height;
    // A count below 1 becomes one hop.
    _jumps = jumps < 1 ? 1 : jumps;
    return ActionInterval::initWithDuration(duration);
}

JumpTo* JumpTo::clone() const { return create(_duration, _end, _height, _jumps); }

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpTo::update(float t) {
    if (!_target) return;
    if (t >= 1.0f) {
        _target->setPosition(_end);
        return;
    }
    float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // The factor 4 makes the peak equal _height: with 2 jumps, height 50 and t = 0.25, hop is 0.5
    // and the lift is 50.
    float lift = _height * 4.0f * hop * (1.0f - hop);
    Vec2 base = _start + (_end - _start) * t;
    _target->setPosition(Vec2(base.x, base.y + lift));
}

}  // namespace engine
