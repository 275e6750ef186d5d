#include "engine/scene/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Float frame times summed in double drift by far less than this.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    return true;
}

bool ActionInterval::isDone() const { return _elapsed + kTimeEpsilon >= _duration; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::restart() {
    Node* target = _target;
    stop();
    startWithTarget(target);
}

void ActionInterval::step(float dt) {
    _elapsed += std::max(0.0f, dt);
    float t = isDone() ? 1.0f : static_cast<float>(_elapsed / _duration);
    update(t);
}

}  // namespace engine
