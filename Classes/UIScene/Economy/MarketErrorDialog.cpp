/*
 * Remembers which market refused a purchase, so that OK can reopen that same market page through
 * the hub.
 */
#include "UIScene/Economy/MarketErrorDialog.h"

#include "Core/SoundController.h"
#include "UIScene/Economy/MarketBaseLayer.h"
#include "UIScene/UIScene.h"

MarketErrorDialog* MarketErrorDialog::create() { return engine::createAndInit<MarketErrorDialog>(); }

engine::MenuHandler MarketErrorDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Only cancelPress on the dialog itself is bound here; every other target or name is left to
    // AlertDialog.
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}

void MarketErrorDialog::setupWithScene(HubScene* scene, int marketType) {
    AlertDialog::setupWithScene(scene);
    _marketType = marketType;
}

void MarketErrorDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // Reopening replaces the page and this dialog.
    engine::RefPtr<MarketErrorDialog> self(this);
    // Any kind other than rift, the initial 0 included, reopens the black market.
    if (_marketType == MARKET_TYPE_RIFT)
        hub->showRiftMarketLayer();
    else
        hub->showBlackMarketLayer();
}
