/*
 * Confirms the sale of material stacks, each pick naming a list ID and the number to sell. Set-up
 * totals the picks and notes which inventory to return to, okPress turns them into material ID and
 * count pairs, and messageReceieved books the gold and removes the same picks. The stored picks
 * must stay unchanged between request and reply.
 */
#include "UIScene/Economy/SellMaterialConfirmLayer.h"

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "UIScene/Economy/SaleReply.h"
#include "UIScene/UIScene.h"

namespace {

// A pick that is not a map reads as 0 for either key, so it adds nothing to the count or the gold.
int field(const engine::Variant& pick, const char* key) { return pick.isMap() ? pick.at(key).asInt() : 0; }

}  // namespace

SellMaterialConfirmLayer* SellMaterialConfirmLayer::create() {
    return engine::createAndInit<SellMaterialConfirmLayer>();
}

void SellMaterialConfirmLayer::setupWithScene(HubScene* scene, const engine::VariantList& picks) {
    AlertDialogNet::setupWithScene(scene);
    _picks = picks;
    PlayerManager* player = PlayerManager::getInstance();
    int count = 0;
    int gold = 0;
    bool warned = false;
    for (const engine::Variant& pick : _picks) {
        const int listID = field(pick, "ListID");
        const int sold = field(pick, "SellCount");
        // Written on each turn, so the last pick decides which material inventory opens after the
        // sale.
        _isHeart = player->isMaterialHeartByListID(listID);
        count += sold;
        // The price is per unit: 3 pieces at 20 and 2 at 50 give a count of 5 and 160 gold.
        gold += sold * player->getMaterialGoldByListID(listID);
        warned = warned || player->getMaterialRareByListID(listID) >= 1;
    }
    LabelText::set(getChildByTag(kCountTag), std::to_string(count));
    LabelText::set(getChildByTag(kGoldTag), std::to_string(gold));
    if (engine::Node* warning = getChildByTag(kWarningTag)) warning->setVisible(warned);
}

void SellMaterialConfirmLayer::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playSound(sale::kConfirmSound);
    PlayerManager* player = PlayerManager::getInstance();
    engine::VariantList materials;
    // Each entry becomes a pair in the order [material ID, count]. The server is given the
    // material ID, not the local list ID.
    for (const engine::Variant& pick : _picks)
        materials.emplace_back(
            engine::VariantList{player->getMaterialIDByListID(field(pick, "ListID")), field(pick, "SellCount")});
    sendNetMessage(MSG_SELL_ITEMS, engine::VariantMap{{"materiallist", materials}});
}

void SellMaterialConfirmLayer::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (HubScene* hub = getScene()) hub->returnFromDialog();
}

void SellMaterialConfirmLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    if (!sale::succeeded(body)) return;
    setNetState(NET_DIALOG_RECEIVED);
    PlayerManager* player = PlayerManager::getInstance();
    sale::applyGold(body);
    player->removeMaterial(_picks);
    // Has to follow the removal, since the reformable animals depend on the materials that are
    // left; the navigator and the inventory come after both.
    player->refreshReformableAnimalArray();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    hub->updateNavigatorState();
    hub->showWareHouseMaterialLayer(_isHeart);
}

engine::MenuHandler SellMaterialConfirmLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
