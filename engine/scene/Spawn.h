#pragma once
// Runs actions side by side; lasts as long as the longest. Retains them.

#include <vector>

#include "engine/scene/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefVector<FiniteTimeAction> _actions;
    std::vector<bool> _finished;
};

}  // namespace engine
