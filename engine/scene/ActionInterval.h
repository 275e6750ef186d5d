#pragma once
// An action that runs over its duration: each step adds dt to the elapsed
// time and shows progress elapsed / duration. Elapsed times that add up to
// the duration (within float rounding) finish the action on that step.
// Subclasses shape update(); stepping and finishing are the same for all,
// so repeats and the action manager call them without a virtual hop.

#include <algorithm>

#include "engine/scene/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool isDone() const final { return _elapsed + kTimeEpsilon >= _duration; }
    void startWithTarget(Node* target) override;
    void step(float dt) final {
        _elapsed += std::max(0.0f, dt);
        float t = isDone() ? 1.0f : static_cast<float>(_elapsed / _duration);
        update(t);
    }
    ActionInterval* clone() const override = 0;
    double getElapsed() const { return _elapsed; }
    // Stops and starts again on the target it runs on, which stays alive
    // in between (a repeat's next pass).
    virtual void restart();

protected:
    // Float frame times summed in double drift by far less than this.
    static constexpr double kTimeEpsilon = 1e-6;

    double _elapsed = 0.0;
};

}  // namespace engine
