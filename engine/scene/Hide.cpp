/*
 * Clears the target's visible flag on update, whatever progress value it is given.
 */
#include "engine/scene/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() { return createAndInit<Hide>(); }

Hide* Hide::clone() const { return create(); }

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

}  // namespace engine
