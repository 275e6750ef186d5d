/*
 * Blends a node's two scale factors in a straight line from their values at the start to the
 * stored end values.
 */
#include "engine/scene/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new (std::nothrow) ScaleTo();
    if (action && action->initWithDuration(duration, scaleX, scaleY)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken at start, not at creation, so changes made to the node in between are respected.
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    // Writes the end values themselves, because the sum below can miss them by a rounding error
    // and would overshoot for progress above 1.
    if (t >= 1.0f) {
        _target->setScale(_endX, _endY);
        return;
    }
    _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

}  // namespace engine
