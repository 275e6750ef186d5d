/*
 * Turns a node by a fixed amount, measured from the rotation it has when the action starts.
 */
#include "engine/scene/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = new (std::nothrow) RotateBy();
    if (action && action->initWithDuration(duration, deltaAngle)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    _delta = deltaAngle;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(_duration, _delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read anew at each start, so runs add up: three runs of 90 from 0 end at 270.
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * (t >= 1.0f ? 1.0f : t));
}

}  // namespace engine
