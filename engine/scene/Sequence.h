#pragma once
// Runs actions one after the other; retains them. Stops early when one of
// them stops the sequence (for example by cleaning up its node).

#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped, so a trailing nullptr may end the list.
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        const std::array<FiniteTimeAction*, sizeof...(Actions)> list{static_cast<FiniteTimeAction*>(actions)...};
        return createFromList(list.data(), list.size());
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static Sequence* createFromList(FiniteTimeAction* const* actions, std::size_t count);
    bool initFromList(FiniteTimeAction* const* actions, std::size_t count);

    RefVector<FiniteTimeAction> _actions;
    std::vector<float> _starts;
    std::size_t _current = 0;
    bool _currentStarted = false;
};

}  // namespace engine
