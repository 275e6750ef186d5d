#pragma once
// Calls a function with the node once. The function may remove the node
// with clean-up; the node stays valid until the function returns.

#include <functional>

#include "engine/scene/ActionInstant.h"

namespace engine {

using SEL_CallFuncN = void (Ref::*)(Node*);
#define callfuncN_selector(_SELECTOR) static_cast<::engine::SEL_CallFuncN>(&_SELECTOR)

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    // The target is not retained; it must outlive the action.
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    bool init(const std::function<void(Node*)>& function);
    CallFuncN* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> _function;
};

}  // namespace engine
