/*
 * Covers the hub with a touch listener that the layer registers, suspends and finally releases
 * itself.
 */
#include "UIScene/HelpLayer.h"

#include "UIScene/UIScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

HelpLayer* HelpLayer::create() { return engine::createAndInit<HelpLayer>(); }

bool HelpLayer::init() {
    if (!engine::Layer::init()) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // Paired with the release in the destructor; it keeps the listener alive while onExit has it
    // unregistered.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    // Returning true claims the touch; without that it would not be swallowed and onTouchEnded
    // would not follow.
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    _touchListener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        if (_scene) _scene->stopHelpLayer();
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, kTouchPriority);
    return true;
}

void HelpLayer::onEnter() {
    engine::Layer::onEnter();
    // init has already registered the listener, so this adds it only on a return after onExit.
    if (_touchListener && !_touchListener->isRegistered())
        getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, kTouchPriority);
}

void HelpLayer::onExit() {
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener);
    engine::Layer::onExit();
}

HelpLayer::~HelpLayer() {
    if (!_touchListener) return;
    // The listener's callback captures this, so it must be unregistered before the layer is gone.
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}
