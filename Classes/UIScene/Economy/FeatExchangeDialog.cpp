/*
 * Computes the feat shown for a purchase, sends the request through the shared exchange press and
 * credits the reply. The base dialog processes each reply first; only a feat reply that leaves it
 * idle is credited here. The balances are stored before the navigator is refreshed and the dialog
 * is left.
 */
#include "UIScene/Economy/FeatExchangeDialog.h"

#include "Core/DataManager.h"
#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/Economy/ExchangePress.h"

FeatExchangeDialog* FeatExchangeDialog::create() { return engine::createAndInit<FeatExchangeDialog>(); }

// With an initial value of 50, a rate of 10 and level 12, this gives 50 + 12 x 10 = 170. It is
// used for the label only; the credited feat is read from the reply.
int FeatExchangeDialog::featPerPurchase() {
    DataManager* data = DataManager::getInstance();
    return data->getConstantParam("VIP_DIAMOND_TO_FEAT_INITIAL").asInt() +
           PlayerManager::getInstance()->getPlayerLevel() * data->getConstantParam("VIP_DIAMOND_TO_FEAT_RATE").asInt();
}

engine::MenuHandler FeatExchangeDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "normalExchangePress")
        return [this](engine::Ref* sender) { normalExchangePress(sender); };
    return VipExchangeDialog::onResolveMenuItemSelector(target, name);
}

void FeatExchangeDialog::setupWithScene(HubScene* scene) {
    VipExchangeDialog::setupWithScene(scene);
    LabelText::set(getChildByTag(kAmountTag), std::to_string(featPerPurchase()));
}

void FeatExchangeDialog::normalExchangePress(engine::Ref*) { exchange::press(this, MSG_EXCHANGE_FEAT); }

void FeatExchangeDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    // The id and body are read first because both are needed again after the base handler.
    const _MsgEnum id = net->getReceievePara();
    const engine::VariantMap body = net->getReceieveBody();
    VipExchangeDialog::messageReceieved();
    if (getNetState() != NET_DIALOG_IDLE || id != MSG_EXCHANGE_FEAT) return;
    SoundController::getInstance()->playUIButtonOKSound();
    PlayerManager* player = PlayerManager::getInstance();
    // The reply carries the new total, not a gain to add; without the field the current total
    // stays.
    player->setFeat(replies::intOf(body, "feat", player->getPlayerFeat()));
    player->setDiamond(replies::intOf(body, "jewel", player->getPlayerDiamond()));
    // Returning or closing may release the dialog while this method still runs.
    engine::RefPtr<FeatExchangeDialog> self(this);
    HubScene* scene = getScene();
    if (!scene) return;
    scene->updateNavigatorState();
    if (getFromDialog()) {
        scene->returnFromDialogToDialog();
        return;
    }
    scene->returnFromDialog();
    scene->checkDailyQuestLayer();
}
