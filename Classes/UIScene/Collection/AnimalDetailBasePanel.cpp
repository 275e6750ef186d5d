/*
 * Gives panels a touch listener that forwards to a virtual onTouchBegan, so a subclass can claim
 * touches by overriding it.
 */
#include "UIScene/Collection/AnimalDetailBasePanel.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

AnimalDetailBasePanel::~AnimalDetailBasePanel() {
    // Null if init failed before the listener was made.
    if (_touchListener) _touchListener->release();
}

bool AnimalDetailBasePanel::init() {
    if (!engine::Layer::init()) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    // Swallowing applies to claimed touches only, so it has no effect while onTouchBegan returns
    // false.
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

bool AnimalDetailBasePanel::onTouchBegan(engine::Touch*, engine::Event*) { return false; }
