/*
 * A single step of any dt shows progress 1 and finishes; startWithTarget re-arms it.
 */
#include "engine/scene/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1.0f);
}

}  // namespace engine
