/*
 * Wraps a plain function, or a target and selector pair, in one stored function that update calls.
 */
#include "engine/scene/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* action = new (std::nothrow) CallFunc();
    if (action && action->init(function)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    // A null target or selector still gives an action, not null; its function is empty and update
    // does nothing.
    if (!target || !selector) return create(std::function<void()>());
    return create([target, selector] { (target->*selector)(); });
}

bool CallFunc::init(const std::function<void()>& function) {
    _function = function;
    return true;
}

CallFunc* CallFunc::clone() const { return create(_function); }

void CallFunc::update(float) {
    if (_function) _function();
}

}  // namespace engine
