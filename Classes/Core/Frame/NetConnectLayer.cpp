/*
 * Builds the dimming layer and its touch listener, which is registered at a fixed priority and so
 * has to be removed by hand in the destructor.
 */
#include "Core/Frame/NetConnectLayer.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

NetConnectLayer* NetConnectLayer::create() { return engine::createAndInit<NetConnectLayer>(); }

NetConnectLayer::~NetConnectLayer() {
    // Held by us too: a director reset may drop the dispatcher's reference first.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

bool NetConnectLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 200))) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    // A touch is swallowed only if its began handler returns true, so this line and the next work
    // together.
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    _touchListener->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, kTouchPriority);
    return true;
}
