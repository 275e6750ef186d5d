/*
 * Turns the target's visibility on whatever progress update is given; without a target it does
 * nothing.
 */
#include "engine/scene/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createAndInit<Show>(); }

Show* Show::clone() const { return create(); }

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

}  // namespace engine
