#pragma once
// An action with no duration: it acts on its first step and is done.

#include "engine/scene/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    bool _done = false;
};

}  // namespace engine
