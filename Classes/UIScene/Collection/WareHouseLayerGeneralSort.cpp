// The inventory's display order: the sort array, its keys and the two
// bubble sorts, placing, the saved sort codes and stepping through the
// animals in the order shown.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/Collection/FuseBaseItem.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/Collection/WareHouseScrollGeneral.h"

namespace {

// Fuse entries are plain integers without keys, so they yield -1 here instead of being indexed as
// maps.
int intAt(const engine::Variant& entry, const char* key) { return entry.isMap() ? entry.at(key).asInt() : -1; }

// A sort entry with its key looked up once: the keys do not change while a
// sort runs, and each lookup walks the grid's children. The passes exchange
// these small records; the entries themselves move once, at the end.
struct KeyedEntry {
    // Stays valid as an index into the array while the records are exchanged, because the array
    // itself is left untouched until takeSortedOrder runs.
    std::size_t source = 0;  // the entry's position before the sort
    int value = 0;
    // Mutable because the comparator in bubbleSort receives const records yet fills this in on the
    // first tie; later ties reuse it.
    mutable std::optional<int> order;  // asked only on a tie, as the keys are
};

// {"ListID": listID, "TagID": tagID}, each key made once in its node.
engine::VariantMap sortEntry(int listID, int tagID) {
    engine::VariantMap entry;
    entry.emplace("ListID", listID);
    entry.emplace("TagID", tagID);
    return entry;
}

// The grid's cells by tag, each the first child with its tag as
// getChildByTag finds it: the sort and the placing ask for every tag, and
// each lookup by tag walks the container's children.
std::vector<engine::Node*> cellsByTag(const WareHouseScrollGeneral* grid) {
    std::vector<engine::Node*> cells;
    engine::Node* container = grid ? grid->getContainer() : nullptr;
    if (!container) return cells;
    for (engine::Node* child : container->getChildren()) {
        const int tag = child->getTag();
        // Tags that are negative or not below the child count stay out, so one stray large tag
        // cannot blow up the vector. With 4 children, tags 0 to 3 are indexed and a tag of 98 is
        // left to the lookup in cellAt.
        if (tag < 0 || static_cast<std::size_t>(tag) >= container->getChildrenCount()) continue;
        if (cells.size() <= static_cast<std::size_t>(tag)) cells.resize(static_cast<std::size_t>(tag) + 1, nullptr);
        // A later child with a duplicate tag must not replace the first one, or the index would
        // disagree with the lookup by tag.
        if (!cells[static_cast<std::size_t>(tag)]) cells[static_cast<std::size_t>(tag)] = child;
    }
    return cells;
}

// The cell of a tag: from the index when the tag is in it, else by lookup.
engine::Node* cellAt(const std::vector<engine::Node*>& cells, const WareHouseScrollGeneral* grid, int tag) {
    // A gap inside the index comes back as null without a second search: with tags 0, 1 and 3
    // among four children, tag 2 gives null.
    if (tag >= 0 && static_cast<std::size_t>(tag) < cells.size()) return cells[static_cast<std::size_t>(tag)];
    return grid->getItemByTag(tag);
}

// The array in the order the sort left the records in.
void takeSortedOrder(engine::VariantList& array, const std::vector<KeyedEntry>& keyed) {
    engine::VariantList entries;
    // The old entries are swapped out first so that the array can be refilled while they are moved
    // from. Each source position must occur exactly once in the records; a repeated one would
    // place an already moved-from entry.
    entries.swap(array);
    array.reserve(entries.size());
    for (const KeyedEntry& item : keyed) array.push_back(std::move(entries[item.source]));
}

}  // namespace

// Rebuilds the unsorted order, highest index first, and drops any earlier sort. The entry shape
// depends on the mode: maps for animals, equipment and materials, bare tags for the fuse books.
// The sorts, arrangeItemPos and the stepping methods rely on that difference.
void WareHouseLayerGeneral::generateSortArray() {
    _sortArray.clear();
    PlayerManager* player = PlayerManager::getInstance();
    switch (_mode) {
        case kAnimal:
        case kEquip: {
            const int n = _mode == kAnimal ? player->getAnimalCount() : player->getEquipmentCount();
            // A negative count cast to size_t would ask for an enormous reserve, hence the clamp
            // to 0.
            _sortArray.reserve(static_cast<std::size_t>(std::max(0, n)));
            // For owned animals and equipment the cell's tag equals its list id, so both keys hold
            // the same number.
            for (int i = n - 1; i >= 0; --i) _sortArray.emplace_back(sortEntry(i, i));
            break;
        }
        case kMaterial:
            _sortArray.reserve(_stackList.size());
            // Here the tag is the stack's index, while the list id may repeat across stacks. A
            // stack list of 3, 3, 5 gives (list 5, tag 2), (list 3, tag 1), (list 3, tag 0).
            for (int i = static_cast<int>(_stackList.size()) - 1; i >= 0; --i)
                _sortArray.emplace_back(sortEntry(_stackList[static_cast<std::size_t>(i)].asInt(), i));
            break;
        default: {
            WareHouseScrollGeneral* grid = getGrid();
            const int count =
                grid && grid->getContainer() ? static_cast<int>(grid->getContainer()->getChildrenCount()) : 0;
            for (int i = count - 1; i >= 0; --i) _sortArray.push_back(i);
            break;
        }
    }
}

int WareHouseLayerGeneral::getValueByTagID(int tag) const {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid) return -1;
    return getValueOfCell(grid->getItemByTag(tag));
}

// Larger values are placed earlier by both sorts. In the owned-item modes, -1 stands for a cell of
// the wrong kind or a sort type without a key; when that applies to the whole list, the tie-break
// alone decides the order.
int WareHouseLayerGeneral::getValueOfCell(engine::Node* cell) const {
    switch (_mode) {
        case kAnimal: {
            AnimalIconItem* icon = WareHouseScroll::animalIconOf(cell);
            if (!icon) return -1;
            return icon->getSortValue(_sortType);
        }
        case kEquip: {
            EquipIconItem* icon = WareHouseScroll::equipIconOf(cell);
            if (!icon) return -1;
            switch (_sortType) {
                case 0:
                    return icon->getRare();
                case 1:
                    return icon->getAttack();
                case 3:
                    return icon->getDefend();
                case 7:
                    return icon->getOrderID();
                default:
                    return -1;
            }
        }
        case kMaterial: {
            StackMaterialIconItem* icon = WareHouseScroll::materialIconOf(cell);
            if (!icon) return -1;
            if (_sortType == 0) return icon->getRare();
            if (_sortType == 7) return icon->getTypeID();
            return -1;
        }
        default: {
            // A null or foreign cell fails the cast and counts as not ready, so it ranks with the
            // 0 rows rather than below them.
            auto* row = dynamic_cast<FuseBaseItem*>(cell);
            return row && row->getIsReady() ? 1 : 0;
        }
    }
}

// Supplies bubbleSort's tie-break. Fuse modes get -1, since bubbleSortFuse settles ties by tag and
// does not call this.
int WareHouseLayerGeneral::getOrderIDByListID(int listID) const {
    PlayerManager* player = PlayerManager::getInstance();
    switch (_mode) {
        case kAnimal:
            return player->getAnimalIDByListID(listID);
        case kEquip:
            return player->getEquipmentOrderIDByEquipID(player->getEquipmentIDByListID(listID));
        case kMaterial:
            return player->getMaterialTypeIDByMaterialID(player->getMaterialIDByListID(listID));
        default:
            return -1;
    }
}

// Sorts what the array already holds, so it must have been filled before. Say the list ids stand
// as 2, 1, 0 with keys 5, 8, 5 and order ids 12, 30, 14: id 1 leads with 8, then id 0 beats id 2
// on 14 against 12, giving 1, 0, 2.
void WareHouseLayerGeneral::bubbleSort(engine::VariantList& array) {
    const int n = static_cast<int>(array.size());
    if (n < 2) return;
    WareHouseScrollGeneral* grid = getGrid();
    const std::vector<engine::Node*> cells = cellsByTag(grid);
    std::vector<KeyedEntry> keyed;
    keyed.reserve(array.size());
    for (std::size_t p = 0; p < array.size(); ++p) {
        // Without a grid every key is -1 and the order ids decide.
        const int value = grid ? getValueOfCell(cellAt(cells, grid, intAt(array[p], "TagID"))) : -1;
        keyed.push_back(KeyedEntry{p, value, std::nullopt});
    }
    auto orderOf = [this, &array](const KeyedEntry& item) {
        if (!item.order) item.order = getOrderIDByListID(intAt(array[item.source], "ListID"));
        return *item.order;
    };
    // The passes exchange neighbours only when the later one is strictly
    // larger (key, then tie-break), so they end in the one stable order with
    // the largest first: sorted here without the quadratic passes.
    std::stable_sort(keyed.begin(), keyed.end(), [&orderOf](const KeyedEntry& later, const KeyedEntry& earlier) {
        // The comparison must stay strict: with >= two equal records would each claim to precede
        // the other, which std::stable_sort does not allow. Records equal in key and order id keep
        // their order from the previous sort.
        if (later.value != earlier.value) return later.value > earlier.value;
        return orderOf(later) > orderOf(earlier);
    });
    takeSortedOrder(array, keyed);
}

// Puts ready rows first and, within equal readiness, the lower tag first, the opposite direction
// to bubbleSort's tie-break. Tags 3, 2, 1, 0 with 3 and 1 ready become 3, 1, 2, 0 and then 1, 3,
// 2, 0 in the first pass, and 1, 3, 0, 2 in the second; the third exchanges nothing and ends the
// loop.
void WareHouseLayerGeneral::bubbleSortFuse(engine::VariantList& array) {
    const int n = static_cast<int>(array.size());
    if (n < 2) return;
    WareHouseScrollGeneral* grid = getGrid();
    const std::vector<engine::Node*> cells = cellsByTag(grid);
    std::vector<KeyedEntry> keyed;
    keyed.reserve(array.size());
    for (std::size_t p = 0; p < array.size(); ++p) {
        const int value = grid ? getValueOfCell(cellAt(cells, grid, array[p].asInt())) : -1;
        keyed.push_back(KeyedEntry{p, value, std::nullopt});
    }
    for (int i = 1;; ++i) {
        bool exchanged = false;
        // Positions count from 1 and the pass runs from the back, so pass i carries the best
        // remaining record to position i. The front i - 1 records are settled and are not compared
        // again.
        for (int d = n; d >= i + 1; --d) {
            KeyedEntry& later = keyed[static_cast<std::size_t>(d - 1)];
            KeyedEntry& earlier = keyed[static_cast<std::size_t>(d - 2)];
            const bool swap = later.value != earlier.value
                                  ? later.value > earlier.value
                                  : array[earlier.source].asInt() > array[later.source].asInt();
            if (swap) {
                std::swap(later, earlier);
                exchanged = true;
            }
        }
        if (!exchanged || i >= n) break;
    }
    takeSortedOrder(array, keyed);
}

// Reorders the sort array only; arrangeItemPos must follow for the cells to show it. Types 0 to 5
// and 7 sort the present array, 6 rebuilds it, and other values leave it as it is.
void WareHouseLayerGeneral::doSort() {
    if (_mode == kAnimalFuse || _mode == kEquipFuse) {
        bubbleSortFuse(_sortArray);
        return;
    }
    if (_mode == kAnimal)
        if (WareHouseScrollGeneral* grid = getGrid()) {
            const std::vector<engine::Node*> cells = cellsByTag(grid);
            const int n = PlayerManager::getInstance()->getAnimalCount();
            for (int tag = 0; tag < n; ++tag)
                if (AnimalIconItem* icon = WareHouseScroll::animalIconOf(cellAt(cells, grid, tag)))
                    icon->setSortType(_sortType);
        }
    if ((_sortType >= 0 && _sortType <= 5) || _sortType == 7)
        bubbleSort(_sortArray);
    else if (_sortType == kDefaultSort)
        generateSortArray();
    // This comes after the sort because a sort would move the pinned animal away from the front
    // again.
    if (_mode != kAnimal || !TutorialManager::getInstance()->getIsTutorialRunning()) return;
    const engine::Variant& constant = DataManager::getInstance()->getConstantParam("TUTORIAL_ANIMAL_UID");
    if (constant.isNull()) return;
    const int tutorialUID = constant.asInt();
    PlayerManager* player = PlayerManager::getInstance();
    for (std::size_t p = 0; p < _sortArray.size(); ++p) {
        if (player->getAnimalUniqueIDByListID(intAt(_sortArray[p], "ListID")) != tutorialUID) continue;
        // The entry is copied out before the erase, which destroys the element and would leave a
        // reference dangling. The others keep their relative order: with the match at slot 2, A,
        // B, C becomes C, A, B.
        engine::Variant entry = _sortArray[p];
        _sortArray.erase(_sortArray.begin() + static_cast<std::ptrdiff_t>(p));
        _sortArray.insert(_sortArray.begin(), std::move(entry));
        break;
    }
}

void WareHouseLayerGeneral::arrangeItemPos() {
    WareHouseScrollGeneral* grid = getGrid();
    if (!grid) return;
    const std::vector<engine::Node*> cells = cellsByTag(grid);
    for (std::size_t p = 0; p < _sortArray.size(); ++p) {
        const engine::Variant& entry = _sortArray[p];
        // The slot is the position in the array and the tag names the cell to put there, so the
        // array must be final before this runs.
        const int tag = entry.isMap() ? entry.at("TagID").asInt() : entry.asInt();
        grid->arrangeItem(cellAt(cells, grid, tag), static_cast<int>(p));
    }
}

// The type is set first because doSort and the key lookups read it from the member. The fuse modes
// store no sort code of their own, though saveData still runs.
void WareHouseLayerGeneral::orderSelected(int sortType) {
    _sortType = sortType;
    doSort();
    arrangeItemPos();
    AccountManager* account = AccountManager::sharedAccountManager();
    if (_mode == kMaterial)
        account->setMaterialSort(sortType);
    else if (_mode == kEquip)
        account->setEquipSort(sortType);
    else if (_mode == kAnimal)
        account->setAnimalSort(sortType);
    account->saveData();
}

// Returns the first slot with that list id, so for a material with several stacks it is the
// foremost stack shown. Fuse entries are skipped, which makes the result -1 in those modes.
int WareHouseLayerGeneral::findIndexByListID(int listID) const {
    for (std::size_t p = 0; p < _sortArray.size(); ++p)
        if (_sortArray[p].isMap() && _sortArray[p].at("ListID").asInt() == listID) return static_cast<int>(p);
    return -1;
}

int WareHouseLayerGeneral::goToNext(int listID) const {
    if (_sortArray.empty()) return listID;
    // An unknown id gives -1 + 1 = 0 and so starts at the first entry. With ids shown as 7, 4, 9,
    // the step from 9 reaches 3, wraps to 0 and returns 7.
    int p = findIndexByListID(listID) + 1;
    if (p >= static_cast<int>(_sortArray.size())) p = 0;
    return intAt(_sortArray[static_cast<std::size_t>(p)], "ListID");
}

int WareHouseLayerGeneral::goToPrevious(int listID) const {
    if (_sortArray.empty()) return listID;
    const int found = findIndexByListID(listID);
    // Slot 0 and not found (-1) both go to the last entry: with 7, 4, 9 shown, stepping back from
    // 7 or from an unknown id returns 9.
    const int p = found < 1 ? static_cast<int>(_sortArray.size()) - 1 : found - 1;
    return intAt(_sortArray[static_cast<std::size_t>(p)], "ListID");
}
