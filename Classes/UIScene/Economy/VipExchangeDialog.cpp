/*
 * Asks for a purchase's use count and price, then combines the reply with the limit from the local
 * VIP table. The subclass's prop id selects what the server reports, and its prop name selects the
 * column for the limit. Uses and price change only with a reply, while the limit is read again on
 * resume and the diamond state is judged again after a store visit.
 */
#include "UIScene/Economy/VipExchangeDialog.h"

#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/VipLimit.h"
#include "UIScene/UIScene.h"

using engine::lookup;

engine::MenuHandler VipExchangeDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    if (name == "shopPress") return [this](engine::Ref* sender) { shopPress(sender); };
    // Names not handled here go on to the base dialog.
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}

void VipExchangeDialog::setupWithScene(HubScene* scene) {
    AlertDialogNet::setupWithScene(scene);
    sendNetMessage(MSG_VIP_EXCHANGE_INFO, engine::VariantMap{{"type", getVipPropID()}});
}

void VipExchangeDialog::update(float dt) { AlertDialogNet::update(dt); }

int VipExchangeDialog::readLimit() const { return viplimit::limitOf(getVipPropName()); }

void VipExchangeDialog::showUses() {
    LabelText::set(getChildByTag(kUsesTag), std::to_string(_uses) + "/" + std::to_string(_limit));
}

void VipExchangeDialog::showDiamondState() {
    // An exact match is enough: 50 diamonds cover a price of 50.
    const bool enough = PlayerManager::getInstance()->getPlayerDiamond() >= _price;
    widgets::runTimeline(this, enough ? "arrange_normal" : "arrange_diamond_lack");
}

void VipExchangeDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap& body = net->getReceieveBody();
    if (auto it = body.find("errno"); it != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, it->second.asInt());
        return;
    }
    setNetState(NET_DIALOG_IDLE);
    // Replies to a subclass's own messages stop here with the state already idle, leaving uses,
    // price and limit as they were.
    if (net->getReceievePara() != MSG_VIP_EXCHANGE_INFO) return;
    _uses = lookup(body, "curtimes").asInt();
    _price = lookup(body, "jewel").asInt();
    _limit = readLimit();
    showUses();
    LabelText::set(getChildByTag(kPriceTag), std::to_string(_price));
    showDiamondState();
}

void VipExchangeDialog::resumeDialog() {
    AlertDialogNet::resumeDialog();
    // The VIP level may have changed while the dialog was covered; the uses shown are still those
    // of the last reply.
    _limit = readLimit();
    showUses();
}

void VipExchangeDialog::updateIAPBack() {
    showDiamondState();
    if (HubScene* scene = getScene()) scene->updateNavigatorState();
}

void VipExchangeDialog::closePress(engine::Ref* sender) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    AlertDialog::cancelPress(sender);
}

void VipExchangeDialog::shopPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* scene = dynamic_cast<UIScene*>(getScene())) scene->showInstantShop(this);
}
