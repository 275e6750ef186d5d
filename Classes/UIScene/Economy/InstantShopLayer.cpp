/*
 * Puts the store page over another scene and remembers which kind of host must remove it. Each
 * set-up fills one host pointer and clears the other, so the back button can pick the host by
 * testing them in turn.
 */
#include "UIScene/Economy/InstantShopLayer.h"

#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/StoreOverlayHost.h"
#include "UIScene/UIScene.h"

namespace {

constexpr std::uint8_t kOverlayOpacity = 200;

}  // namespace

InstantShopLayer* InstantShopLayer::create() { return engine::createAndInit<InstantShopLayer>(); }

bool InstantShopLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, kOverlayOpacity)); }

void InstantShopLayer::setupWithScene(HubScene* scene, UILayer* back) {
    ShopLayer::setupWithScene(scene);
    _hub = dynamic_cast<UIScene*>(scene);
    _sceneHost = nullptr;
    _backDelegate = back;
}

void InstantShopLayer::setupWithGameScene(StoreOverlayHost* battle, UILayer* back) {
    // There is no hub scene here, so the base page is set up with null.
    ShopLayer::setupWithScene(nullptr);
    _hub = nullptr;
    _sceneHost = battle;
    _backDelegate = back;
}

void InstantShopLayer::setupWithResultScene(StoreOverlayHost* result, UILayer* back) {
    setupWithGameScene(result, back);
}

void InstantShopLayer::showPrivilege() {
    widgets::runTimeline(this, "arrange_privilege");
    showPrivilegePage();
}

void InstantShopLayer::backButtonPressed(engine::Ref*) {
    // Ignored during a payment, so the overlay is not taken away under it.
    if (getIsPurchase()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    // The host's removal releases this overlay.
    engine::RefPtr<InstantShopLayer> self(this);
    // The opener is told before the host removes the overlay.
    if (_backDelegate) _backDelegate->updateIAPBack();
    if (_hub)
        _hub->removeInstantShop();
    else if (_sceneHost)
        _sceneHost->removeInstantShop();
}
