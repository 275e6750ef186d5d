/*
 * Fills a dialog with one row of the equipment table and lets the player put on or take off that
 * piece. The setup methods resolve the IDs and the set mask they need, then meet in setupWithType,
 * which fills the labels, the list and the set panel. Equip and unequip presses go through
 * sendChange to the server, and the player's data changes only when messageReceieved gets a reply
 * without an error. The toggle, equip, unequip and cancel presses all ask isBusy first, so none of
 * them acts while an exchange is open.
 */
#include "UIScene/Collection/EquipmentDetailLayer.h"

#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/MaterialGetList.h"
#include "UIScene/Collection/SetEquipLayer.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ToggleMenuItem.h"

namespace {

// A sprite of the frame (language variant first); an empty sprite keeps the
// toggle usable when the sheet lacks the frame.
engine::Sprite* frameSprite(const char* name) {
    engine::SpriteFrame* frame = LocalizationManager::getInstance()->getSpriteFrameByFileName(name);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

// The item carries no callback of its own because the toggle that holds it has one.
engine::MenuItem* frameButton(const char* normal, const char* pressed) {
    return engine::ImageMenuItem::create(frameSprite(normal), frameSprite(pressed), nullptr);
}

}  // namespace

EquipmentDetailLayer* EquipmentDetailLayer::create() { return engine::createAndInit<EquipmentDetailLayer>(); }

bool EquipmentDetailLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                  const engine::Variant& value) {
    // True tells the loader that the property was taken; another target or name is answered with
    // false.
    if (target != this || name != "scrollBarIndent") return false;
    setScrollBarIndent(value.asFloat());
    return true;
}

// The child is looked up on each call, not stored. The result is null when the child is absent or
// of another class, so callers test it.
MaterialGetList* EquipmentDetailLayer::getGetList() const {
    return dynamic_cast<MaterialGetList*>(getChildByTag(kGetListTag));
}

SetEquipLayer* EquipmentDetailLayer::getSetPanel() const {
    return dynamic_cast<SetEquipLayer*>(getChildByTag(kSetPanelTag));
}

// The list position is resolved at once into two IDs: the equipment ID selects the table row, and
// the unique ID names the owned piece.
void EquipmentDetailLayer::setupWithScene(HubScene* scene, int listID, int mask) {
    AlertDialogNet::setupWithScene(scene);
    PlayerManager* player = PlayerManager::getInstance();
    _equipmentID = player->getEquipmentIDByListID(listID);
    _uniqueID = player->getEquipmentUniqueIDByListID(listID);
    setupWithType(kReadOnly, mask);
}

// Only the equipment ID is set here; _uniqueID and _animalListID keep their values, which are -1
// on a new dialog.
void EquipmentDetailLayer::setupWithSceneWithEquipID(HubScene* scene, int equipID, int type, int mask) {
    AlertDialogNet::setupWithScene(scene);
    _equipmentID = equipID;
    setupWithType(type, mask);
}

void EquipmentDetailLayer::setupWithSceneWithListID(HubScene* scene, int listID, int animalListID, int type) {
    AlertDialogNet::setupWithScene(scene);
    PlayerManager* player = PlayerManager::getInstance();
    _animalListID = animalListID;
    _uniqueID = player->getEquipmentUniqueIDByListID(listID);
    _equipmentID = player->getEquipmentIDByListID(listID);
    const int setID = player->getEquipmentSetID(_equipmentID);
    int worn[3];
    for (int slot = 0; slot < 3; ++slot) worn[slot] = player->getAnimalEquipByListID(animalListID, slot);
    // A candidate is counted as if it were already worn, so the set panel previews the result
    // before anything is sent. With 5, 7 and 9 worn, candidate 12 of slot type 1 gives 5, 12 and
    // 9. A type outside 0 to 2 leaves the worn pieces as they are.
    if (type == kEquip) {
        const int slot = player->getEquipmentTypeByEquipID(_equipmentID);
        if (slot >= 0 && slot < 3) worn[slot] = _equipmentID;
    }
    setupWithType(type, player->getEquipmentSetNumberByEquipID_0(worn[0], worn[1], worn[2], setID));
}

void EquipmentDetailLayer::setupWithType(int type, int mask) {
    _type = type;
    widgets::runTimeline(this, type == kUnequip ? "arrange_unequip"
                               : type == kEquip ? "arrange_equip"
                                                : "arrange_normal");

    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName("EquipmentList.plist");
    // The equipment ID is the row's index in the table. A negative ID or one past the end gives
    // the null variant instead of a read outside the table, and the warning below records it.
    const engine::Variant& row = _equipmentID >= 0 && static_cast<std::size_t>(_equipmentID) < table.size()
                                     ? table[static_cast<std::size_t>(_equipmentID)]
                                     : engine::Variant::null();
    if (row.isNull()) ENGINE_WARN("equipment detail: no row for equipment %d", _equipmentID);
    // When the row lacks the column, -1 stands for no material, which keeps that case apart from
    // material 0.
    _materialID = row.has("EquipMaterialID") ? row.at("EquipMaterialID").asInt() : -1;
    if (MaterialGetList* list = getGetList()) list->setupWithMaterialID(_materialID, getScene());
    if (auto* icon = dynamic_cast<EquipIconItem*>(getChildByTag(kIconTag))) icon->setupWithEquipID(_equipmentID);
    LocalizationManager* texts = LocalizationManager::getInstance();
    LabelText::set(getChildByTag(kPriceTag), engine::formatText("%d", row.at("SellPrice").asInt()));
    LabelText::set(getChildByTag(kNameTag), texts->getLocalStringByKey(row.at("NameDesc").asString()));
    LabelText::set(getChildByTag(kDescLine1Tag), texts->getLocalStringByKey(row.at("DescLine1").asString()));
    LabelText::set(getChildByTag(kDescLine2Tag), texts->getLocalStringByKey(row.at("DescLine2").asString()));
    const engine::VariantList& attributes = row.at("AttributeString").asList();
    // All four labels are written each time, so a short list leaves no old text behind: two
    // attributes fill tags 6 and 7 and blank 8 and 9.
    for (std::size_t i = 0; i < 4; ++i)
        LabelText::set(getChildByTag(kFirstAttributeTag + static_cast<int>(i)),
                       i < attributes.size() ? attributes[i].asString() : std::string());

    PlayerManager* player = PlayerManager::getInstance();
    const int setID = player->getEquipmentSetID(_equipmentID);
    // A piece in no set stops here, so its set panel is not filled and no toggle is built.
    if (setID < 0) return;
    // The mask holds one bit for each position in the set. With no mask given, only this piece is
    // marked: index 2 gives 1 << 2 = 4, and a piece not found in the set gives 0. A mask of 0 or
    // more is passed on unchanged.
    if (mask < 0) {
        const int index = player->getEquipmentInSetIndex(_equipmentID, setID);
        mask = index >= 0 ? 1 << index : 0;
    }
    if (SetEquipLayer* panel = getSetPanel()) panel->setupWithSetID(setID, mask);
    buildToggle();
}

void EquipmentDetailLayer::buildToggle() {
    auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag));
    // A repeated setup keeps the toggle that is already in the menu instead of adding a second
    // one.
    if (!menu || _toggle) return;
    // The order of the two items matters: togglePress selects index 0 while the list is shown and
    // index 1 while the set panel is.
    _toggle =
        engine::ToggleMenuItem::create([this](engine::Ref* sender) { togglePress(sender); },
                                       {frameButton("Button_Equip_Set.png", "Button_Equip_Set_press.png"),
                                        frameButton("Button_Equip_Accquire.png", "Button_Equip_Accquire_press.png")});
    if (!_toggle) return;
    if (engine::Node* place = getChildByTag(kTogglePlaceTag)) _toggle->setPosition(place->getPosition());
    menu->addChild(_toggle);
}

bool EquipmentDetailLayer::isBusy() const {
    if (getNetState() != NET_DIALOG_IDLE) return true;
    MaterialGetList* list = getGetList();
    // A hidden list does not count, whatever its own net state; only a visible one that is waiting
    // blocks the buttons.
    return list && list->isVisible() && list->getNetState() != NET_LAYER_IDLE;
}

void EquipmentDetailLayer::togglePress(engine::Ref*) {
    // The toggle steps before it calls: a refused press steps it back.
    const auto syncToggle = [this] {
        if (_toggle) _toggle->setSelectedIndex(_setShown ? 1 : 0);
    };
    if (isBusy()) {
        syncToggle();
        return;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    // _setShown is the deciding state. The toggle's index and the visibility of both children are
    // derived from it, so they cannot drift apart when a press is refused or a child is absent.
    _setShown = !_setShown;
    syncToggle();
    SetEquipLayer* panel = getSetPanel();
    MaterialGetList* list = getGetList();
    if (panel) panel->setVisible(_setShown);
    if (!list) return;
    list->setVisible(!_setShown);
    // The hidden list takes no touch and follows nothing.
    if (_setShown)
        list->pauseLayer();
    else
        list->resumeLayer();
}

// newEquipID is the unique ID of an owned piece, or -1 to empty the slot. The slot type is taken
// from the displayed piece, because -1 could not tell which slot is meant.
void EquipmentDetailLayer::sendChange(int newEquipID) {
    PlayerManager* player = PlayerManager::getInstance();
    sendNetMessage(MSG_CHANGE_EQUIP, engine::VariantMap{{"petid", player->getAnimalUniqueIDByListID(_animalListID)},
                                                        {"newequipid", newEquipID},
                                                        {"type", player->getEquipmentTypeByEquipID(_equipmentID)}});
}

void EquipmentDetailLayer::equipPress(engine::Ref*) {
    if (isBusy()) return;
    sendChange(_uniqueID);
}

void EquipmentDetailLayer::unEquipPress(engine::Ref*) {
    if (isBusy()) return;
    sendChange(-1);
}

void EquipmentDetailLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    auto error = body.find("errno");
    // The presence of the field alone counts as failure, whatever its value. The return comes
    // before equipItem, so a refused change leaves the player's equipment as it was.
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    setNetState(NET_DIALOG_IDLE);
    SoundController::getInstance()->playUIButtonOKSound();
    // The read-only variant has no change to apply, so a reply only sets it back to idle.
    if (_type != kUnequip && _type != kEquip) return;
    PlayerManager* player = PlayerManager::getInstance();
    const int slot = player->getEquipmentTypeByEquipID(_equipmentID);
    // The player's data is updated before either page below is opened, so both are set up after
    // the change. As in the request, -1 empties the slot.
    player->equipItem(_type == kEquip ? _uniqueID : -1, _animalListID, slot);
    auto* hub = dynamic_cast<UIScene*>(getScene());
    // Without a UIScene only the navigation is dropped; the change above stays applied.
    if (!hub) return;
    // The inventory replaces this dialog: nothing of it is read afterwards.
    const int animalListID = _animalListID;
    hub->showWareHouseAnimalLayer();
    hub->showAnimalDetailDialogByListID(animalListID, 1, 2);
}

void EquipmentDetailLayer::cancelPress(engine::Ref*) {
    if (isBusy()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // Having come from another dialog takes precedence over the type. Otherwise the unequip
    // variant returns to the animal's detail, with the same arguments as after a confirmed change,
    // and the other variants close to the page below.
    if (getFromDialog())
        hub->returnFromDialogToDialog();
    else if (_type == kUnequip)
        hub->showAnimalDetailDialogByListID(_animalListID, 1, 2);
    else
        hub->returnFromDialog();
}

engine::MenuHandler EquipmentDetailLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Only these three names on this dialog are bound here; any other name or target goes on to
    // the base class.
    if (target == this) {
        if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
        if (name == "equipPress") return [this](engine::Ref* sender) { equipPress(sender); };
        if (name == "unEquipPress") return [this](engine::Ref* sender) { unEquipPress(sender); };
    }
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
