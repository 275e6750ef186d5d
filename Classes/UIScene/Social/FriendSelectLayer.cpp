/*
 * Fills one scroll list with the friends of a single type and keeps the tabs, counters and empty
 * mark in step with it. setupWithFriendType is the central step, reached from the first setup, a
 * tab press and a friend push. It runs the filler, the sorting, the tab state and the counters in
 * that order. addRow makes this layer the delegate of its rows, so touches come back through
 * itemPressed and itemHold. _friendType is the shared state that these steps read.
 */
#include "UIScene/Social/FriendSelectLayer.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/Social/FriendSelectScroll.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"

namespace {

// Accepts null, so a layout may leave out the optional children.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

FriendSelectLayer* FriendSelectLayer::create() { return engine::createAndInit<FriendSelectLayer>(); }

// The timer starts before the page is set up, so updateFriendSelect has to cope with the tabs not
// being there yet.
FriendSelectLayer::FriendSelectLayer() {
    schedule(schedule_selector(FriendSelectLayer::updateFriendSelect), kTabRefreshSeconds);
}

FriendSelectLayer::~FriendSelectLayer() { unschedule(schedule_selector(FriendSelectLayer::updateFriendSelect)); }

void FriendSelectLayer::setupWithScene(HubScene* scene, int friendType) {
    FriendBaseLayer::setupWithScene(scene);
    // Initialises the list before the first filler clears and resizes it.
    if (FriendSelectScroll* list = getList()) list->initContainer();
    setupWithFriendType(friendType);
}

void FriendSelectLayer::setupWithFriendType(int friendType) {
    // Stored before anything else, because the sorting choice, tab state and counters below all
    // read it.
    _friendType = friendType;
    switch (friendType) {
        case kGameFriends:
            initGameFriendsScroll();
            break;
        case kFacebookFriends:
            initFacebookFriendsScroll();
            break;
        case kFriendAssistants:
            // Empty in this class; a derived page overrides it to supply the rows.
            initFriendAssistantScroll();
            break;
        default:
            break;
    }
    // The assistants keep the order their filler gave them.
    if (_friendType != kFriendAssistants) {
        // The order matters: the tags are collected from the rows just added, then sorted, and
        // only then are the rows positioned.
        generateSortArray();
        doSort();
        arrangeItemPos();
    }
    // Called directly so the tabs change at once instead of up to 0.1 s later at the next timer
    // tick.
    updateFriendSelect(0.0f);
    setupHouseNum();
}

// Needs an existing list: both fillers check getList() before they call it. Returns null, with
// nothing added, when the layout does not yield an IconTouchItem.
engine::Node* FriendSelectLayer::addRow(const char* file, int tag) {
    FriendSelectScroll* list = getList();
    auto* row = dynamic_cast<IconTouchItem*>(LayoutManager::readNodeGraph(file, nullptr, &_rowLayouts));
    if (!row) {
        ENGINE_WARN("friends: %s gives no row", file);
        return nullptr;
    }
    row->setTag(tag);
    // The list is the container delegate, while presses and holds go to this layer. All are set
    // before the row joins the list.
    row->setContainerDelegate(list);
    row->setPressDelegate(this);
    row->setHoldDelegate(this);
    list->addItem(row);
    return row;
}

void FriendSelectLayer::initGameFriendsScroll() {
    FriendSelectScroll* list = getList();
    if (!list) return;
    // The loop works on its own copy of the friend list, so the size given to the container and
    // the indexes used below agree.
    const engine::VariantList friends = PlayerManager::getInstance()->getFriendList();
    list->clearContainer();
    list->initContainer(static_cast<int>(friends.size()));
    for (std::size_t i = 0; i < friends.size(); ++i) {
        // The tag is the index in the source list, so the third friend gets tag 2. A row that
        // cannot be built is skipped and the rest still load.
        auto* row = dynamic_cast<FriendBar*>(addRow("Elm_FriendBar.uilx", static_cast<int>(i)));
        if (!row) continue;
        engine::VariantMap entry = friends[i].asMap();
        row->setupWithFriendInfo(entry);
    }
}

// Follows the same clear, size and add order as initGameFriendsScroll, with another source list
// and row class; a change to that order belongs in both.
void FriendSelectLayer::initFacebookFriendsScroll() {
    ENGINE_LOG("*** FriendSelectLayer::initFacebookFriendsScroll accesing  ***");
    FriendSelectScroll* list = getList();
    if (!list) return;
    const engine::VariantList friends = PlayerManager::getInstance()->getFacebookFriendList();
    list->clearContainer();
    list->initContainer(static_cast<int>(friends.size()));
    for (std::size_t i = 0; i < friends.size(); ++i) {
        auto* row = dynamic_cast<FacebookFriendBar*>(addRow("Elm_FacebookFriendBar.uilx", static_cast<int>(i)));
        if (!row) continue;
        engine::VariantMap entry = friends[i].asMap();
        row->setupWithFriendInfo(entry);
    }
}

// Lists the row tags from the last to the first: three rows give 2, 1, 0. Without a list or
// container the array stays empty.
void FriendSelectLayer::generateSortArray() {
    _sortArray.clear();
    FriendSelectScroll* list = getList();
    const int count = list && list->getContainer() ? static_cast<int>(list->getContainer()->getChildrenCount()) : 0;
    for (int tag = count - 1; tag >= 0; --tag) _sortArray.push_back(tag);
}

void FriendSelectLayer::setupHouseNum() {
    PlayerManager* player = PlayerManager::getInstance();
    const int count = player->getFriendCount();
    const int maximum = player->getMaxFriendCount();
    // Both pairs of labels get the same numbers; the visibility below decides which pair is seen.
    for (int tag : {kCountTag, kFullCountTag}) LabelText::set(getChildByTag(tag), std::to_string(count));
    for (int tag : {kMaxTag, kFullMaxTag}) LabelText::set(getChildByTag(tag), std::to_string(maximum));
    // Only the game-friend tab shows counters. With 19 of 20 the normal pair appears, with 20 of
    // 20 the "full" pair, and on the other tabs neither.
    const bool game = _friendType == kGameFriends;
    show(getChildByTag(kCountTag), game && count < maximum);
    show(getChildByTag(kMaxTag), game && count < maximum);
    show(getChildByTag(kFullCountTag), game && count >= maximum);
    show(getChildByTag(kFullMaxTag), game && count >= maximum);
    show(getChildByTag(kGameFrameTag), game);
    setupEmptyMarkState();
}

// Looks at the player's data, not at the rows built. For the assistants the flag stays false, so
// their tab does not show the mark.
void FriendSelectLayer::setupEmptyMarkState() {
    PlayerManager* player = PlayerManager::getInstance();
    bool empty = false;
    if (_friendType == kGameFriends) empty = player->getFriendList().empty();
    if (_friendType == kFacebookFriends) empty = player->getFacebookFriendList().empty();
    show(getChildByTag(kEmptyMarkTag), empty);
}

void FriendSelectLayer::updateFriendSelect(float dt) {
    updateWare(dt);
    engine::Node* tabs = getChildByTag(kTabsTag);
    if (!tabs) return;
    // Asked again on every tick, so the social-network tab appears or vanishes soon after the
    // binding changes, without a rebuild.
    const bool bound = PlayerManager::getInstance()->isFacebookBinded();
    for (engine::Node* tab : tabs->getChildren()) {
        // The tab of the current type is disabled, which marks it as chosen and stops it from
        // being pressed again.
        if (auto* item = dynamic_cast<engine::MenuItem*>(tab)) item->setEnabled(tab->getTag() != _friendType);
        if (tab->getTag() == kFacebookFriends) tab->setVisible(bound);
    }
}

void FriendSelectLayer::refreshScrollView() {
    if (_friendType == kGameFriends) setupWithFriendType(kGameFriends);
}

void FriendSelectLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailLayer(false);
}

void FriendSelectLayer::searchPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showFriendSearchLayer(_friendType);
}

void FriendSelectLayer::switchModeType(engine::Ref* sender) {
    if (getNetState() != NET_LAYER_IDLE) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A tab's tag is its friend type. Pressing the current one is ignored, which spares a full
    // rebuild of the rows.
    if (!node || node->getTag() == _friendType) return;
    SoundController::getInstance()->playUIButtonOKSound();
    setupWithFriendType(node->getTag());
}

void FriendSelectLayer::itemPressed(IconTouchItem* item) {
    if (!item || getNetState() != NET_LAYER_IDLE) return;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    // A social-network row is also a friend row: it is asked first.
    if (auto* facebook = dynamic_cast<FacebookFriendBar*>(item)) {
        SoundController::getInstance()->playUIButtonOKSound();
        // A social-network friend is identified by user id and server id together; a game friend
        // below needs only the user id.
        if (hub) hub->showMailWriteLayer(2, facebook->getFriendUserID(), facebook->getFriendServerID());
        return;
    }
    if (auto* row = dynamic_cast<FriendBar*>(item)) {
        SoundController::getInstance()->playUIButtonOKSound();
        if (hub) hub->showMailWriteLayer(2, row->getFriendUserID());
    }
}

// Looks up the friend's description afresh by id, so the dialog does not depend on what the row
// stored beyond its ids.
void FriendSelectLayer::itemHold(IconTouchItem* item) {
    if (!item || getNetState() != NET_LAYER_IDLE) return;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    PlayerManager* player = PlayerManager::getInstance();
    if (auto* facebook = dynamic_cast<FacebookFriendBar*>(item)) {
        hub->showAnimalDetailDialogByFriendDesc(
            player->getFacebookFriendDescByFriendUserID(facebook->getFriendUserID(), facebook->getFriendServerID()));
        return;
    }
    if (auto* row = dynamic_cast<FriendBar*>(item))
        hub->showAnimalDetailDialogByFriendDesc(player->getFriendDescByFriendUserID(row->getFriendUserID()));
}

engine::MenuHandler FriendSelectLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    if (name == "switchModeType:") return [this](engine::Ref* sender) { switchModeType(sender); };
    // Names not matched here are left to the base page, so its own buttons keep working.
    return FriendBaseLayer::onResolveMenuItemSelector(target, name);
}
