/*
 * Runs a team page whose scroll view shows either the animal grid or rows of friends, with one
 * more cell in the team row for the chosen friend. Opening the page asks for MSG_PARTNER_LIST; the
 * reply fills _candidates, and the rows are built from that list. Presses change the member list
 * through the base class or fill the friend cell, after which slots, skills and totals are worked
 * out again from _memberList, _leader and that cell. Starting a battle takes two replies: the team
 * is saved first, the base class then calls sendBattleInfo(), and the MSG_ENTER_STAGE reply opens
 * the battle scene. Leaving with a usable team also saves first, and _backFlag tells the two cases
 * apart.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFriendLayer.h"

#include <climits>

#include "Core/AccountManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"
#include "UIScene/BattleGroup/TeamLayer/LeaderFrame.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBlankItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

// setupTeamInfo() reads "petdesc" up to index 15, so a description needs at least 16 entries to be
// complete.
constexpr int kDescLength = 16;

SoundController* sound() { return SoundController::getInstance(); }
PlayerManager* player() { return PlayerManager::getInstance(); }
AdventureManager* adventure() { return AdventureManager::getInstance(); }

// Reads one entry of an animal description and gives 0 past its end, so the empty list used when
// there is no friend can be indexed too.
int descAt(const engine::VariantList& desc, std::size_t index) { return index < desc.size() ? desc[index].asInt() : 0; }

// An entry whose leader animal cannot be built is not offered.
bool offerable(const engine::VariantMap& entry) {
    if (engine::lookup(entry, "petdesc").asList().size() >= static_cast<std::size_t>(kDescLength)) return true;
    ENGINE_LOG("team builder: player %d has a short animal desc; not offered", engine::lookup(entry, "userid").asInt());
    return false;
}

}  // namespace

TeamBuilderFriendLayer* TeamBuilderFriendLayer::create() { return engine::createAndInit<TeamBuilderFriendLayer>(); }

// Gives null until setupTeam() has added the cell, or when its layout has no TeamItem root, so
// callers have to test it.
TeamItem* TeamBuilderFriendLayer::getFriendCell() const {
    return dynamic_cast<TeamItem*>(getChildByTag(kFriendCellTag));
}

// The choice of friend is kept in the cell itself and not in a field of the layer; filling the
// cell is what changes this answer.
bool TeamBuilderFriendLayer::hasAssistingFriend() const {
    TeamItem* cell = getFriendCell();
    return cell && cell->getHasFriend();
}

bool TeamBuilderFriendLayer::isShowingFriends() const {
    TeamScroll* view = getTeamScroll();
    return view && view->getScrollType() == TEAM_SCROLL_FRIEND;
}

// --- opening ---

void TeamBuilderFriendLayer::setupWithScene(HubScene* scene, int teamNumber, int animalTypeLimit) {
    // The base call runs the virtual setupTeam() and setupTeamInfo(), so the friend cell is
    // already in place when it returns.
    TeamBuilderLayer::setupWithScene(scene, teamNumber, animalTypeLimit);
    const int teamSize = player()->getPlayerMaxGroupAnimalCount();
    // A team size of 2 shows both lock marks, 3 shows just the second, and 4 shows neither.
    if (engine::Node* lock = getChildByTag(kLockThreeTag)) lock->setVisible(teamSize < 3);
    if (engine::Node* lock = getChildByTag(kLockFourTag)) lock->setVisible(teamSize < 4);
    // The id is remembered only when the send succeeds. The friend rows have nothing to show until
    // takePartnerList() handles the reply.
    if (sendNetMessage(MSG_PARTNER_LIST)) _sentMessage = MSG_PARTNER_LIST;
}

void TeamBuilderFriendLayer::setupTeam() {
    // The base has to run first, because it loads _memberList, from which getCurMemberCount()
    // gives the slot of the friend cell. With three members in slots 0 to 2 the cell goes to slot
    // 3.
    TeamBuilderLayer::setupTeam();
    auto* cell = dynamic_cast<TeamItem*>(LayoutManager::readNodeGraph("Elm_TeamItem.uilx", this));
    _friendSlot = getCurMemberCount();
    if (!cell) return;
    // The cell is a child of the page and not of the scroll list, so it has no container to report
    // to.
    cell->setContainerDelegate(nullptr);
    cell->setPressDelegate(this);
    cell->setHoldDelegate(this);
    cell->setTag(kFriendCellTag);
    if (engine::Node* marker = slotMarker(_friendSlot)) cell->setPosition(marker->getPosition());
    // The cell starts from an empty description; itemPressed() fills it when a friend row is
    // picked.
    cell->setupWithFriendDesc(engine::VariantMap());
    addChild(cell, 10);
    if (engine::Node* marker = getChildByTag(kFriendMarkerTag)) marker->setPosition(cell->getPosition());
}

// --- the assisting friends ---

void TeamBuilderFriendLayer::takePartnerList(const engine::VariantMap& reply) {
    // Builds _candidates from two sources: offered players whose "choose" is 0 come first, then
    // friends whose "time" is 0. The random list must be stored before it is read back in the loop
    // below.
    PlayerManager* players = player();
    players->setupRandomFriendList(engine::lookup(reply, "list").asList());
    _candidates.clear();
    for (const engine::Variant& entry : players->getRandomFriendList())
        if (engine::lookup(entry.asMap(), "choose").asInt() == 0 && offerable(entry.asMap()))
            _candidates.push_back(entry);
    for (const engine::Variant& entry : players->getFriendList())
        if (engine::lookup(entry.asMap(), "time").asInt() == 0 && offerable(entry.asMap()))
            _candidates.push_back(entry);
    // A full team lacks nothing but a friend, so the friend rows open at once; otherwise the grid
    // opens to fill the team. initScrollViewFriend() is virtual, so a subclass can put its own
    // rows here.
    if (getCurMemberCount() == players->getPlayerMaxGroupAnimalCount())
        initScrollViewFriend();
    else
        initScrollViewAnimal();
    // Raised after the list is built, so that a listener finds its items in place.
    TutorialTriggers::raise(TutorialEvent::BattleFriendsListed);
    setNetState(NET_LAYER_IDLE);
}

void TeamBuilderFriendLayer::initScrollViewFriend() {
    // Rebuilds the list as friend rows. The scroll type must be set before sortFriendRows(),
    // because doSort() and bubbleSort() ask isShowingFriends() whether to compare rows or animals.
    TeamScroll* view = getTeamScroll();
    if (!view) return;
    const int count = static_cast<int>(_candidates.size());
    view->clearContainer();
    view->setScrollType(TEAM_SCROLL_FRIEND);
    view->setupContainerByCount(count);
    for (int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<FriendBar*>(LayoutManager::readNodeGraph("Elm_FriendBarShort.uilx", this));
        if (!row) continue;
        // The tag is the row's index in _candidates, and the sort array refers to rows by the same
        // number.
        row->setTag(i);
        engine::VariantMap entry = _candidates[static_cast<std::size_t>(i)].asMap();
        // The presence of the "time" key, not its value, decides whether an entry is set up as a
        // friend or as an offered player.
        if (entry.count("time"))
            row->setupWithFriendInfo(entry);
        else
            row->setupWithRandomFriendInfo(entry);
        view->addItem(row);
        row->setContainerDelegate(view);
        row->setPressDelegate(this);
        row->setHoldDelegate(this);
    }
    sortFriendRows(count);
}

void TeamBuilderFriendLayer::sortFriendRows(int rowCount) {
    // Lists the tags from the highest down, so three rows give 2, 1, 0 before sorting. A running
    // tutorial forces sort type 6, which doSort() turns into an ascending order by time.
    _sortArray.clear();
    for (int i = rowCount - 1; i >= 0; --i) _sortArray.push_back(engine::VariantMap{{"TagID", i}});
    orderSelected(TutorialManager::getInstance()->getIsTutorialRunning()
                      ? 6
                      : AccountManager::sharedAccountManager()->getTeamAnimalSort());
}

engine::VariantMap TeamBuilderFriendLayer::getFriendDescByFriendBar(FriendBar* row) {
    if (!row) return engine::VariantMap();
    // The derived row type has to be tested first: such a row is also a FriendBar, and the general
    // lookup below would drop its server id.
    if (auto* facebook = dynamic_cast<FacebookFriendBar*>(row))
        return player()->getFacebookFriendDescByFriendUserID(facebook->getFriendUserID(),
                                                             facebook->getFriendServerID());
    return player()->getFriendDescByFriendUserID(row->getFriendUserID());
}

// --- sorting the rows ---

void TeamBuilderFriendLayer::doSort() {
    if (!isShowingFriends()) {
        TeamBuilderLayer::doSort();
        return;
    }
    // The view cannot be null here, since isShowingFriends() has just found it.
    TeamScroll* view = getTeamScroll();
    for (engine::Node* child : view->getAnimalItemList())
        if (AnimalIconItem* icon = view->getFriendAnimalIcon(child->getTag())) icon->setSortType(_sortType);
    // Type 6 puts the smallest time first, while 0 to 5 and 7 put the largest value first. For
    // another type the array keeps the order it had.
    if (_sortType == 6)
        bubbleSortBack(_sortArray);
    else if ((_sortType >= 0 && _sortType <= 5) || _sortType == 7)
        bubbleSort(_sortArray);
}

int TeamBuilderFriendLayer::getValueByListID(int tag, bool ascending) {
    // Gives the number a row is compared by. The ascending flag matters just for a row without an
    // icon: -1 goes before times of 0 or more, and INT_MAX goes before the values of a descending
    // sort, so own row, 70, 40 is the order for values 40 and 70.
    TeamScroll* view = getTeamScroll();
    auto* row = view ? dynamic_cast<FriendBar*>(view->getFriendPad(tag)) : nullptr;
    AnimalIconItem* icon = row ? row->getIconItem() : nullptr;
    // The own social-network row has no icon and always comes first.
    if (!icon) return ascending ? -1 : INT_MAX;
    return _sortType == 6 ? row->getTime() : icon->getSortValue(_sortType);
}

void TeamBuilderFriendLayer::bubbleSort(engine::VariantList& order) {
    // The base doSort() also reaches this override, so while the grid is showing the work is
    // handed back to the comparison by animal.
    if (!isShowingFriends()) {
        TeamBuilderLayer::bubbleSort(order);
        return;
    }
    // Sorts by falling value, and equal values put the larger tag first. With values 30, 30 and 10
    // for tags 0, 1 and 2, the start order 2, 1, 0 becomes 1, 2, 0 and then 1, 0, 2.
    const std::size_t count = order.size();
    // For an empty or single-entry array this loop does not run, which keeps the unsigned count -
    // 1 below from wrapping around.
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        for (std::size_t j = count - 1; j >= 1; --j) {
            const int earlierTag = engine::lookup(order[j - 1].asMap(), "TagID").asInt();
            const int laterTag = engine::lookup(order[j].asMap(), "TagID").asInt();
            const int earlier = getValueByListID(earlierTag, false);
            const int later = getValueByListID(laterTag, false);
            if (later > earlier || (later == earlier && laterTag > earlierTag)) {
                std::swap(order[j - 1], order[j]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void TeamBuilderFriendLayer::bubbleSortBack(engine::VariantList& order) {
    // Mirror of bubbleSort() for sort type 6: rising value, and the smaller tag first on a tie.
    // Times 5, 0 and 5 for tags 0, 1 and 2 end as 1, 0, 2.
    const std::size_t count = order.size();
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        for (std::size_t j = count - 1; j >= 1; --j) {
            const int earlierTag = engine::lookup(order[j - 1].asMap(), "TagID").asInt();
            const int laterTag = engine::lookup(order[j].asMap(), "TagID").asInt();
            const int earlier = getValueByListID(earlierTag, true);
            const int later = getValueByListID(laterTag, true);
            if (later < earlier || (later == earlier && laterTag < earlierTag)) {
                std::swap(order[j - 1], order[j]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

// --- presses ---

void TeamBuilderFriendLayer::itemPressed(IconTouchItem* item) {
    // Presses are dropped while a request is pending and while the cells are still moving after
    // the last change.
    if (!isIdle() || _itemDelay || !item) return;
    TeamItem* friendCell = getFriendCell();
    // An empty slot or, further down, a leader frame without a leader leads back to the grid, but
    // just from the friend rows; with the grid open these presses do nothing.
    if (dynamic_cast<TeamBlankItem*>(item)) {
        if (!isShowingFriends()) return;
        sound()->playUIButtonOKSound();
        initScrollViewAnimal();
        return;
    }
    if (dynamic_cast<LeaderFrame*>(item)) {
        if (!isShowingFriends() || _leader >= 0) return;
        sound()->playUIButtonOKSound();
        initScrollViewAnimal();
        return;
    }
    if (isShowingFriends()) {
        if (auto* row = dynamic_cast<FriendBar*>(item)) {
            if (friendCell) {
                // The cell is filled and then placed over the pressed row, so that
                // runPressResult() makes it fly from there to its slot. All use of the row has to
                // come before initScrollViewAnimal(), which clears the container holding it.
                friendCell->setupWithFriendDesc(getFriendDescByFriendBar(row));
                friendCell->setPosition(placeInPage(row));
            }
            runPressResult();
            runLeaderIconBlank();
            initScrollViewAnimal();
        } else if (dynamic_cast<TeamItem*>(item) && item != friendCell) {
            // While the friend rows are open, a press on a member's cell only returns to the grid
            // and removes nobody.
            initScrollViewAnimal();
        }
        sound()->playUIButtonOKSound();
        setupTeamInfo();
        return;
    }
    // Must be caught before the base call below, which would take this cell with its negative tag
    // for a team member to remove.
    if (item == friendCell) {
        sound()->playUIButtonOKSound();
        initScrollViewFriend();
        return;
    }
    // Grid cells have tags from 0 up and team row cells negative ones, so the sign tells where the
    // press came from.
    const bool listCell = dynamic_cast<WareHouseItemAnimal*>(item) && item->getTag() >= 0;
    TeamBuilderLayer::itemPressed(item);
    // The base call has already refreshed the information, but this step can change _friendSlot,
    // so the blank markers are worked out once more after it.
    runFriendIconBlank();
    updateTeamBlankItemState();
    // When a grid press leaves the team full with no friend chosen, the page moves on to the
    // friend rows by itself. Removing a member lowers the count and so stays on the grid.
    if (listCell && getCurMemberCount() == player()->getPlayerMaxGroupAnimalCount() && !hasAssistingFriend())
        initScrollViewFriend();
}

void TeamBuilderFriendLayer::itemHold(IconTouchItem* item) {
    if (!isIdle() || !item) return;
    UIScene* scene = hub();
    if (auto* row = dynamic_cast<FriendBar*>(item)) {
        if (isShowingFriends() && scene) scene->showAnimalDetailDialogByFriendDesc(getFriendDescByFriendBar(row));
        return;
    }
    TeamItem* friendCell = getFriendCell();
    // From here on friendCell is not null: item was tested above and the two are equal.
    if (item != friendCell) {
        TeamBuilderLayer::itemHold(item);
        return;
    }
    if (friendCell->getHasFriend() && scene)
        scene->showAnimalDetailDialogByFriendDesc(
            player()->getFriendDescByFriendUserID(friendCell->getFriendPlayerID()));
}

// --- the row ---

engine::VariantList TeamBuilderFriendLayer::getFinalSortArray() {
    // Gives a sorted copy with the friend added as the entry kAssistingFriend; _memberList keeps
    // its own order. This is more than a getter: with a friend chosen, each call also writes the
    // friend's description into the adventure record before sorting.
    engine::VariantList order = _memberList;
    if (hasAssistingFriend()) {
        adventure()->setupAdvFriendDesc(getFriendCell()->getFriendDesc());
        order.push_back(kAssistingFriend);
    }
    player()->bubbleSortGroup(order);
    return order;
}

void TeamBuilderFriendLayer::runPressResult() {
    // The index in the sorted order is the slot. For a member, the friend and another member, the
    // friend cell and its marker go to slot 1 and _friendSlot becomes 1. Other negative entries
    // are empty places and move nothing.
    const engine::VariantList order = getFinalSortArray();
    engine::Node* frame = getChildByTag(kLeaderFrameTag);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int entry = order[i].asInt();
        engine::Node* marker = slotMarker(static_cast<int>(i));
        if (!marker) continue;
        if (entry == kAssistingFriend) {
            moveNode(getFriendCell(), marker->getPosition());
            moveNode(getChildByTag(kFriendMarkerTag), marker->getPosition());
            _friendSlot = static_cast<int>(i);
        } else if (entry >= 0) {
            moveNode(findTeamItemByUniqueID(entry), marker->getPosition());
            if (entry == _leader) moveNode(frame, marker->getPosition());
        }
    }
    startItemDelay();
}

void TeamBuilderFriendLayer::runLeaderIconBlank() {
    if (_leader >= 0) return;
    // Without a leader the frame waits in the first slot after the members and the friend: two
    // members and a friend put it in slot 3, two members alone in slot 2.
    if (engine::Node* marker = slotMarker(getCurMemberCount() + (hasAssistingFriend() ? 1 : 0)))
        moveNode(getChildByTag(kLeaderFrameTag), marker->getPosition());
}

void TeamBuilderFriendLayer::runFriendIconBlank() {
    if (hasAssistingFriend()) return;
    // An unfilled friend cell stands after the members, and one slot further when the frame
    // without a leader takes the first free one. Two members and no leader give slot 2 to the
    // frame and slot 3 to this cell.
    const int slot = getCurMemberCount() + (_leader < 0 ? 1 : 0);
    engine::Node* marker = slotMarker(slot);
    if (!marker) return;
    moveNode(getFriendCell(), marker->getPosition());
    moveNode(getChildByTag(kFriendMarkerTag), marker->getPosition());
    _friendSlot = slot;
}

void TeamBuilderFriendLayer::updateTeamBlankItemState() {
    // Decides which of the five slot markers count as open places. For team size 3, _friendSlot 1
    // and the sorted order uid, -1, -1, slot 0 is taken, 1 is the friend's, 2 and 3 are open, and
    // 4 lies beyond the three members and one friend.
    const engine::VariantList order = getFinalSortArray();
    const int teamSize = player()->getPlayerMaxGroupAnimalCount();
    for (int slot = 0; slot <= 4; ++slot) {
        auto* marker = dynamic_cast<TeamBlankItem*>(slotMarker(slot));
        if (!marker) continue;
        marker->setPressDelegate(this);
        bool blocked;
        if (slot >= teamSize + 1 || slot == _friendSlot)
            blocked = true;
        else if (slot >= static_cast<int>(order.size()))
            blocked = false;
        else
            blocked = order[static_cast<std::size_t>(slot)].asInt() != -1;
        marker->setIsBlocked(blocked);
    }
}

// --- information ---

void TeamBuilderFriendLayer::setupTeamInfo() {
    // Replaces the base version instead of calling it, since the timeline, the second skill and
    // the totals depend on the friend as well as on the leader.
    const bool withFriend = hasAssistingFriend();
    const char* timeline = _leader >= 0 ? (withFriend ? "arrange_leader_friend" : "arrange_leader_nofriend")
                                        : (withFriend ? "arrange_noleader_friend" : "arrange_noleader_nofriend");
    widgets::runTimeline(this, timeline);
    showLeaderSkill();
    PlayerManager* players = player();
    engine::VariantList pet;
    if (withFriend) pet = engine::lookup(getFriendCell()->getFriendDesc(), "petdesc").asList();
    engine::VariantMap skill;
    // Entry 0 is the animal's id and entry 3 takes the place of the star count that
    // showLeaderSkill() passes. Without a friend the map stays empty and showSkill() hides the
    // nodes.
    if (withFriend) skill = players->getAnimalLeaderSkillDescByAnimalID(descAt(pet, 0), descAt(pet, 3));
    showSkill(skill, {kFriendSkillIconTag, kFriendSkillNameTag, kFriendSkillLine1Tag, kFriendSkillLine2Tag});
    if (engine::Node* hint = getChildByTag(kNoFriendHintTag)) hint->setVisible(!withFriend);
    int actionPoints = 0;
    int recovery = 0;
    memberTotals(actionPoints, recovery);
    if (withFriend) {
        const int kind = descAt(pet, 0);
        // The level is not in the description; it is worked out from the animal's id and entry 1,
        // and both sums below need it.
        const int level = players->getAnimalLevelByAnimalID(kind, descAt(pet, 1));
        recovery += players->getAnimalRecoverByAnimalID(kind, level, descAt(pet, 3), descAt(pet, 2), descAt(pet, 4),
                                                        descAt(pet, 5), descAt(pet, 6), descAt(pet, 12),
                                                        descAt(pet, 13), descAt(pet, 14), descAt(pet, 15));
        actionPoints += players->getAnimalAPProvideByAnimalID(
            kind, level, descAt(pet, 3), descAt(pet, 2), descAt(pet, 4), descAt(pet, 5), descAt(pet, 6),
            descAt(pet, 12), descAt(pet, 13), descAt(pet, 14), descAt(pet, 15));
    }
    showTotals(actionPoints, recovery);
    updateTeamBlankItemState();
}

// updateTeam() asks this repeatedly, so the battle button follows the leader and the friend
// without being set by the press handlers.
bool TeamBuilderFriendLayer::canBattle() { return _leader >= 0 && hasAssistingFriend(); }

void TeamBuilderFriendLayer::leaderSelectPress(engine::Ref*) {
    if (!isIdle()) return;
    if (getCurMemberCount() == 0) {
        sound()->playUIButtonDisableSound();
        return;
    }
    sound()->playUIButtonOKSound();
    if (UIScene* scene = hub()) scene->showLeaderSelectFriendLayer(_memberList, this, _leader, hasAssistingFriend());
}

// --- starting ---

void TeamBuilderFriendLayer::battlePress(engine::Ref*) {
    if (!isIdle()) return;
    sound()->playUIButtonOKSound();
    const int count = getCurMemberCount();
    // A full team goes straight on and a partial one brings up an alert. Zero members is not
    // expected, because the button is disabled while there is no leader.
    if (count == player()->getPlayerMaxGroupAnimalCount()) {
        battleEnter(getFriendCell());
    } else if (count >= 1) {
        if (UIScene* scene = hub()) scene->showTeamMemberAlert(this);
    } else {
        ENGINE_ASSERT(false && "battlePress");
    }
}

void TeamBuilderFriendLayer::battleEnter(IconTouchItem* item) {
    // The friend must be in the adventure record before the save reply arrives, as
    // sendBattleInfo() then reads the partner's user id from there.
    TeamBuilderLayer::battleEnter();
    if (auto* cell = dynamic_cast<TeamItem*>(item)) adventure()->setupAdvFriendDesc(cell->getFriendDesc());
}

void TeamBuilderFriendLayer::sendBattleInfo() {
    const int key = getLevelChooseID();
    // The key packs world, stage and level as world * 10000 + stage * 100 + level: 30512 is world
    // 3, stage 5, level 12.
    const int world = key / 10000;
    const int stage = (key % 10000) / 100;
    PlayerManager* players = player();
    if (getStageType() == STAGE_TYPE_NORMAL) {
        players->setLastWorld(static_cast<uint32_t>(world));
        players->setLastStage(static_cast<uint32_t>(stage));
    } else if (getStageType() == STAGE_TYPE_ELITE) {
        players->setLastEliteWorld(static_cast<uint32_t>(world));
        players->setLastEliteStage(static_cast<uint32_t>(stage));
    }
    setNetState(NET_LAYER_IDLE);
    const int partner = engine::lookup(adventure()->getAdvFriendDesc(), "userid").asInt();
    sendTracked(MSG_ENTER_STAGE, engine::VariantMap{{"stageid", key},
                                                    {"partner", partner},
                                                    {"teamid", getTeamNumber()},
                                                    {"type", static_cast<int>(getStageType())}});
}

void TeamBuilderFriendLayer::takeStageStart(const engine::VariantMap& reply) {
    AdventureManager* adv = adventure();
    PlayerManager* players = player();
    adv->setupLevelLootBase(engine::VariantList{engine::lookup(reply, "normallist"), engine::lookup(reply, "bounslist"),
                                                engine::lookup(reply, "bosslist")});
    players->setPlayerEnergy(engine::lookup(reply, "energy").asInt());
    players->setPlayerEnergyTime(engine::lookup(reply, "energytime").asInt());
    // No button acts while the scene changes.
    setNetState(NET_LAYER_WAITING);
    const PlayerManager& unlocked = *players;
    const auto at = [](uint32_t value) { return static_cast<int>(value); };
    // The three ids are read before resetAdvManager() runs further down. A stage counts as the
    // newest only if world, stage and level all equal the unlocked ones.
    const int world = adv->getAdvWorldID();
    const int stage = adv->getAdvStageID();
    const int level = adv->getAdvLevelID();
    const bool newestNormal = world == at(unlocked.getUnlockWorld()) && stage == at(unlocked.getUnlockStage()) &&
                              level == at(unlocked.getUnlockLevel());
    const bool newestElite = world == at(unlocked.getUnlockEliteWorld()) &&
                             stage == at(unlocked.getUnlockEliteStage()) && level == at(unlocked.getUnlockEliteLevel());
    // The hub reopens this stage's page after the battle.
    if (!newestNormal && !newestElite) adv->setAdvBackStageID(adv->getAdvStageID());
    adv->resetAdvManager();
    adv->setupBattleStatus();
    adv->setupAreaID(0);
    SceneManager::getInstance()->changeBattleScene();
}

// --- leaving ---

void TeamBuilderFriendLayer::backPress(engine::Ref*) {
    if (!isIdle()) return;
    // A team with a leader and a member is saved first, and the page closes when the reply
    // arrives, because _backFlag makes the base leave instead of starting a battle. Any other team
    // is left unsaved and the page closes at once.
    if (_leader >= 0 && getCurMemberCount() >= 1) {
        sendTeamInfo();
        setLocTeamInfo();
        _backFlag = true;
        return;
    }
    sound()->playUIButtonCancelSound();
    leaveAfterSave();
}

void TeamBuilderFriendLayer::leaveAfterSave() {
    const int team = getTeamNumber();
    // Teams 0 and 3 to 9 go back to a stage page; for other numbers nothing is opened.
    if (team == 0 || (team >= 3 && team <= 9)) backStageLayer();
}

void TeamBuilderFriendLayer::backStageLayer() {
    UIScene* scene = hub();
    if (!scene) return;
    // Unpacks the same key as sendBattleInfo(), without the world: 20415 gives stage 4 and level
    // 15. Material and event pages need the level too.
    const int key = getLevelChooseID();
    const int stage = (key % 10000) / 100;
    const int level = key % 100;
    switch (getStageType()) {
        case STAGE_TYPE_NORMAL:
            scene->showAdvStageLayer(stage);
            break;
        case STAGE_TYPE_ELITE:
            scene->showEliteStageLayer(stage);
            break;
        case STAGE_TYPE_MATERIAL:
            scene->showMaterialStageLayer(stage, level);
            break;
        case STAGE_TYPE_EVENT:
            scene->showEventStageLayer(stage, level);
            break;
        default:
            break;
    }
}

// --- replies ---

void TeamBuilderFriendLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const _MsgEnum id = net->getReceievePara();
    // Replies to other requests are ignored. A saved team goes on to the base, which calls back
    // into sendBattleInfo() or leaveAfterSave() of this class.
    if (id != MSG_ENTER_STAGE && id != MSG_PARTNER_LIST && id != MSG_SAVE_TEAM) return;
    const engine::VariantMap reply = net->getReceieveBody();
    if (!takeReplyErrno(reply)) return;
    if (id == MSG_PARTNER_LIST)
        takePartnerList(reply);
    else if (id == MSG_ENTER_STAGE)
        takeStageStart(reply);
    else
        TeamBuilderLayer::messageReceieved();
}

engine::MenuHandler TeamBuilderFriendLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    return TeamBuilderLayer::onResolveMenuItemSelector(target, name);
}
