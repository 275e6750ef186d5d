/*
 * Runs all child actions on one target at the same time, each at its own pace. init takes the
 * longest child's duration as the whole, startWithTarget starts the children together, and update
 * gives each its local progress and stops it once it reaches its end. _finished, one flag per
 * child, keeps update and stop from touching a child that is already done.
 */
#include "engine/scene/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* action = new (std::nothrow) Spawn();
    if (action && action->init(actions)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        longest = std::max(longest, action->getDuration());
    }
    _finished.assign(_actions.size(), false);
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions) copies.push_back(action->clone());
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions.at(i)->stop();
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = t >= 1.0f ? _duration : static_cast<double>(t) * _duration;
    for (std::size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions.at(i);
        const double length = action->getDuration();
        // Progress is rescaled per child: with lengths 2 and 4, t = 0.25 gives now = 1, so the
        // children get 0.5 and 0.25. A zero length goes straight to 1 and is never divided by.
        float local = (t >= 1.0f || length <= 0.0 || now >= length - 1e-6) ? 1.0f : static_cast<float>(now / length);
        action->update(local);
        // If the child's update stopped this spawn, stop has already dealt with the children, so
        // none is touched again.
        if (!_target) return;
        if (local >= 1.0f) {
            action->stop();
            _finished[i] = true;
        }
    }
}

}  // namespace engine
