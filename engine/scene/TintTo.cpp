/*
 * Fades a node's colour linearly from the one it has when the action starts to a fixed end colour.
 * startWithTarget reads that start colour, so it must run before update, which blends each
 * channel.
 */
#include "engine/scene/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// From 200 to 100 at t 0.25 gives 175; the result is rounded, not truncated.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new (std::nothrow) TintTo();
    if (action && action->initWithDuration(duration, color)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    // Setting the end colour directly keeps a t above 1 from overshooting a channel's range.
    if (t >= 1.0f) {
        _target->setColor(_to);
        return;
    }
    _target->setColor(Color3B(mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)));
}

}  // namespace engine
