/*
 * Every start and every new duration sets the elapsed time to zero, so one object can run
 * repeatedly.
 */
#include "engine/scene/ActionInterval.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::restart() {
    // Copied first, because stop() forgets the target.
    Node* target = _target;
    stop();
    startWithTarget(target);
}

}  // namespace engine
