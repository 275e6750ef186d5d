#pragma once
// Calls a function once. The function may stop the action or remove the
// node with clean-up.

#include <functional>

#include "engine/scene/ActionInstant.h"

namespace engine {

using SEL_CallFunc = void (Ref::*)();
#define callfunc_selector(_SELECTOR) static_cast<::engine::SEL_CallFunc>(&_SELECTOR)

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    // The target is not retained; it must outlive the action.
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    bool init(const std::function<void()>& function);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> _function;
};

}  // namespace engine
