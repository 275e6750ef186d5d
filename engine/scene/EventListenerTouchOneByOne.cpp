/*
 * Creates a touch listener, which dispatch skips until onTouchBegan is set.
 */
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return createAndInit<EventListenerTouchOneByOne>(); }

}  // namespace engine
