/*
 * Turns a node to a given angle, working out the signed turn once at the start and interpolating
 * it in update.
 */
#include "engine/scene/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new (std::nothrow) RotateTo();
    if (action && action->initWithDuration(duration, angle)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool RotateTo::initWithDuration(float duration, float angle) {
    _angle = angle;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(_duration, _angle); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign and drops full turns: 710 becomes 350, and -450 becomes -90.
    _start = std::fmod(target->getRotation(), 360.0f);
    _delta = _angle - _start;
    // From 350 to 10 the difference is -340, corrected to 20, so the node ends at 370, which looks
    // the same as 10.
    if (_delta > 180.0f) _delta -= 360.0f;
    if (_delta < -180.0f) _delta += 360.0f;
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _delta * (t >= 1.0f ? 1.0f : t));
}

}  // namespace engine
