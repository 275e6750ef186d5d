/*
 * Plays child actions back to back by turning the sequence's own progress into local progress for
 * the child whose time it is. initFromList fixes when each child begins, startWithTarget rewinds
 * to the first, and update starts, advances and stops children in order, so several short ones may
 * finish in one call. _currentStarted tells stop whether the child at _current is still running.
 */
#include "engine/scene/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createFromList(actions.data(), actions.size());
}

Sequence* Sequence::createFromList(FiniteTimeAction* const* actions, std::size_t count) {
    auto* action = new (std::nothrow) Sequence();
    if (action && action->initFromList(actions, count)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    return initFromList(actions.data(), actions.size());
}

bool Sequence::initFromList(FiniteTimeAction* const* actions, std::size_t count) {
    _actions.reserve(_actions.size() + count);
    _starts.reserve(_starts.size() + count);
    float total = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        FiniteTimeAction* action = actions[i];
        if (!action) continue;
        _actions.pushBack(action);
        // A child starts at the sum of the durations before it: lengths 1, 2 and 0.5 give starts
        // 0, 1 and 3 and a total of 3.5. A skipped null adds to neither list, so both keep the
        // same indexes.
        _starts.push_back(total);
        total += action->getDuration();
    }
    return ActionInterval::initWithDuration(total);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(_actions.size());
    for (FiniteTimeAction* action : _actions) copies.push_back(action->clone());
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) _actions.at(_current)->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = t >= 1.0f ? _duration : static_cast<double>(t) * _duration;
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* action = _actions.at(_current);
        const double start = _starts[_current];
        const double length = action->getDuration();
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        // At t = 1 each remaining child is driven to its end, whatever rounding the float starts
        // carry.
        if (t >= 1.0f || now + kTimeEpsilon >= start + length) {
            action->update(1.0f);
            // The step may have stopped this sequence (its node cleaned up).
            if (!_target) return;
            action->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        // With lengths 1, 2 and 0.5, t = 0.5 gives now = 1.75: the first child ends and the second
        // gets (1.75 - 1) / 2 = 0.375.
        action->update(length > 0.0 ? static_cast<float>((now - start) / length) : 1.0f);
        return;
    }
}

}  // namespace engine
