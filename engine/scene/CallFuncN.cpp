/*
 * Stores one function, given directly or built from a target and selector, and calls it with the
 * action's node on update.
 */
#include "engine/scene/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    auto* action = new (std::nothrow) CallFuncN();
    if (action && action->init(function)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    if (!target || !selector) return create(std::function<void(Node*)>());
    // The node is not captured but passed in by update, so a clone calls the same target with its
    // own node.
    return create([target, selector](Node* node) { (target->*selector)(node); });
}

bool CallFuncN::init(const std::function<void(Node*)>& function) {
    _function = function;
    return true;
}

CallFuncN* CallFuncN::clone() const { return create(_function); }

void CallFuncN::update(float) {
    // The action manager keeps the node alive while this runs.
    if (_function && _target) _function(_target);
}

}  // namespace engine
