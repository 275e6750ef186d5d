/*
 * Adds the duel refill to the VIP exchange dialog: its own button, a diamond label and the
 * handling of the purchase reply. The press goes through the shared exchange helper, the base
 * class handles the reply first, and a successful purchase then updates the player state and
 * closes the dialog.
 */
#include "UIScene/BattleGroup/DuelAlertDialog.h"

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/PvpReply.h"
#include "UIScene/Economy/ExchangePress.h"
#include "UIScene/UIScene.h"

using engine::lookup;

DuelAlertDialog* DuelAlertDialog::create() { return engine::createAndInit<DuelAlertDialog>(); }

engine::MenuHandler DuelAlertDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "normalExchangePress")
        return [this](engine::Ref* sender) { normalExchangePress(sender); };
    return VipExchangeDialog::onResolveMenuItemSelector(target, name);
}

void DuelAlertDialog::showDiamonds() {
    LabelText::set(getChildByTag(kDiamondTag), std::to_string(PlayerManager::getInstance()->getPlayerDiamond()));
}

void DuelAlertDialog::setupWithScene(HubScene* scene, bool) {
    VipExchangeDialog::setupWithScene(scene);
    showDiamonds();
}

void DuelAlertDialog::updateIAPBack() {
    VipExchangeDialog::updateIAPBack();
    // Drawn again after the base class has done its part, so the label shows the latest amount.
    showDiamonds();
}

void DuelAlertDialog::normalExchangePress(engine::Ref*) { exchange::press(this, MSG_DUEL_RESET_TIMES); }

void DuelAlertDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    // Id and body are taken before the base handler runs, so the checks below do not depend on
    // what it does.
    const _MsgEnum id = net->getReceievePara();
    const engine::VariantMap body = net->getReceieveBody();
    VipExchangeDialog::messageReceieved();
    // A reply to another message, or a dialog not idle after the base handler, changes no attempts
    // or diamonds.
    if (getNetState() != NET_DIALOG_IDLE || id != MSG_DUEL_RESET_TIMES) return;
    PlayerManager* player = PlayerManager::getInstance();
    player->setDuelTimes(PvpReply::maxBattles());
    player->setDiamond(lookup(body, "jewel").asInt());
    SoundController::getInstance()->playUIButtonOKSound();
    // Keeps the dialog alive to the end of this method, as returning from it may release it.
    engine::RefPtr<DuelAlertDialog> self(this);
    HubScene* scene = getScene();
    if (!scene) return;
    scene->updateNavigatorState();
    scene->returnFromDialog();
}
