/*
 * Moves a node in a straight line between its position at the start and a fixed end point.
 */
#include "engine/scene/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new (std::nothrow) MoveTo();
    if (action && action->initWithDuration(duration, position)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _end = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(_duration, _end); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (!_target) return;
    // Computed from the stored start, so moves made by others meanwhile are overwritten. From (0,
    // 0) to (100, 40), t = 0.25 gives (25, 10).
    _target->setPosition(t >= 1.0f ? _end : _start + (_end - _start) * t);
}

}  // namespace engine
