/*
 * Previews what the chosen animals turn into and carries out the exchange once the server has
 * agreed. setupWithScene keeps the list ids and fills the icons, with recastPreview reading the
 * expected yield from the table. okPress only sends the request; the player's animals and
 * materials change in messageReceieved, which uses the same _listIDs again. Those ids must
 * therefore still mean the same animals when the reply comes.
 */
#include "UIScene/Collection/RecastAnimalConfirmDialog.h"

#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"

RecastAnimalConfirmDialog* RecastAnimalConfirmDialog::create() {
    return engine::createAndInit<RecastAnimalConfirmDialog>();
}

// Both results are zeroed first, so each early way out leaves defined values. They are looked up
// separately: with yields 10, 20 and 40, star 1 gives 20, while star 3 gives a count of 0 but
// still the fuse material.
void RecastAnimalConfirmDialog::recastPreview(int animalID, int star, int* materialID, int* count) {
    *materialID = 0;
    *count = 0;
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName("Animal_ID.plist");
    if (animalID < 0 || static_cast<std::size_t>(animalID) >= table.size() || !table[animalID].isMap()) return;
    const engine::Variant& row = table[animalID];
    const engine::Variant& fuse = row.at("AnimalFuseDict");
    if (fuse.isMap()) *materialID = fuse.at("MaterialID").asInt();
    const engine::Variant& recast = row.at("AnimalRecastList");
    if (recast.isList() && star >= 0 && static_cast<std::size_t>(star) < recast.size())
        *count = recast.at(static_cast<std::size_t>(star)).asInt();
}

void RecastAnimalConfirmDialog::setupWithScene(HubScene* scene, const engine::VariantList& listIDs) {
    AlertDialogNet::setupWithScene(scene);
    _listIDs = listIDs;
    widgets::runTimeline(this, "arrange_" + std::to_string(_listIDs.size()));
    PlayerManager* player = PlayerManager::getInstance();
    for (std::size_t i = 0; i < _listIDs.size(); ++i) {
        const int listID = _listIDs[i].asInt();
        // The position in the list picks both children: the third animal has index 2 and uses tags
        // 2 and 12.
        const int tag = static_cast<int>(i);
        if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(tag))) icon->setupWithListID(listID, false);
        int materialID = 0;
        int count = 0;
        recastPreview(player->getAnimalIDByListID(listID), player->getAnimalStarByListID(listID), &materialID, &count);
        if (auto* pieces = dynamic_cast<StackMaterialIconItem*>(getChildByTag(tag + kPieceTagBase))) {
            pieces->setupWithMaterialID(materialID);
            pieces->setStackDisplayNum(count);
        }
    }
}

// The list ids are translated into unique ids while the animals still exist; after removeAnimal
// that lookup would no longer fit. The net state check stops a second press from sending the
// request twice.
void RecastAnimalConfirmDialog::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    PlayerManager* player = PlayerManager::getInstance();
    engine::VariantList uniqueIDs;
    for (const engine::Variant& listID : _listIDs)
        uniqueIDs.emplace_back(player->getAnimalUniqueIDByListID(listID.asInt()));
    sendNetMessage(MSG_RECAST_ANIMAL, engine::VariantMap{{"petidlist", uniqueIDs}});
}

// Refused while a request is open, because the reply still needs this dialog and its _listIDs.
void RecastAnimalConfirmDialog::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (HubScene* hub = getScene()) hub->returnFromDialog();
}

void RecastAnimalConfirmDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    auto error = body.find("errno");
    // A missing "errno" and a value of 0 both count as success. Any other number opens the fatal
    // error dialog before the player's data is touched.
    const int number = error != body.end() ? error->second.asInt() : 0;
    if (number != 0) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
        return;
    }
    setNetState(NET_DIALOG_IDLE);
    SoundController::getInstance()->playUIButtonOKSound();
    if (net->getReceievePara() != MSG_RECAST_ANIMAL) return;
    PlayerManager* player = PlayerManager::getInstance();
    engine::VariantList goods;
    auto list = body.find("goodlist");
    if (list != body.end() && list->second.isList())
        for (const engine::Variant& pair : list->second.asList()) {
            // An entry that is not a pair is neither credited nor shown, so goods lists exactly
            // what the player received.
            if (!pair.isList() || pair.size() < 2) continue;
            player->addMaterialByMatID(pair.at(std::size_t{0}).asInt(), pair.at(std::size_t{1}).asInt());
            goods.push_back(pair);
        }
    // Removal comes before the refresh so that the reformable list is rebuilt without these
    // animals. The fuse icon check follows later, when the new pieces are counted too.
    player->removeAnimal(_listIDs);
    player->refreshReformableAnimalArray();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    hub->checkFuseAvailableIcon();
    hub->showAnimalRecastResultDialog(goods);
}

engine::MenuHandler RecastAnimalConfirmDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
