/*
 * Declares a finite action that wraps another one and remembers how far through its passes it is.
 */
#pragma once
// Runs an action a number of times; retains it.

#include "engine/scene/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 1;
    // Finished passes since the last start; while below _times, the inner action is in progress.
    unsigned _completed = 0;
};

}  // namespace engine
