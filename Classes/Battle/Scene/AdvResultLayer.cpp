/*
 * Shows the page that setupWithScene finds at tag 0 and carries the player from its rewards back
 * to the scene. setupWithScene fills the page and starts frame updates; a completed tap then
 * starts the page's exit, and update polls getIsExit before calling friendEnd. Taps and updates
 * share nothing but the page's own state. The page must already be a child when setupWithScene
 * runs, otherwise neither the updates nor the taps do anything.
 */
#include "Battle/Scene/AdvResultLayer.h"

#include "Battle/Scene/BaseResult.h"
#include "Battle/Scene/ResultScene.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

AdvResultLayer* AdvResultLayer::create() { return engine::createAndInit<AdvResultLayer>(); }

AdvResultLayer::~AdvResultLayer() {
    if (!_touchListener) return;
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

void AdvResultLayer::setupWithScene(ResultScene* scene, int exp, int gold, int perfectGold, int facebookGold, int feat,
                                    int star, const engine::VariantList& items) {
    _scene = scene;
    _page = dynamic_cast<BaseResult*>(getChildByTag(0));
    PlayerManager* player = PlayerManager::getInstance();
    // The pending count is read before it is zeroed, so this page gets the value and a later
    // result does not count it again.
    const int perfectKill = player->getPerfectKillToAdd();
    player->setPerfectKillToAdd(0);
    if (!_page) {
        ENGINE_WARN("adventure result: no page at tag 0");
        return;
    }
    _page->setupWithScene(scene, exp, gold, perfectGold, facebookGold, feat, star, perfectKill, items);
    _page->playStar();
    scheduleUpdate();
}

void AdvResultLayer::onEnter() {
    engine::Layer::onEnter();
    // A layer can enter more than once; the first listener is kept, so one tap is not delivered
    // twice.
    if (_touchListener) return;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // This reference keeps the pointer valid until the destructor, which unregisters the listener
    // before releasing it.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

bool AdvResultLayer::onTouchBegan(engine::Touch*, engine::Event*) { return _page && _page->getIsFinised(); }

void AdvResultLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!_page || !_page->getIsFinised()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    _page->hideClickNext();
    AdventureManager::getInstance()->resetAdvManager();
    _page->playExit();
}

void AdvResultLayer::update(float) {
    if (!_page || !_page->getIsExit()) return;
    // Updates stop before the hand-over, so friendEnd is called from here once, not on each later
    // frame.
    unscheduleUpdate();
    if (_scene) _scene->friendEnd();
}
