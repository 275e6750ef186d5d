#pragma once
// Runs an interval action again and again, carrying the time left over
// from one pass into the next; never done. Retains it.

#include "engine/scene/ActionInterval.h"

namespace engine {

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
