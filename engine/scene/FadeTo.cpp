/*
 * Interpolates a node's opacity from the value found at the start to a stored end value.
 */
#include "engine/scene/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new (std::nothrow) FadeTo();
    if (action && action->initWithDuration(duration, opacity)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _to = opacity;
    return ActionInterval::initWithDuration(duration);
}

// Copies duration and end value but not _from, which startWithTarget reads afresh from the new
// target.
FadeTo* FadeTo::clone() const { return create(_duration, _to); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    // From 255 to 0 at t = 0.5 the value is 127.5, which lround makes 128; a plain cast would cut
    // it to 127.
    float value = t >= 1.0f ? _to : _from + (static_cast<float>(_to) - _from) * t;
    _target->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

}  // namespace engine
