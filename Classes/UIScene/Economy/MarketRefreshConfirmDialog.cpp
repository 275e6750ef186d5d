/*
 * Sends the paid refresh of one market and, once the reply is in, stores the new diamond balance
 * and reopens that market. The market kind given at setup picks the VIP property, the request's
 * "type" and the page to reopen. The exchange itself, with its net state, is left to
 * VipExchangeDialog.
 */
#include "UIScene/Economy/MarketRefreshConfirmDialog.h"

#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/Economy/ExchangePress.h"
#include "UIScene/Economy/MarketBaseLayer.h"
#include "UIScene/UIScene.h"

namespace {

constexpr int kBlackMarketProp = 6;
constexpr int kRiftMarketProp = 7;

}  // namespace

MarketRefreshConfirmDialog* MarketRefreshConfirmDialog::create() {
    return engine::createAndInit<MarketRefreshConfirmDialog>();
}

std::string MarketRefreshConfirmDialog::getVipPropName() const {
    return _marketType == MARKET_TYPE_RIFT ? "RiftMarketResetTimes" : "BlackMarketResetTimes";
}

// Has to pick by the same test as getVipPropName, so that the id and the name speak of the same
// market.
int MarketRefreshConfirmDialog::getVipPropID() const {
    return _marketType == MARKET_TYPE_RIFT ? kRiftMarketProp : kBlackMarketProp;
}

engine::MenuHandler MarketRefreshConfirmDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                          const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    // The layout's close button: it waits for a pending refresh like the others.
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { closePress(sender); };
    return VipExchangeDialog::onResolveMenuItemSelector(target, name);
}

void MarketRefreshConfirmDialog::setupWithScene(HubScene* scene, int marketType) {
    // Stored before the base setup runs, so that the two VIP property getters already answer for
    // the right market if they are asked during it.
    _marketType = marketType;
    if (_marketType == MARKET_TYPE_RIFT) {
        if (engine::Node* node = getChildByTag(kRiftHiddenTag)) node->setVisible(false);
        if (engine::Node* node = getChildByTag(kUsesTag)) node->setVisible(false);
    }
    VipExchangeDialog::setupWithScene(scene);
}

void MarketRefreshConfirmDialog::okPress(engine::Ref*) {
    exchange::press(this, MSG_MARKET_REFRESH, engine::VariantMap{{"type", _marketType}});
}

void MarketRefreshConfirmDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const _MsgEnum id = net->getReceievePara();
    // The id and a copy of the body are taken before the base handler runs, so the steps below
    // work on this reply whatever that handler does.
    const engine::VariantMap body = net->getReceieveBody();
    VipExchangeDialog::messageReceieved();
    // Goes on only when the base handler has left the dialog idle and the reply belongs to a
    // market refresh; other replies end here.
    if (getNetState() != NET_DIALOG_IDLE || id != MSG_MARKET_REFRESH) return;
    SoundController::getInstance()->playUIButtonOKSound();
    PlayerManager* player = PlayerManager::getInstance();
    // The present balance is passed as the fallback for a reply without "jewel".
    player->setDiamond(replies::intOf(body, "jewel", player->getPlayerDiamond()));
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // The balance is stored before this call and before the market reopens, so both can show the
    // new amount.
    hub->updateNavigatorState();
    // Reopening replaces the page and this dialog.
    engine::RefPtr<MarketRefreshConfirmDialog> self(this);
    if (_marketType == MARKET_TYPE_RIFT)
        hub->showRiftMarketLayer();
    else
        hub->showBlackMarketLayer();
}
