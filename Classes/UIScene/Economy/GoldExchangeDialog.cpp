/*
 * Computes the gold shown for a purchase, sends the request through the shared exchange press and
 * stores the balances from the reply. The base dialog sees each reply first, and this class goes
 * on only for a gold reply that leaves it idle. It then refreshes the navigator, closes and has
 * the hub check the daily quests, in that order.
 */
#include "UIScene/Economy/GoldExchangeDialog.h"

#include "Core/DataManager.h"
#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/Economy/ExchangePress.h"

GoldExchangeDialog* GoldExchangeDialog::create() { return engine::createAndInit<GoldExchangeDialog>(); }

// At level 20 with a rate of 100 and an initial value of 500, this gives 20 x 100 + 500 = 2500.
int GoldExchangeDialog::goldPerPurchase() {
    DataManager* data = DataManager::getInstance();
    return PlayerManager::getInstance()->getPlayerLevel() * data->getConstantParam("VIP_DIAMOND_TO_GOLD_RATE").asInt() +
           data->getConstantParam("VIP_DIAMOND_TO_GOLD_INITIAL").asInt();
}

engine::MenuHandler GoldExchangeDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "normalExchangePress")
        return [this](engine::Ref* sender) { normalExchangePress(sender); };
    return VipExchangeDialog::onResolveMenuItemSelector(target, name);
}

void GoldExchangeDialog::setupWithScene(HubScene* scene) {
    VipExchangeDialog::setupWithScene(scene);
    LabelText::set(getChildByTag(kAmountTag), std::to_string(goldPerPurchase()));
}

void GoldExchangeDialog::normalExchangePress(engine::Ref*) { exchange::press(this, MSG_EXCHANGE_GOLD); }

void GoldExchangeDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const _MsgEnum id = net->getReceievePara();
    const engine::VariantMap body = net->getReceieveBody();
    VipExchangeDialog::messageReceieved();
    if (getNetState() != NET_DIALOG_IDLE || id != MSG_EXCHANGE_GOLD) return;
    PlayerManager* player = PlayerManager::getInstance();
    // The balances are replaced, not added to; a missing field keeps the present one.
    player->setGold(replies::intOf(body, "gold", player->getPlayerGold()));
    player->setDiamond(replies::intOf(body, "jewel", player->getPlayerDiamond()));
    engine::RefPtr<GoldExchangeDialog> self(this);
    // The scene is fetched before the dialog closes, because it is needed again afterwards for the
    // quest check.
    HubScene* scene = getScene();
    if (scene) scene->updateNavigatorState();
    okPress(nullptr);
    if (scene) scene->checkDailyQuestLayer();
}
