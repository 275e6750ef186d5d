#include "engine/scene/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* action = new (std::nothrow) Sequence();
    if (action && action->init(actions)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        _starts.push_back(total);
        total += action->getDuration();
    }
    return ActionInterval::initWithDuration(total);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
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
        if (t >= 1.0f || now + kTimeEpsilon >= start + length) {
            action->update(1.0f);
            // The step may have stopped this sequence (its node cleaned up).
            if (!_target) return;
            action->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        action->update(length > 0.0 ? static_cast<float>((now - start) / length) : 1.0f);
        return;
    }
}

}  // namespace engine
