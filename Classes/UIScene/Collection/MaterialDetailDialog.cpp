/*
 * Shows one material and, in the slot variant, puts some of it into an animal's slot. The setup
 * methods that take ids store them and end in setupWithType, which picks the timeline, fills the
 * children found by tag and starts the embedded list. equipPress changes the player's data and
 * then sends the message; messageReceieved takes the reply and closes the dialog through okPress.
 * The button handlers share isBusy as their gate, so a press does nothing while this dialog or its
 * list still waits for a reply.
 */
#include "UIScene/Collection/MaterialDetailDialog.h"

#include <algorithm>

#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/SoundController.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/Collection/MaterialGetList.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

// Accepts null, so a layout that lacks one of the optional children needs no check at the call.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A null node or one of another class is left as it is, because the cast then gives null.
void setLocKey(engine::Node* node, const std::string& key) {
    if (auto* label = dynamic_cast<LocalizedBitmapFontLabel*>(node)) label->setLocKey(key);
}

}  // namespace

MaterialDetailDialog* MaterialDetailDialog::create() { return engine::createAndInit<MaterialDetailDialog>(); }

// Looked up by tag on each call instead of being cached, and null when child 0 is absent or of
// another class; callers must check.
MaterialGetList* MaterialDetailDialog::getGetList() const {
    return dynamic_cast<MaterialGetList*>(getChildByTag(kGetListTag));
}

// The list id is turned into a material id here, once, and only the material id is kept. The last
// argument is ignored: this entry point always displays.
void MaterialDetailDialog::setupWithSceneWithListID(HubScene* scene, int listID, int) {
    AlertDialogNet::setupWithScene(scene);
    _materialID = PlayerManager::getInstance()->getMaterialIDByListID(listID);
    setupWithType(kDisplay);
}

void MaterialDetailDialog::setupWithSceneWithMatID(HubScene* scene, int materialID, int) {
    AlertDialogNet::setupWithScene(scene);
    _materialID = materialID;
    setupWithType(kDisplay);
}

// All four values must be stored before setupWithType runs, since it reads _materialID and may
// lower _count.
void MaterialDetailDialog::setupWithScene(HubScene* scene, int materialID, int animalListID, int slotID, int count) {
    AlertDialogNet::setupWithScene(scene);
    _materialID = materialID;
    _animalListID = animalListID;
    _slotID = slotID;
    _count = count;
    setupWithType(kPutIntoSlot);
}

// Expects _materialID to be set already. The owned count is read once at the start and serves the
// clamp, the owned label and the fuse check, so the three agree with each other.
void MaterialDetailDialog::setupWithType(int type) {
    _type = type;
    PlayerManager* player = PlayerManager::getInstance();
    const bool heart = player->isMaterialHeartByMaterialID(_materialID);
    const int owned = player->getCountOfMaterialByMaterialID(_materialID);
    if (type == kPutIntoSlot) {
        widgets::runTimeline(this, "arrange_normal");
        // Never offers more than the player has: a count of 5 with 3 owned becomes 3. equipPress
        // later adds and removes this same _count, so the label shows the amount that is really
        // moved.
        _count = std::min(_count, owned);
        LabelText::set(getChildByTag(kCountTag), engine::formatText("%d", _count));
    } else {
        widgets::runTimeline(this, heart ? "arrange_display_piece" : "arrange_display");
    }
    // This may send the list's own request, and isBusy then holds this dialog's buttons until the
    // list is idle again.
    if (MaterialGetList* list = getGetList()) list->setupWithMaterialID(_materialID, getScene());
    if (auto* icon = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kIconTag))) {
        icon->setupWithMaterialID(_materialID);
        icon->hideDisplayNum();
    }
    LabelText::set(getChildByTag(kPriceTag),
                   engine::formatText("%d", player->getMaterialGoldByMaterialID(_materialID)));
    setLocKey(getChildByTag(kDescTag), player->getMaterialDescByMaterialID(_materialID));
    setLocKey(getChildByTag(kDescLine1Tag), player->getMaterialDesc1ByMaterialID(_materialID));
    setLocKey(getChildByTag(kDescLine2Tag), player->getMaterialDesc2ByMaterialID(_materialID));
    LabelText::set(getChildByTag(kOwnedTag), engine::formatText("%d", owned));

    // All three fuse marks are hidden first, because a material that is no fuse piece returns just
    // below and would otherwise keep whatever the layout or an earlier set-up showed.
    show(getChildByTag(kFuseReadyTag), false);
    show(getChildByTag(kFuseShortTag), false);
    show(getChildByTag(kMissingTag), false);
    if (!heart) return;
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName("MaterialList.plist");
    // The material id is the row index in the table. An id outside it gives 0 needed, so the ready
    // mark is shown instead of reading past the end.
    const int needed = _materialID >= 0 && static_cast<std::size_t>(_materialID) < table.size()
                           ? table[static_cast<std::size_t>(_materialID)].at("FuseNum").asInt()
                           : 0;
    if (owned >= needed) {
        show(getChildByTag(kFuseReadyTag), true);
        return;
    }
    show(getChildByTag(kFuseShortTag), true);
    show(getChildByTag(kMissingTag), true);
    // Reached only when owned is below needed, so the number is at least 1: with 30 needed and 12
    // owned it shows 18.
    LabelText::set(getChildByTag(kMissingTag), engine::formatText("%d", needed - owned));
}

// Both states count because the list is a child of this dialog: closing the dialog while the list
// waits would take away the receiver of its reply.
bool MaterialDetailDialog::isBusy() const {
    if (getNetState() != NET_DIALOG_IDLE) return true;
    MaterialGetList* list = getGetList();
    return list && list->getNetState() != NET_LAYER_IDLE;
}

void MaterialDetailDialog::equipPress(engine::Ref*) {
    // Only the slot variant knows an animal and a slot.
    if (isBusy() || _type != kPutIntoSlot) return;
    PlayerManager* player = PlayerManager::getInstance();
    // The setter takes the new total, not a difference, so the current slot count is read first: 2
    // in the slot and a _count of 3 store 5. The removal below uses the same _count, which keeps
    // slot and stock in balance.
    player->setAnimalSlotCountlByListID(_animalListID, _slotID,
                                        player->getAnimalSlotCountByListID(_animalListID, _slotID) + _count);
    player->removeMaterialByMaterialID(_materialID, _count);
    player->refreshReformableAnimalArray();
    // Comes after the slot, the stock and the reformable list have changed, so the icon check runs
    // on the new data.
    if (auto* hub = dynamic_cast<UIScene*>(getScene()))
        if (auto* navigator = dynamic_cast<HubNavigator*>(hub->getNavLayer())) navigator->checkNewIcon();
    sendNetMessage(
        MSG_PUT_SLOT_MATERIAL,
        engine::VariantMap{
            {"petid", player->getAnimalUniqueIDByListID(_animalListID)}, {"slotid", _slotID}, {"count", _count}});
}

// An "errno" key ends in the fatal error dialog whatever its value, and the net state is then not
// set back to idle. On success the state must become idle before okPress, which returns at once
// while isBusy is true.
void MaterialDetailDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    setNetState(NET_DIALOG_IDLE);
    if (net->getReceievePara() == MSG_PUT_SLOT_MATERIAL) {
        TutorialManager* tutorial = TutorialManager::getInstance();
        if (tutorial->getIsTutorialRunning()) tutorial->checkTutorialForActiveFlag(0, 1);
    }
    okPress(nullptr);
}

void MaterialDetailDialog::previewPress(engine::Ref*) {
    if (isBusy()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    PlayerManager* player = PlayerManager::getInstance();
    const std::string name = player->getMaterialNameByMaterialID(_materialID);
    // The material's name decides what is previewed: a name with the equipment marker opens
    // equipment, one with the animal marker opens an animal, and one with neither does nothing
    // beyond the button sound.
    if (name.find(kEquipPieceMarker) != std::string::npos) {
        const int equipID = player->getEquipmentIDbyMaterialPiece(_materialID);
        if (equipID < 0) {
            ENGINE_WARN("material detail: no equipment is made of piece %d", _materialID);
            return;
        }
        // Only the entry for the piece's own type is filled, the others stay -1: equipment 57 of
        // type 1 gives -1, 57, -1. The set number is thus worked out as if this item alone were
        // worn.
        int slots[3] = {-1, -1, -1};
        const int slot = player->getEquipmentTypeByEquipID(equipID);
        if (slot >= 0 && slot < 3) slots[slot] = equipID;
        const int mask =
            player->getEquipmentSetNumberByEquipID_0(slots[0], slots[1], slots[2], player->getEquipmentSetID(equipID));
        hub->showEquipDetailDialogByEquipID(equipID, 4, mask, true);
    } else if (name.find(kAnimalPieceMarker) != std::string::npos) {
        const int animalID = player->getAnimalIDbyMaterialPiece(_materialID);
        if (animalID < 0) {
            ENGINE_WARN("material detail: no animal is made of piece %d", _materialID);
            return;
        }
        hub->showAnimalDetailDialogByAnimalDesc(player->constructAnimalDescByAnimalID(animalID), true);
    }
}

// Also called by messageReceieved with a null sender, so the sender must not be relied on here.
void MaterialDetailDialog::okPress(engine::Ref* sender) {
    if (isBusy()) return;
    AlertDialogNet::okPress(sender);
}

void MaterialDetailDialog::cancelPress(engine::Ref* sender) {
    if (isBusy()) return;
    AlertDialogNet::cancelPress(sender);
}

// Only the two names the base may not know are bound here; others go on to the base. The handlers
// capture this and must not outlive the dialog.
engine::MenuHandler MaterialDetailDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this) {
        if (name == "equipPress") return [this](engine::Ref* sender) { equipPress(sender); };
        if (name == "previewPress") return [this](engine::Ref* sender) { previewPress(sender); };
    }
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
