/*
 * Creates a keyboard listener with both callbacks empty, through createAndInit.
 */
#include "engine/scene/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() { return createAndInit<EventListenerKeyboard>(); }

}  // namespace engine
