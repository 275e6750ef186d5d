/*
 * Sorts the friend rows by a chosen key and moves them into that order. A new choice enters
 * through orderSelected, which reorders the sort array, has the list place each row, then saves
 * the choice to the account. Keys are not stored with the array but fetched through the list by
 * tag for each sort. The search and order buttons respond only while the net state is idle.
 */
#include "UIScene/Social/FriendBaseLayer.h"

#include <climits>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"
#include "UIScene/Social/FriendSelectScroll.h"
#include "UIScene/UIScene.h"

FriendSelectScroll* FriendBaseLayer::getList() const { return dynamic_cast<FriendSelectScroll*>(getHouseView()); }

void FriendBaseLayer::setupWithScene(HubScene* scene) {
    WareHouseLayer::setupWithScene(scene);
    // Read after the base setup, so whatever the base does there still sees the earlier _sortType.
    _sortType = AccountManager::sharedAccountManager()->getFriendSort();
}

void FriendBaseLayer::resumeLayer() {
    WareHouseLayer::resumeLayer();
    setupHouseNum();
}

engine::Node* FriendBaseLayer::getItemByCurrentSortID(int index) {
    FriendSelectScroll* list = getList();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= _sortArray.size()) return nullptr;
    return list->getItemByTag(_sortArray[static_cast<std::size_t>(index)].asInt());
}

void FriendBaseLayer::orderSelected(int sortType) {
    // The order matters: doSort reads _sortType, and arrangeItemPos reads the array that doSort
    // has just rewritten.
    _sortType = sortType;
    doSort();
    arrangeItemPos();
    AccountManager* account = AccountManager::sharedAccountManager();
    account->setFriendSort(sortType);
    account->saveData();
}

int FriendBaseLayer::getValueByListID(int tag, bool ascending) const {
    FriendSelectScroll* list = getList();
    AnimalIconItem* icon = list ? list->getAnimalPad(tag) : nullptr;
    if (!icon) return ascending ? INT_MAX : -1;
    switch (_sortType) {
        case 0:
            return icon->getRare();
        case 1:
            return icon->getAttack();
        case 2:
            return icon->getHp();
        case 3:
            return icon->getDef();
        case 4:
            return icon->getLv();
        case 5:
            return icon->getRec();
        // The time sits on the row, not on its icon, so this key needs a second lookup with its
        // own fallback.
        case 6: {
            FriendBar* row = list->getFriendPad(tag);
            return row ? row->getTime() : (ascending ? INT_MAX : -1);
        }
        case 7:
            return icon->getAnimalType();
        default:
            return -1;
    }
}

// Each pass walks from the back and carries the best remaining entry forward, so after pass i the
// first i places are final. Descending keys 10, 30, 20 become 30, 10, 20 after the first pass and
// 30, 20, 10 after the second.
void FriendBaseLayer::bubbleSort(engine::VariantList& array, bool ascending) {
    const int n = static_cast<int>(array.size());
    if (n == 0) return;
    // Keys looked up once: each lookup walks the list's rows.
    std::vector<std::pair<int, int>> keyed;  // (key, tag)
    keyed.reserve(array.size());
    for (const engine::Variant& entry : array) {
        const int tag = entry.asInt();
        keyed.emplace_back(getValueByListID(tag, ascending), tag);
    }
    for (int i = 1; i <= n; ++i) {
        bool exchanged = false;
        for (int k = n; k >= i + 1; --k) {
            auto& a = keyed[static_cast<std::size_t>(k - 1)];
            auto& b = keyed[static_cast<std::size_t>(k - 2)];
            // Equal keys are decided by tag: for tags 1 and 3 with key 5, descending puts 3 first
            // and ascending puts 1 first. With distinct tags the result therefore does not depend
            // on the array's previous order.
            const int left = a.first != b.first ? a.first : a.second;
            const int right = a.first != b.first ? b.first : b.second;
            if (ascending ? left < right : left > right) {
                std::swap(a, b);
                exchanged = true;
            }
        }
        // A pass without a swap found all remaining neighbours in order, so further passes would
        // change nothing.
        if (!exchanged) break;
    }
    for (std::size_t p = 0; p < keyed.size(); ++p) array[p] = keyed[p].second;
}

void FriendBaseLayer::doSort() {
    if (FriendSelectScroll* list = getList()) {
        const int rows = list->getContainer() ? static_cast<int>(list->getContainer()->getChildrenCount()) : 0;
        for (int tag = 0; tag < rows; ++tag)
            if (AnimalIconItem* icon = list->getAnimalPad(tag)) icon->setSortType(_sortType);
    }
    // Code 6 sorts ascending, putting the shortest time first; 0 to 5 and 7 put the largest value
    // first. Any other code leaves the array as it was.
    if ((_sortType >= 0 && _sortType <= 5) || _sortType == 7)
        bubbleSort(_sortArray, false);
    else if (_sortType == kCooldownSort)
        bubbleSort(_sortArray, true);
}

void FriendBaseLayer::arrangeItemPos() {
    FriendSelectScroll* list = getList();
    if (!list) return;
    // The index is the position and the entry is the row's tag: with 4, 0, 2 in the array, tag 4
    // goes to position 0.
    for (std::size_t i = 0; i < _sortArray.size(); ++i)
        list->arrangeItemOrder(static_cast<int>(i), _sortArray[i].asInt());
}

void FriendBaseLayer::searchPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showFriendSearchLayer(0);
}

void FriendBaseLayer::orderButtonPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showAnimalOrderSelectDialog(_sortType);
}

engine::MenuHandler FriendBaseLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "searchPress") return [this](engine::Ref* sender) { searchPress(sender); };
    if (name == "orderButtonPress") return [this](engine::Ref* sender) { orderButtonPress(sender); };
    return {};
}
