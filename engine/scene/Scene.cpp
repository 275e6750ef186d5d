/*
 * Builds a node sized to the director's window, so that size must be known before init runs.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() { return createAndInit<Scene>(); }

Scene::Scene() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

}  // namespace engine
