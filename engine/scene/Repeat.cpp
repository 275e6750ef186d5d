/*
 * Maps one progress value over the whole run onto passes of an inner action. _completed counts the
 * finished passes and so selects the slice being played.
 */
#include "engine/scene/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new (std::nothrow) Repeat();
    if (repeat && repeat->init(action, times)) {
        repeat->autorelease();
        return repeat;
    }
    delete repeat;
    return nullptr;
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    _inner = action;
    _times = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // The inner action runs only while passes remain; update has already stopped it after the last
    // one.
    if (_completed < _times) _inner->stop();
    _completed = _times;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double length = _inner->getDuration();
    const double now = t >= 1.0f ? _duration : static_cast<double>(t) * _duration;
    // One large step can finish several passes: with length 0.5 and now 1.2, two passes end, then
    // the third is updated at 0.4.
    while (_target && _completed < _times) {
        const double end = length * (_completed + 1);
        if (t >= 1.0f || now + kTimeEpsilon >= end) {
            _inner->update(1.0f);
            // The target can be cleared during this call, and then the pass must not be stopped,
            // counted or restarted.
            if (!_target) return;
            _inner->stop();
            ++_completed;
            if (_completed < _times) _inner->startWithTarget(_target);
            continue;
        }
        _inner->update(static_cast<float>((now - length * _completed) / length));
        return;
    }
}

}  // namespace engine
