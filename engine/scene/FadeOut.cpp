/*
 * Makes a FadeTo with its end opacity fixed at 0; the start opacity is read when the action
 * starts.
 */
#include "engine/scene/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new (std::nothrow) FadeOut();
    if (action && action->initWithDuration(duration, 0)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

FadeOut* FadeOut::clone() const { return create(_duration); }

}  // namespace engine
