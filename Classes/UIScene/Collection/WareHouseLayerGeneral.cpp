/*
 * Runs the inventory page: a grid of animals, equipment or materials, or one of two fuse books,
 * chosen by _mode. A mode change, or entering or leaving picking, goes through initScrollView,
 * which drops the picks, rebuilds the cells, sorts and places them. _status decides whether a
 * press opens details or toggles a pick, and _picks keeps the picked cells in pressing order for
 * numbering, the gold total and the confirm dialogs. Fusing sends a request whose reply is applied
 * in messageReceieved.
 */
#include "UIScene/Collection/WareHouseLayerGeneral.h"

#include <algorithm>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/AnimalCardLayer.h"
#include "UIScene/Collection/FuseItem.h"
#include "UIScene/Collection/WareHouseScrollGeneral.h"
#include "UIScene/UIScene.h"
#include "engine/ui/MenuItem.h"

namespace {

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The OK button: the node itself, or the first item of a menu at that tag.
engine::MenuItem* menuItemOf(engine::Node* node) {
    if (!node) return nullptr;
    // A node that is itself a menu item wins; otherwise its direct children are searched, not
    // deeper levels.
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) return item;
    for (engine::Node* child : node->getChildren())
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) return item;
    return nullptr;
}

// An integer pair [first, second, ...] of a reply list, or false.
bool readPair(const engine::Variant& value, int* first, int* second) {
    // When the value is refused, both outputs keep what the caller set. Values after the second
    // are ignored.
    if (!value.isList() || value.size() < 2) return false;
    *first = value.at(std::size_t{0}).asInt();
    *second = value.at(std::size_t{1}).asInt();
    return true;
}

// Null when the page is in no scene or in one that is not a UIScene, so callers test it before
// use.
UIScene* hubOf(UILayer* page) { return dynamic_cast<UIScene*>(page->getScene()); }

}  // namespace

WareHouseLayerGeneral* WareHouseLayerGeneral::create() { return engine::createAndInit<WareHouseLayerGeneral>(); }

// Null when the house view is missing or of another class. The builders return early in that case.
WareHouseScrollGeneral* WareHouseLayerGeneral::getGrid() const {
    return dynamic_cast<WareHouseScrollGeneral*>(getHouseView());
}

void WareHouseLayerGeneral::setupWithScene(HubScene* scene, int mode) {
    WareHouseLayer::setupWithScene(scene);
    if (WareHouseScrollGeneral* grid = getGrid()) grid->initContainer();
    // Status, mode and scroll position must be set before initScrollView, since the builders read
    // them while making the cells.
    _status = kBrowse;
    _node4 = getChildByTag(kNode4Tag);
    _node7 = getChildByTag(kNode7Tag);
    _node5 = getChildByTag(kNode5Tag);
    _node6 = getChildByTag(kOkButtonTag);
    _node8 = getChildByTag(kNode8Tag);
    _mode = mode;
    _keptPercent = 0.0f;
    initScrollView();
    // Frame updates start last, when the nodes they show and hide have been looked up.
    scheduleUpdate();
}

void WareHouseLayerGeneral::setupCurrentMode(int mode) {
    _mode = mode;
    _keptPercent = 0.0f;
    initScrollView();
}

// The saved order is kept per mode in the account. The fuse books have none and get kDefaultSort.
int WareHouseLayerGeneral::savedSortForMode(int mode) {
    AccountManager* account = AccountManager::sharedAccountManager();
    switch (mode) {
        case kAnimal:
            return account->getAnimalSort();
        case kEquip:
            return account->getEquipSort();
        case kMaterial:
            return account->getMaterialSort();
        default:
            return kDefaultSort;
    }
}

void WareHouseLayerGeneral::initScrollView() {
    // Every rebuild starts with no picks: the picked cells leave the grid.
    _picks.clear();
    switch (_mode) {
        case kAnimal:
            initAnimalScrollView();
            break;
        case kEquip:
            initEquipScrollView();
            break;
        case kMaterial:
            initMaterialScrollView();
            break;
        case kAnimalFuse:
            initFuseScrollView(true);
            break;
        case kEquipFuse:
            initFuseScrollView(false);
            break;
        default:
            break;
    }
    // In the default order the sort builds the array itself.
    if (_sortType != kDefaultSort || _mode == kAnimalFuse || _mode == kEquipFuse) generateSortArray();
    // The fuse builder leaves _sortType from an earlier mode untouched, which is why the test
    // above names both fuse modes. Sorting comes before placing, and resumeLayer keeps the same
    // order.
    doSort();
    arrangeItemPos();
}

// Uses the grid unchecked: callers must have found it non-null first, as the builders do. Presses
// and holds of the cell are reported to this page; a cell that is no IconTouchItem is placed
// without delegates.
void WareHouseLayerGeneral::prepareCell(engine::Node* cell, int tag) {
    WareHouseScrollGeneral* grid = getGrid();
    cell->setTag(tag);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(cell)) grid->addItem(sprite);
    if (auto* item = dynamic_cast<IconTouchItem*>(cell)) {
        item->setPressDelegate(this);
        item->setHoldDelegate(this);
        item->setContainerDelegate(grid);
    }
}

// The form for cells known at compile time to be touch items, which needs none of the casts above.
// A change to the wiring has to be made in both forms.
void WareHouseLayerGeneral::prepareCell(IconTouchItem* cell, int tag) {
    WareHouseScrollGeneral* grid = getGrid();
    cell->setTag(tag);
    grid->addItem(cell);
    cell->setPressDelegate(this);
    cell->setHoldDelegate(this);
    cell->setContainerDelegate(grid);
}

// A cell's tag is the animal's index in the player's list. openDetail, computeGoldCount and
// okPress depend on this and use the tag as the list id.
void WareHouseLayerGeneral::initAnimalScrollView() {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid) return;
    PlayerManager* player = PlayerManager::getInstance();
    _sortType = savedSortForMode(kAnimal);
    grid->setCurrentScrollType(WareHouseScrollGeneral::kNormal);
    // The old cells go first, then the container is sized for the new count, and only then is the
    // scroll position restored, as a percentage of the new content.
    grid->clearContainer();
    const int count = player->getAnimalCount();
    grid->setupContainerByCount(count);
    grid->setContentPercet(_keptPercent);
    for (int i = 0; i < count; ++i) {
        auto* cell = dynamic_cast<WareHouseItemAnimal*>(
            LayoutManager::readNodeGraph("Elm_WareHouseItemAnimal.uilx", nullptr, &_cellLayouts));
        if (!cell) continue;
        prepareCell(cell, i);
        const bool inTeam = player->isAnimalInUseByListID(i);
        // The flag is set only while picking, where itemPressed refuses a flagged animal. While
        // browsing, a team member shows its own arrangement but can be pressed like the rest.
        cell->setIsUseInGroup(inTeam && _status == kPick);
        widgets::runTimeline(cell, !inTeam            ? "arrange_normal"
                                   : _status == kPick ? "arrange_inTeam"
                                                      : "arrange_normal_inTeam");
        cell->setupItemStatus();
        cell->showOrHideNewIndicator(player->isAnimalReformAvaliableInternalByListID(i));
    }
}

// Works like the animal grid, with the tag as the index in the equipment list. The equipment
// picker overrides it to show one type of piece.
void WareHouseLayerGeneral::initEquipScrollView() {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid) return;
    PlayerManager* player = PlayerManager::getInstance();
    _sortType = savedSortForMode(kEquip);
    grid->setCurrentScrollType(WareHouseScrollGeneral::kNormal);
    grid->clearContainer();
    const int count = player->getEquipmentCount();
    grid->setupContainerByCount(count);
    grid->setContentPercet(_keptPercent);
    for (int i = 0; i < count; ++i) {
        auto* cell = dynamic_cast<WareHouseItemEquip*>(
            LayoutManager::readNodeGraph("Elm_WareHouseItemEquip.uilx", nullptr, &_cellLayouts));
        if (!cell) continue;
        prepareCell(cell, i);
        const bool worn = player->isEquipmentInUseByListID(i);
        // Set only while picking, where updateSellNumber leaves a flagged cell in its
        // "arrange_equip" look instead of resetting or numbering it.
        cell->setIsUse(worn && _status == kPick);
        widgets::runTimeline(cell, !worn              ? "arrange_normal"
                                   : _status == kPick ? "arrange_equip"
                                                      : "arrange_normal_use");
        cell->setupItemStatus();
    }
}

void WareHouseLayerGeneral::initMaterialScrollView() {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid) return;
    PlayerManager* player = PlayerManager::getInstance();
    _sortType = savedSortForMode(kMaterial);
    grid->setCurrentScrollType(WareHouseScrollGeneral::kNormal);
    grid->clearContainer();
    // Holds one list id per stack, so a material may appear several times in a row. Tags here are
    // positions in this list, and the material's own list id is read from the cell.
    _stackList = player->getPartOfMaterialList(false);
    const int stacks = static_cast<int>(_stackList.size());
    grid->setupContainerByCount(stacks);
    grid->setContentPercet(_keptPercent);
    // One counter names the cells and picks the next material: a material
    // of k stacks fills the k entries it has in the per-stack list, and no
    // more when its count outruns them (the list caps the stacks).
    int counter = 0;
    while (counter < stacks) {
        const int listID = _stackList[static_cast<std::size_t>(counter)].asInt();
        // At least 1, since a stack size of 0 would take nothing off owned and fill the entries
        // with cells of 0 pieces.
        const int stack = std::max(1, player->getMaterialMaxStackNumByListID(listID));
        int owned = player->getCountOfMaterialByListID(listID);
        if (owned < 1) {
            // The counter must move on here too, or the outer loop would stay on this entry
            // forever.
            ++counter;
            continue;
        }
        // With 250 pieces, stacks of 99 and three entries, the cells show 99, 99 and 52. With just
        // two entries the loop stops after 198 pieces, because the next entry belongs to another
        // material.
        while (owned >= 1 && counter < stacks && _stackList[static_cast<std::size_t>(counter)].asInt() == listID) {
            const int size = std::min(stack, owned);
            owned -= size;
            auto* cell = dynamic_cast<WareHouseItemMaterial*>(
                LayoutManager::readNodeGraph("Elm_WareHouseItemMaterial.uilx", nullptr, &_cellLayouts));
            if (cell) {
                prepareCell(cell, counter);
                widgets::runTimeline(cell, "arrange_normal");
                cell->setupItemStatusWithListID(listID, size);
            }
            // Advances even when the cell could not be loaded, so the following stacks keep the
            // tags of their entries.
            ++counter;
        }
    }
}

// Fills the grid with fuse rows. The scroll position comes from the player object, where
// messageReceieved stores it, rather than from _keptPercent, so it outlasts this page.
void WareHouseLayerGeneral::initFuseScrollView(bool animals) {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid) return;
    PlayerManager* player = PlayerManager::getInstance();
    grid->setCurrentScrollType(WareHouseScrollGeneral::kFuse);
    grid->clearContainer();
    if (animals) {
        grid->setupContainerByCount(player->getAnimalFuseTotalCount());
        grid->setContentPercet(player->getFuseBookViewPercent());
        const engine::VariantList& book = DataManager::getInstance()->getArrayByFileName("AnimalFuseList.plist");
        for (std::size_t i = 0; i < book.size(); ++i) {
            auto* row =
                dynamic_cast<FuseItem*>(LayoutManager::readNodeGraph("Elm_FuseItem.uilx", nullptr, &_cellLayouts));
            if (!row) continue;
            prepareCell(row, static_cast<int>(i));
            // Animal rows are set up by the animal id listed in the book file, equipment rows
            // further down by their row index. The tag is the row index in both.
            row->setupWithWarehouseLayerWithAnimalID(this, book[i].asInt());
        }
        return;
    }
    const int count = player->getEquipmentFuseTotalCount();
    grid->setupContainerByCount(count);
    grid->setContentPercet(player->getFuseBookViewPercent());
    for (int i = 0; i < count; ++i) {
        auto* row =
            dynamic_cast<FuseItem*>(LayoutManager::readNodeGraph("Elm_FuseEquipItem.uilx", nullptr, &_cellLayouts));
        if (!row) continue;
        prepareCell(row, i);
        row->setupWithWarehouseLayerWithEquipID(this, i);
    }
}

// ------------------------------------------------------------------ picks

bool WareHouseLayerGeneral::isPicked(IconTouchItem* item) const {
    // Compares the cell objects themselves, not their tags or list ids, so two stacks of the same
    // material are separate picks.
    return std::any_of(_picks.begin(), _picks.end(), [item](const auto& pick) { return pick.get() == item; });
}

// While browsing, a press opens the details. While picking, it adds the cell to the picks or takes
// it out again, then renumbers the picks.
void WareHouseLayerGeneral::itemPressed(IconTouchItem* item) {
    if (!item || getNetState() != NET_LAYER_IDLE) return;
    SoundController* sound = SoundController::getInstance();
    if (_status == kBrowse) {
        sound->playUIButtonOKSound();
        openDetail(item, false);
        return;
    }
    // Picking exists for the modes up to kMaterial. The fuse modes must stay after it in the enum
    // for this and the similar tests to hold.
    if (_mode > kMaterial) return;
    const bool picked = isPicked(item);
    if (_mode == kAnimal) {
        auto* animal = dynamic_cast<WareHouseItemAnimal*>(item);
        // The limit applies to new picks alone: with kMaxRecastPicks animals picked, another one
        // is refused, but a picked one can still be released.
        if ((animal && animal->getIsUseInGroup()) || (!picked && static_cast<int>(_picks.size()) >= kMaxRecastPicks)) {
            sound->playUIButtonDisableSound();
            return;
        }
    }
    if (picked)
        _picks.erase(
            std::remove_if(_picks.begin(), _picks.end(), [item](const auto& pick) { return pick.get() == item; }),
            _picks.end());
    else
        _picks.emplace_back(item);
    // Taking a pick out closes the gap. With A, B and C picked, pressing B leaves C as number 2,
    // which updateSellNumber then shows.
    sound->playUIButtonOKSound();
    updateSellNumber();
}

void WareHouseLayerGeneral::itemHold(IconTouchItem* item) {
    // Holding does nothing while picking, so a long touch can't open a dialog over a running
    // selection.
    if (!item || getNetState() != NET_LAYER_IDLE || _status != kBrowse) return;
    openDetail(item, true);
}

void WareHouseLayerGeneral::openDetail(IconTouchItem* item, bool hold) {
    UIScene* hub = hubOf(this);
    if (!hub) return;
    switch (_mode) {
        case kAnimal:
            // Press and hold differ just in this last argument; the other modes ignore the hold
            // flag.
            hub->showAnimalDetailDialogByListID(item->getTag(), hold ? 0 : 1);
            break;
        case kEquip:
            hub->showEquipDetailDialogByEquipListID(item->getTag(), -1);
            break;
        case kMaterial:
            if (auto* cell = dynamic_cast<WareHouseItemMaterial*>(item))
                hub->showMaterialDetailDialog(cell->getListID(), false);
            break;
        default:
            // A fuse-book row's icon: the row holds the material.
            if (auto* row = dynamic_cast<FuseItem*>(item->getParent()))
                hub->showMaterialDetailDialogWithMaterialID(row->getMatgerialID(), false);
            break;
    }
}

// Redraws the pick numbers from scratch in two passes. The first puts the cells back to normal,
// which removes the number of one just released; the second numbers the picks in pressing order.
void WareHouseLayerGeneral::updateSellNumber() {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid || _mode > kMaterial) return;
    // Animals and equipment flagged as in use while picking keep the look their builder gave them.
    auto keepsMark = [](engine::Node* cell) {
        if (auto* animal = dynamic_cast<WareHouseItemAnimal*>(cell)) return animal->getIsUseInGroup();
        if (auto* equip = dynamic_cast<WareHouseItemEquip*>(cell)) return equip->getIsUse();
        return false;
    };
    for (engine::Node* cell : grid->getAnimalItemList())
        if (!keepsMark(cell)) widgets::runTimeline(cell, "arrange_normal");
    int number = 0;
    for (const auto& pick : _picks) {
        // Counts before the test below, so a pick that keeps its mark still takes up a number: if
        // the second of three does, the others show 1 and 3.
        ++number;
        if (keepsMark(pick.get())) continue;
        widgets::runTimeline(pick.get(), "arrange_sell_number");
        if (auto* animal = dynamic_cast<WareHouseItemAnimal*>(pick.get()))
            animal->setSellNumber(number);
        else if (auto* equip = dynamic_cast<WareHouseItemEquip*>(pick.get()))
            equip->setSellNumber(number);
        else if (auto* material = dynamic_cast<WareHouseItemMaterial*>(pick.get()))
            material->setSellNumber(number);
    }
    if (_status == kPick)
        LabelText::set(getChildByTag(kGoldTag), LocalizationManager::getGoldDisplayContent(computeGoldCount()));
}

int WareHouseLayerGeneral::computeGoldCount() const {
    PlayerManager* player = PlayerManager::getInstance();
    int gold = 0;
    for (const auto& pick : _picks) {
        // A material cell counts its whole stack: 40 pieces at 5 gold add 200. Equipment and
        // animals add one price each, looked up by tag, which is their list id.
        if (auto* material = dynamic_cast<WareHouseItemMaterial*>(pick.get()))
            gold += material->getStackNum() * player->getMaterialGoldByListID(material->getListID());
        else if (dynamic_cast<WareHouseItemEquip*>(pick.get()))
            gold += player->getEquipmentGoldByListID(pick->getTag());
        else if (dynamic_cast<WareHouseItemAnimal*>(pick.get()))
            gold += player->getAnimalGoldByListID(pick->getTag());
    }
    return gold;
}

// Adds a stack to the sell list, keeping one entry per material. Picked stacks of 99 and 52 of
// list id 4 become a single entry with SellCount 151, moved to the end of the list.
void WareHouseLayerGeneral::refreshMaterialSellList(engine::VariantList& list, int listID, int count) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!it->isMap() || it->at("ListID").asInt() != listID) continue;
        // The sum is read before the erase, which destroys the entry and makes the iterator
        // invalid; the method returns without using it again.
        const int summed = it->at("SellCount").asInt() + count;
        list.erase(it);
        list.push_back(engine::VariantMap{{"ListID", listID}, {"SellCount", summed}});
        return;
    }
    list.push_back(engine::VariantMap{{"ListID", listID}, {"SellCount", count}});
}

// ---------------------------------------------------------------- buttons

void WareHouseLayerGeneral::closePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (UIScene* hub = hubOf(this)) hub->showHomeLayer();
}

void WareHouseLayerGeneral::switchModeType(engine::Ref* sender) {
    if (getNetState() != NET_LAYER_IDLE) return;
    auto* tab = dynamic_cast<engine::Node*>(sender);
    // A tab's tag is the number of the mode it opens. Pressing the current tab is ignored, so it
    // neither rebuilds the grid nor drops the picks.
    if (!tab || tab->getTag() == _mode) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // Has to come before initScrollView, so the new cells are built for browsing, without in-use
    // flags.
    leavePick();
    _mode = tab->getTag();
    _keptPercent = 0.0f;
    initScrollView();
}

void WareHouseLayerGeneral::orderButtonPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    UIScene* hub = hubOf(this);
    if (!hub) return;
    // The fuse books have no order dialog, so nothing opens in those modes.
    if (_mode == kAnimal)
        hub->showAnimalOrderSelectDialog(_sortType);
    else if (_mode == kEquip)
        hub->showEquipOrderSelectDialog(_sortType);
    else if (_mode == kMaterial)
        hub->showMaterialOrderSelectDialog(_sortType);
}

void WareHouseLayerGeneral::enterPick(const char* timeline) {
    SoundController::getInstance()->playUIButtonOKSound();
    // Set before the rebuild, because the builders read _status to flag the cells in use.
    _status = kPick;
    _picks.clear();
    widgets::runTimeline(this, timeline);
    // Read before the rebuild clears the container, so the grid comes back at the place the player
    // had scrolled to.
    if (WareHouseScrollGeneral* grid = getGrid()) _keptPercent = grid->getContentPercent();
    initScrollView();
    // With the picks just cleared, this resets the gold label to the display of 0.
    updateSellNumber();
}

// Resets the state and the page's arrangement, but not the cells. Callers must run initScrollView
// afterwards, as switchModeType and resetPress do.
void WareHouseLayerGeneral::leavePick() {
    _status = kBrowse;
    _picks.clear();
    widgets::runTimeline(this, "arrange_normal");
}

void WareHouseLayerGeneral::sellButtonPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    // Selling and recasting differ here only in the timeline. What the OK button then confirms
    // depends on _mode, in okPress.
    enterPick("arrange_sell");
}

void WareHouseLayerGeneral::recastPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    enterPick("arrange_recast");
}

void WareHouseLayerGeneral::resetPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    leavePick();
    if (WareHouseScrollGeneral* grid = getGrid()) _keptPercent = grid->getContentPercent();
    initScrollView();
}

void WareHouseLayerGeneral::okPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    UIScene* hub = hubOf(this);
    if (!hub) return;
    engine::VariantList list;
    // Materials are sent as list ids with summed counts, because several picked cells may belong
    // to one material.
    if (_mode == kMaterial) {
        for (const auto& pick : _picks)
            if (auto* material = dynamic_cast<WareHouseItemMaterial*>(pick.get()))
                refreshMaterialSellList(list, material->getListID(), material->getStackNum());
        hub->showSellMaterialConfirmDialog(list);
        return;
    }
    // The tags are the list ids in the animal and equipment modes. The player's lists are not
    // changed here; the picks are just handed to a confirm dialog.
    for (const auto& pick : _picks) list.emplace_back(pick->getTag());
    if (_mode == kAnimal)
        hub->showAnimalRecastConfirmDialog(list);
    else if (_mode == kEquip)
        hub->showSellEquipConfirmDialog(list, -1);
}

engine::MenuHandler WareHouseLayerGeneral::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    // The colon is part of this name. The names are compared whole, so it would not match without
    // it.
    if (name == "switchModeType:") return [this](engine::Ref* sender) { switchModeType(sender); };
    if (name == "orderButtonPress") return [this](engine::Ref* sender) { orderButtonPress(sender); };
    if (name == "sellButtonPress") return [this](engine::Ref* sender) { sellButtonPress(sender); };
    if (name == "recastPress") return [this](engine::Ref* sender) { recastPress(sender); };
    if (name == "resetPress") return [this](engine::Ref* sender) { resetPress(sender); };
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

// ------------------------------------------------------------------ frame

void WareHouseLayerGeneral::update(float dt) {
    WareHouseLayer::update(dt);
    PlayerManager* player = PlayerManager::getInstance();
    // Checked each frame, so changes of mode, status or picks show without the button handlers
    // touching these nodes. While picking, the three nodes are left as they are and the OK button
    // is enabled once something is picked.
    if (_status == kBrowse) {
        show(_node4, _mode == kEquip || _mode == kMaterial);
        show(_node8, _mode == kAnimal);
        show(_node7, _mode <= kMaterial);
    } else if (engine::MenuItem* ok = menuItemOf(_node6)) {
        ok->setEnabled(!_picks.empty());
    }
    // The current mode's tab is disabled and the others enabled, again by comparing tag and mode.
    if (engine::Node* tabs = getChildByTag(kTabsTag))
        for (engine::Node* tab : tabs->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(tab)) item->setEnabled(item->getTag() != _mode);
    show(getChildByTag(kReformBadgeTag), player->isAnimalReformAvaliable());
    show(getChildByTag(kFuseBadgeTag), player->isEquipFuseAvaliable());
}

// ------------------------------------------------------------------- fuse

void WareHouseLayerGeneral::doFuse(int id) {
    // Sends the id as an animal type or an equipment type, depending on the open fuse book. In
    // other modes nothing is sent, and the materials are taken off when the reply arrives.
    if (getNetState() != NET_LAYER_IDLE) return;
    if (_mode == kAnimalFuse)
        sendNetMessage(MSG_FUSE_ANIMAL, engine::VariantMap{{"pettype", id}});
    else if (_mode == kEquipFuse)
        sendNetMessage(MSG_FUSE_EQUIP, engine::VariantMap{{"equiptype", id}});
}

void WareHouseLayerGeneral::collectMaterial(int materialID) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (UIScene* hub = hubOf(this)) hub->showMaterialDetailDialogWithMaterialID(materialID, false);
}

void WareHouseLayerGeneral::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    auto error = body.find("errno");
    const int number = error != body.end() ? error->second.asInt() : 0;
    // A missing "errno" counts as 0, and 0 means success. On an error the method leaves before the
    // net state goes back to idle, so nothing is added or removed.
    if (number != 0) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
        return;
    }
    setNetState(NET_LAYER_IDLE);
    SoundController::getInstance()->playUIButtonOKSound();
    PlayerManager* player = PlayerManager::getInstance();
    UIScene* hub = hubOf(this);
    const _MsgEnum id = net->getReceievePara();
    // Both replies name the material used up in the first element of "goodlist": [[12, 30]]
    // removes 30 pieces of material 12. A missing or malformed list removes nothing.
    if (id == MSG_FUSE_ANIMAL || id == MSG_FUSE_EQUIP) {
        auto goods = body.find("goodlist");
        int materialID = 0;
        int count = 0;
        if (goods != body.end() && goods->second.isList() && !goods->second.asList().empty() &&
            readPair(goods->second.asList().front(), &materialID, &count))
            player->removeMaterialByMaterialID(materialID, count);
    }
    if (id == MSG_FUSE_EQUIP) {
        auto equip = body.find("equip");
        int uniqueID = 0;
        int equipID = 0;
        // The pair is [unique id, equipment id], the reverse of the order addEquipmentByEquipID
        // takes.
        if (equip != body.end() && readPair(equip->second, &uniqueID, &equipID)) {
            const int listID = player->addEquipmentByEquipID(equipID, uniqueID);
            if (hub) hub->showFuseBookResultDialogWithEquipmentListID(listID);
        }
    } else if (id == MSG_FUSE_ANIMAL) {
        auto pet = body.find("pet");
        // The card is shown only when the player object accepted the animal, that is, returned a
        // list index of 0 or more.
        if (pet != body.end() && pet->second.isList() && player->addAnimalByAnimalDesc(pet->second.asList()) >= 0) {
            TutorialTriggers::raise(TutorialEvent::FuseAnimalAdded);
            engine::Node* card = SceneManager::getInstance()->showAnimalCardLayer(engine::VariantList{pet->second});
            // Makes this page the card's delegate, so that cardClosed can refresh the grid through
            // resumeLayer.
            if (auto* overlay = dynamic_cast<AnimalCardLayer*>(card)) overlay->setDelegate(this);
        }
    }
    // Stored for initFuseScrollView, which restores it the next time a fuse book is built.
    if (WareHouseScrollGeneral* grid = getGrid()) player->setFuseBookViewPercent(grid->getContentPercent());
    player->refreshReformableAnimalArray();
    if (hub) hub->checkFuseAvailableIcon();
}

// ----------------------------------------------------------------- return

void WareHouseLayerGeneral::cardClosed() { resumeLayer(); }

// Refreshes the existing cells in place instead of rebuilding the grid, so the scroll position is
// not touched.
void WareHouseLayerGeneral::resumeLayer() {
    WareHouseLayer::resumeLayer();
    PlayerManager* player = PlayerManager::getInstance();
    if (WareHouseScrollGeneral* grid = getGrid()) {
        for (engine::Node* cell : grid->getAnimalItemList()) {
            if (auto* animal = dynamic_cast<WareHouseItemAnimal*>(cell)) {
                // An animal is looked up again by its tag. Equipment below uses the list id kept
                // by the cell, which also holds in the equipment picker, where the tag is just a
                // position.
                animal->setupItemStatusWithListID(animal->getTag(), false);
                animal->showOrHideNewIndicator(player->isAnimalReformAvaliableByListID(animal->getTag()));
            } else if (auto* equip = dynamic_cast<WareHouseItemEquip*>(cell)) {
                equip->setupItemStatusWithListID(equip->getListID());
            } else if (auto* row = dynamic_cast<FuseItem*>(cell)) {
                row->refreshItem();
            }
        }
    }
    // Refreshed cells may rank differently than before, so they are sorted and placed again.
    doSort();
    arrangeItemPos();
}
