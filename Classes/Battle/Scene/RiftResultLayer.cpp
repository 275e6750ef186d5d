/*
 * Leads the result page at tag 0 from its stars to the change of scene. Setup fills the page and
 * starts it, the touch handlers wait until it reports itself finished, and update waits for its
 * exit to end. The page's own flags carry the progress between these steps, so the layer keeps no
 * stage counter.
 */
#include "Battle/Scene/RiftResultLayer.h"

#include "Battle/Scene/BaseResult.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "GameModes/RiftManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

constexpr int kResultRift = 3;

}  // namespace

RiftResultLayer* RiftResultLayer::create() { return engine::createAndInit<RiftResultLayer>(); }

// The listener exists only if setup found a page, so there may be nothing to undo. It leaves the
// dispatcher before the reference taken in setup is given up.
RiftResultLayer::~RiftResultLayer() {
    if (!_touchListener) return;
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

void RiftResultLayer::setupWithScene(ResultScene* scene, int star, int gold, const engine::VariantList& items) {
    _scene = scene;
    _page = dynamic_cast<BaseResult*>(getChildByTag(0));
    _paused = false;
    _star = star;
    // Without a page neither the update nor the listener is set up, so the layer stays idle.
    if (!_page) {
        ENGINE_WARN("rift result: no page at tag 0");
        return;
    }
    _page->setupWithScene(scene, 0, gold, 0, star, items);
    _page->playStar();
    scheduleUpdate();
    // A repeated setup refills the page but keeps the first listener; a second one would handle
    // each tap twice.
    if (_touchListener) return;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

// The flag keeps onExit and onEnter paired: a second pause, or a resume without a pause, does
// nothing.
void RiftResultLayer::pauseLayer() {
    if (_paused) return;
    onExit();
    _paused = true;
}

void RiftResultLayer::resumeLayer() {
    if (!_paused) return;
    onEnter();
    _paused = false;
}

bool RiftResultLayer::onTouchBegan(engine::Touch*, engine::Event*) { return _page && _page->getIsFinised(); }

void RiftResultLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!_page || !_page->getIsFinised()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    _page->hideClickNext();
    RiftManager::getInstance()->resetRiftManager();
    _page->playExit();
}

void RiftResultLayer::update(float) {
    if (!_page || !_page->getIsExit()) return;
    // Unscheduled before the switch, so that a later frame cannot ask for it again.
    unscheduleUpdate();
    SceneManager::getInstance()->changeUISceneFromResult(kResultRift);
}
