#include "Core/Frame/NetConnectLayer.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

NetConnectLayer* NetConnectLayer::create() { return engine::createAndInit<NetConnectLayer>(); }

NetConnectLayer::~NetConnectLayer() {
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener);
}

bool NetConnectLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 200))) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    _touchListener->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, kTouchPriority);
    return true;
}
