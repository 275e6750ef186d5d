/*
 * Narrows the equipment inventory to one type of piece and ties a press to the animal that is to
 * wear it. The base page drives the building and calls back into initEquipScrollView and
 * generateSortArray, which share _equipList. A cell's tag is its position in that list, so presses
 * and holds use the list id kept by the cell.
 */
#include "UIScene/Collection/WareHouseLayerEquipmentTarget.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/WareHouseScrollGeneral.h"
#include "UIScene/UIScene.h"

WareHouseLayerEquipmentTarget* WareHouseLayerEquipmentTarget::create() {
    return engine::createAndInit<WareHouseLayerEquipmentTarget>();
}

void WareHouseLayerEquipmentTarget::setupWithScene(HubScene* scene, int equipType, int animalListID) {
    // Both values are stored before the base setup, because that call already builds the grid
    // through initEquipScrollView, which reads _equipType.
    _equipType = equipType;
    _animalListID = animalListID;
    WareHouseLayerGeneral::setupWithScene(scene, kEquip);
}

bool WareHouseLayerEquipmentTarget::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                           const engine::Variant& value) {
    // False tells the caller that the property was not taken here.
    if (target != this || name != "scrollBarIndent") return false;
    setScrollBarIndent(value.asInt());
    return true;
}

void WareHouseLayerEquipmentTarget::initEquipScrollView() {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid) return;
    PlayerManager* player = PlayerManager::getInstance();
    setSortType(savedSortForMode(kEquip));
    // Holds list ids, not the pieces themselves. With ids 4, 9 and 12, the cell tagged 1 shows
    // piece 9.
    _equipList = player->getEquipmentListByEquipType(_equipType);
    grid->setCurrentScrollType(WareHouseScrollGeneral::kNormal);
    grid->clearContainer();
    const int count = static_cast<int>(_equipList.size());
    grid->setupContainerByCount(count);
    // A fresh list each time: the picker keeps no scroll position.
    grid->setContentPercet(0.0f);
    for (int i = 0; i < count; ++i) {
        auto* cell = dynamic_cast<WareHouseItemEquip*>(
            LayoutManager::readNodeGraph("Elm_WareHouseItemEquip.uilx", nullptr, &_cellLayouts));
        // A cell that fails to load is skipped without shifting the others: their tags still match
        // their positions in _equipList.
        if (!cell) continue;
        const int listID = _equipList[static_cast<std::size_t>(i)].asInt();
        prepareCell(cell, i);
        // Worn pieces are offered too: equipping one moves it here.
        cell->setIsUse(false);
        widgets::runTimeline(cell, player->isEquipmentInUseByListID(listID) ? "arrange_normal_use" : "arrange_normal");
        cell->setupItemStatusWithListID(listID);
    }
}

void WareHouseLayerEquipmentTarget::generateSortArray() {
    _sortArray.clear();
    // Walks from last to first, pairing each list id with its cell's tag. Ids 4, 9 and 12 give
    // (12, 2), (9, 1), (4, 0).
    for (int i = static_cast<int>(_equipList.size()) - 1; i >= 0; --i)
        _sortArray.push_back(
            engine::VariantMap{{"ListID", _equipList[static_cast<std::size_t>(i)].asInt()}, {"TagID", i}});
}

void WareHouseLayerEquipmentTarget::itemPressed(IconTouchItem* item) {
    auto* cell = dynamic_cast<WareHouseItemEquip*>(item);
    if (!cell || getNetState() != NET_LAYER_IDLE) return;
    // Passes the animal along with the piece, whereas a hold passes -1 in that place and so names
    // no animal.
    if (auto* hub = dynamic_cast<UIScene*>(getScene()))
        hub->showEquipDetailDialogByEquipListID(cell->getListID(), _animalListID, 3, false);
}

void WareHouseLayerEquipmentTarget::itemHold(IconTouchItem* item) {
    auto* cell = dynamic_cast<WareHouseItemEquip*>(item);
    if (!cell || getNetState() != NET_LAYER_IDLE) return;
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showEquipDetailDialogByEquipListID(cell->getListID(), -1);
}

void WareHouseLayerEquipmentTarget::closePress(engine::Ref*) {
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // The inventory replaces this page: nothing of it is read afterwards.
    const int animalListID = _animalListID;
    // The animal page has to be up before the dialog is shown, so that the dialog opens over it.
    hub->showWareHouseAnimalLayer();
    hub->showAnimalDetailDialogByListID(animalListID, 1, 2);
}

engine::MenuHandler WareHouseLayerEquipmentTarget::onResolveMenuItemSelector(engine::Ref* target,
                                                                             const std::string& name) {
    // The base's names for selling, recasting, reset and OK are not resolved here, so no button of
    // this page starts picking.
    if (target != this) return {};
    if (name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    if (name == "switchModeType:") return [this](engine::Ref* sender) { switchModeType(sender); };
    if (name == "orderButtonPress") return [this](engine::Ref* sender) { orderButtonPress(sender); };
    return {};
}
