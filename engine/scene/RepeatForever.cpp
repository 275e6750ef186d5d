/*
 * Drives an interval action through step rather than update, restarting it whenever it reports
 * itself done.
 */
#include "engine/scene/RepeatForever.h"

#include <algorithm>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new (std::nothrow) RepeatForever();
    if (repeat && repeat->init(action)) {
        repeat->autorelease();
        return repeat;
    }
    delete repeat;
    return nullptr;
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    _inner = action;
    return true;
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_target) _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    // The inner step can clear the target, in which case nothing may be restarted.
    if (!_target || !_inner->isDone()) return;
    // The time past the end starts the next pass.
    double over = std::max(0.0, _inner->getElapsed() - _inner->getDuration());
    _inner->restart();
    // With a duration of 1.0 and 1.2 elapsed, the new pass starts 0.2 in, so the rhythm does not
    // drift.
    _inner->step(static_cast<float>(over));
}

}  // namespace engine
