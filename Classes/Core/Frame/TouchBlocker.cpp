/*
 * Puts a listener on a node that claims each touch it is offered and passes none on; a null node
 * is ignored.
 */
#include "Core/Frame/TouchBlocker.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

void TouchBlocker::blockBelow(engine::Node* node) {
    if (!node) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing works only on claimed touches, hence the constant true.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->setSwallowTouches(true);
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}
