/*
 * Specialises the market base for rift coins: it sets the market type, asks for the goods, shows
 * the coin balance and passes its buttons on to the shared marketpages functions.
 */
#include "UIScene/Economy/RiftMarketLayer.h"

#include "Core/LabelText.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/MarketPages.h"

RiftMarketLayer* RiftMarketLayer::create() { return engine::createAndInit<RiftMarketLayer>(); }

engine::MenuHandler RiftMarketLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Only these two names are bound here; others go on to the base resolver.
    if (target == this && name == "refreshPress") return [this](engine::Ref* sender) { refreshPress(sender); };
    if (target == this && name == "switchPress") return [this](engine::Ref* sender) { switchPress(sender); };
    return MarketBaseLayer::onResolveMenuItemSelector(target, name);
}

void RiftMarketLayer::setupWithScene(HubScene* scene) {
    MarketBaseLayer::setupWithScene(scene);
    // The type is set before the list is asked for, so the request starts with the rift market
    // already selected.
    _marketType = MARKET_TYPE_RIFT;
    askMarketList();
}

void RiftMarketLayer::setPlayerStatus() {
    LabelText::set(getChildByTag(kRiftCoinLabel), std::to_string(PlayerManager::getInstance()->getPlayerRiftCoin()));
}

void RiftMarketLayer::closePress(engine::Ref*) { marketpages::close(this); }
void RiftMarketLayer::refreshPress(engine::Ref*) { marketpages::refresh(this); }
void RiftMarketLayer::switchPress(engine::Ref*) { marketpages::switchMarket(this); }
