/*
 * Shows the diamond balance and buys energy through the shared exchange press, then applies the
 * reply. The base dialog handles set-up, uses and general replies. This class adds the balance
 * redraw after each of those steps that can change it and takes the energy-full error for itself.
 * A successful purchase stores the new balances first, then closes the dialog and refreshes the
 * hub's navigator.
 */
#include "UIScene/Economy/EnergyAlertDialog.h"

#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/Economy/ExchangePress.h"
#include "UIScene/UIScene.h"

EnergyAlertDialog* EnergyAlertDialog::create() { return engine::createAndInit<EnergyAlertDialog>(); }

engine::MenuHandler EnergyAlertDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "normalExchangePress")
        return [this](engine::Ref* sender) { normalExchangePress(sender); };
    return VipExchangeDialog::onResolveMenuItemSelector(target, name);
}

void EnergyAlertDialog::showDiamonds() {
    LabelText::set(getChildByTag(kDiamondTag), std::to_string(PlayerManager::getInstance()->getPlayerDiamond()));
}

void EnergyAlertDialog::setupWithScene(HubScene* scene, bool note) {
    VipExchangeDialog::setupWithScene(scene);
    showDiamonds();
    if (engine::Node* text = getChildByTag(kNoteTag)) text->setVisible(note);
}

void EnergyAlertDialog::updateIAPBack() {
    VipExchangeDialog::updateIAPBack();
    showDiamonds();
}

void EnergyAlertDialog::normalExchangePress(engine::Ref*) { exchange::press(this, MSG_EXCHANGE_ENERGY); }

void EnergyAlertDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const _MsgEnum id = net->getReceievePara();
    const engine::VariantMap body = net->getReceieveBody();
    // Tested before the base handler runs, so that this one error never reaches it.
    if (id == MSG_EXCHANGE_ENERGY && replies::intOf(body, "errno", 0) == R_ENERGY_FULL) {
        // The base handler is skipped on this branch, so the dialog has to leave its pending state
        // here.
        setNetState(NET_DIALOG_IDLE);
        engine::RefPtr<EnergyAlertDialog> self(this);
        if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showEnergyFullDialog();
        return;
    }
    VipExchangeDialog::messageReceieved();
    // Only an energy reply that the base handler has brought back to idle is credited.
    if (getNetState() != NET_DIALOG_IDLE || id != MSG_EXCHANGE_ENERGY) return;
    PlayerManager* player = PlayerManager::getInstance();
    // A field missing from the reply leaves the stored value as it is, because the current value
    // is the default.
    player->setDiamond(replies::intOf(body, "jewel", player->getPlayerDiamond()));
    player->setPlayerEnergy(replies::intOf(body, "energy", player->getPlayerEnergy()));
    player->setPlayerEnergyTime(replies::intOf(body, "energytime", player->getPlayerEnergyTime()));
    // Closing may drop the last reference to this dialog, so it is held until the method ends.
    engine::RefPtr<EnergyAlertDialog> self(this);
    HubScene* scene = getScene();
    okPress(nullptr);
    if (scene) scene->updateNavigatorState();
}
