/*
 * Builds a fade whose target opacity is fixed at 255, so a clone needs only the stored duration.
 */
#include "engine/scene/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new (std::nothrow) FadeIn();
    if (action && action->initWithDuration(duration, 255)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

FadeIn* FadeIn::clone() const { return create(_duration); }

}  // namespace engine
