#pragma once
// An action that runs over its duration: each step adds dt to the elapsed
// time and shows progress elapsed / duration. Elapsed times that add up to
// the duration (within float rounding) finish the action on that step.

#include "engine/scene/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    double getElapsed() const { return _elapsed; }
    // Stops and starts again on the target it runs on, which stays alive
    // in between (a repeat's next pass).
    virtual void restart();

protected:
    double _elapsed = 0.0;
};

}  // namespace engine
