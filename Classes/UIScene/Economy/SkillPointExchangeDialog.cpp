/*
 * Exchanges diamonds for skill points on top of the VIP exchange dialog. The press goes through
 * the shared exchange helper, the base class handles the reply first, and this class then copies
 * the new balances into the player and closes.
 */
#include "UIScene/Economy/SkillPointExchangeDialog.h"

#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/Economy/ExchangePress.h"

SkillPointExchangeDialog* SkillPointExchangeDialog::create() {
    return engine::createAndInit<SkillPointExchangeDialog>();
}

engine::MenuHandler SkillPointExchangeDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "normalExchangePress")
        return [this](engine::Ref* sender) { normalExchangePress(sender); };
    return VipExchangeDialog::onResolveMenuItemSelector(target, name);
}

// Run at set-up and after each resume, so the label follows a maximum that changed while the
// dialog was paused.
void SkillPointExchangeDialog::showAmount() {
    LabelText::set(getChildByTag(kAmountTag), std::to_string(PlayerManager::getInstance()->getMaxSkillPointsNum()));
}

void SkillPointExchangeDialog::setupWithScene(HubScene* scene) {
    VipExchangeDialog::setupWithScene(scene);
    showAmount();
}

void SkillPointExchangeDialog::resumeDialog() {
    VipExchangeDialog::resumeDialog();
    showAmount();
}

void SkillPointExchangeDialog::normalExchangePress(engine::Ref*) { exchange::press(this, MSG_EXCHANGE_SKILL_POINT); }

void SkillPointExchangeDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    // ID and body are taken before the base handler runs, so the code below does not depend on
    // what that handler leaves in the manager.
    const _MsgEnum id = net->getReceievePara();
    const engine::VariantMap body = net->getReceieveBody();
    VipExchangeDialog::messageReceieved();
    // Continues only if the base left the dialog idle and the reply belongs to this exchange;
    // other replies end with the base.
    if (getNetState() != NET_DIALOG_IDLE || id != MSG_EXCHANGE_SKILL_POINT) return;
    PlayerManager* player = PlayerManager::getInstance();
    // The current value is passed as the fallback: with 50 diamonds and no "jewel" in the reply,
    // 50 is set again.
    player->setDiamond(replies::intOf(body, "jewel", player->getPlayerDiamond()));
    player->setSkillPoint(replies::intOf(body, "skillpoint", player->getSkillPoint()));
    player->setNextFreeSkillPointTime(replies::intOf(body, "skillcd", player->getNextFreeSkillPointTime()));
    // Holds a reference until the method returns, because closing through okPress may release the
    // last other one.
    engine::RefPtr<SkillPointExchangeDialog> self(this);
    HubScene* scene = getScene();
    if (scene) scene->updateNavigatorState();
    okPress(nullptr);
}
