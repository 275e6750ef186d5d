/*
 * Holds a result page as child 0 and puts a touch listener of its own in front of it. init makes
 * the listener, subclasses give it behaviour through setTouchHandlers, and setupWithScene must run
 * after the page was added, since it looks the page up. Pausing and resuming go through one flag,
 * which keeps the exit and enter hooks paired.
 */
#include "Battle/Scene/ResultLayer.h"

#include "Battle/Scene/BaseResult.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

ResultLayer* ResultLayer::create() { return engine::createAndInit<ResultLayer>(); }

ResultLayer::~ResultLayer() {
    // Null when the base init failed, as the listener is made after that check.
    if (!_touchListener) return;
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

bool ResultLayer::init() {
    if (!engine::Layer::init()) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // The member is a raw pointer, so this reference keeps it valid until the destructor's
    // release.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    // Declines touches until setTouchHandlers installs real handlers.
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    _touchListener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

void ResultLayer::setTouchHandlers(std::function<bool(engine::Touch*, engine::Event*)> began,
                                   std::function<void(engine::Touch*, engine::Event*)> ended) {
    if (!_touchListener) return;
    _touchListener->onTouchBegan = std::move(began);
    _touchListener->onTouchEnded = std::move(ended);
}

void ResultLayer::setupWithScene(ResultScene* scene) {
    _scene = scene;
    // Null when child 0 is missing or is not a BaseResult.
    _page = dynamic_cast<BaseResult*>(getChildByTag(0));
    _paused = false;
    scheduleUpdate();
}

void ResultLayer::pauseLayer() {
    if (_paused) return;
    onExit();
    _paused = true;
}

void ResultLayer::resumeLayer() {
    if (!_paused) return;
    onEnter();
    _paused = false;
}
