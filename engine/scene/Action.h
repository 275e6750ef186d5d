#pragma once
// Base of every action. An action runs on one node at a time; the action
// manager retains it while it runs. The same action object may be run again
// after it finished or was stopped: running it restarts it from the
// beginning. clone() makes an autoreleased, unstarted copy.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Forgets the target; the manager calls it when the action ends or is
    // removed.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt);
    // Shows the state at progress t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    // First, so it fills the padding after the reference count.
    int _tag = INVALID_TAG;
    // Not owned: the action manager keeps the node alive while stepping.
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
};

}  // namespace engine
