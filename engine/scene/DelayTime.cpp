/*
 * Builds autoreleased delays through the base class's duration set-up; a clone is a fresh action
 * made from the stored duration.
 */
#include "engine/scene/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new (std::nothrow) DelayTime();
    if (action && action->initWithDuration(duration)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

DelayTime* DelayTime::clone() const { return create(_duration); }

}  // namespace engine
