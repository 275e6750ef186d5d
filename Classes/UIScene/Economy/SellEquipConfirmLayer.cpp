/*
 * Confirms an equipment sale and carries it out once the server agrees. The dialog keeps list IDs
 * throughout: set-up resolves them to equipment IDs for price and rarity, okPress to unique IDs
 * for the request, and messageReceieved uses them to remove the pieces. They must therefore still
 * point at the same pieces when the reply arrives.
 */
#include "UIScene/Economy/SellEquipConfirmLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/SaleReply.h"
#include "UIScene/UIScene.h"

SellEquipConfirmLayer* SellEquipConfirmLayer::create() { return engine::createAndInit<SellEquipConfirmLayer>(); }

void SellEquipConfirmLayer::setupWithScene(HubScene* scene, const engine::VariantList& listIDs, int detailIndex) {
    AlertDialogNet::setupWithScene(scene);
    _listIDs = listIDs;
    _detailIndex = detailIndex;
    PlayerManager* player = PlayerManager::getInstance();
    int gold = 0;
    bool warned = false;
    // Two pieces worth 100 and 250 with rarities 0 and 1 show a count of 2, a total of 350 and the
    // warning. An empty list shows zeros and hides it.
    for (const engine::Variant& listID : _listIDs) {
        const int equipID = player->getEquipmentIDByListID(listID.asInt());
        gold += player->getEquipmentGoldByEquipID(equipID);
        warned = warned || player->getEquipmentRareByEquipID(equipID) >= 1;
    }
    LabelText::set(getChildByTag(kCountTag), std::to_string(_listIDs.size()));
    LabelText::set(getChildByTag(kGoldTag), std::to_string(gold));
    if (engine::Node* warning = getChildByTag(kWarningTag)) warning->setVisible(warned);
}

void SellEquipConfirmLayer::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playSound(sale::kConfirmSound);
    PlayerManager* player = PlayerManager::getInstance();
    engine::VariantList uniqueIDs;
    // The request carries unique IDs because a list ID is only the player's local handle; they are
    // looked up here, while the pieces are still held.
    for (const engine::Variant& listID : _listIDs)
        uniqueIDs.emplace_back(player->getEquipmentUniqueIDByListID(listID.asInt()));
    sendNetMessage(MSG_SELL_ITEMS, engine::VariantMap{{"equipids", uniqueIDs}});
}

void SellEquipConfirmLayer::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    if (_detailIndex < 0)
        hub->returnFromDialog();
    else
        hub->showEquipDetailDialogByEquipListID(_detailIndex, 0);
}

void SellEquipConfirmLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    if (!sale::succeeded(body)) return;
    setNetState(NET_DIALOG_RECEIVED);
    PlayerManager* player = PlayerManager::getInstance();
    sale::applyGold(body);
    // Removal comes before the inventory is opened, so the new page is built without the sold
    // pieces. It also comes before the hub test, so the player state is updated even when there is
    // no page to show.
    player->removeEquip(_listIDs);
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    hub->updateNavigatorState();
    hub->showWareHouseEquipLayer();
}

engine::MenuHandler SellEquipConfirmLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Only cancel is bound here; the OK press is left to the base resolver.
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
