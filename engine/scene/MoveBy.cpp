/*
 * Moves a node by an offset while absorbing position changes made between its updates.
 */
#include "engine/scene/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new (std::nothrow) MoveBy();
    if (action && action->initWithDuration(duration, delta)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Shifts the start by whatever moved the node since the last update. If this action left it at
    // (10, 0) and it now stands at (10, 5), the start gains (0, 5).
    _start = _start + (_target->getPosition() - _previous);
    _previous = _start + _delta * (t >= 1.0f ? 1.0f : t);
    _target->setPosition(_previous);
}

}  // namespace engine
