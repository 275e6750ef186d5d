/*
 * Sizes a node to the director's window size during init.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() { return createAndInit<Layer>(); }

Layer::Layer() {
    _ignoreAnchorPointForPosition = true;
    // Position ignores this anchor, but the AR conversions still measure from it, here the centre.
    _anchorPoint = Vec2(0.5f, 0.5f);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

}  // namespace engine
