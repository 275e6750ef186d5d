/*
 * Carries out the shared market buttons by asking the hub for another page or dialog. Each action
 * first passes through idleHub, which gives the hub only when a press may be acted on.
 */
#include "UIScene/Economy/MarketPages.h"

#include "Core/SoundController.h"
#include "UIScene/Economy/MarketBaseLayer.h"
#include "UIScene/UIScene.h"

namespace marketpages {

namespace {

UIScene* idleHub(MarketBaseLayer* page) {
    // A null page, a request in flight or a scene that is not the hub all give null, and the
    // callers then return before playing a sound.
    if (!page || page->getNetState() != NET_LAYER_IDLE) return nullptr;
    return dynamic_cast<UIScene*>(page->getScene());
}

}  // namespace

void close(MarketBaseLayer* page) {
    UIScene* hub = idleHub(page);
    if (!hub) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    hub->showBattleBaseLayer();
}

void refresh(MarketBaseLayer* page) {
    UIScene* hub = idleHub(page);
    if (!hub) return;
    SoundController::getInstance()->playUIButtonOKSound();
    hub->showMarketRefreshConfrimDialog(page->getMarketType());
}

void switchMarket(MarketBaseLayer* page) {
    UIScene* hub = idleHub(page);
    if (!hub) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (page->getMarketType() == MARKET_TYPE_RIFT)
        hub->showBlackMarketLayer();
    else
        hub->showRiftMarketLayer();
}

}  // namespace marketpages
