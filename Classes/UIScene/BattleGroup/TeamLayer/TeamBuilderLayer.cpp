/*
 * Runs the page on which a team of animals is put together from a scrolled grid and saved.
 * _memberList holds unique ids with -1 for an empty place, and _leader is a unique id or -1; the
 * team row, the leader frame, the skill text and the totals are derived from these two. A press
 * adds or removes a member, then refreshes the information and moves the cells to their sorted
 * slots. Both battle and back save the team first, and when the reply comes _backFlag decides
 * between sendBattleInfo() and leaveAfterSave(). Many of the steps are virtual, so a subclass can
 * change one and keep the rest of the flow.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

#include <array>

#include "Core/AccountManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/TeamLayer/LeaderFrame.h"
#include "UIScene/BattleGroup/TeamLayer/TeamItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Spawn.h"
#include "engine/ui/MenuItem.h"

namespace {

// Marks move actions, so that a new move can replace an old one without stopping a fade on the
// same node.
constexpr int kMoveActionTag = 0x7e11;
constexpr const char* kUpdateKey = "updateTeam";

SoundController* sound() { return SoundController::getInstance(); }
PlayerManager* player() { return PlayerManager::getInstance(); }

engine::VariantMap tagEntry(int tag) { return engine::VariantMap{{"TagID", tag}}; }

}  // namespace

TeamBuilderLayer* TeamBuilderLayer::create() { return engine::createAndInit<TeamBuilderLayer>(); }

TeamBuilderLayer::TeamBuilderLayer() {
    // The lambda makes a virtual call when the timer fires, after construction is over, so an
    // override of updateTeam() is reached.
    schedule([this](float dt) { updateTeam(dt); }, 0.0f, kUpdateKey);
}

// The scheduled lambda holds a plain pointer to this layer and must be gone before the layer is.
TeamBuilderLayer::~TeamBuilderLayer() { unschedule(kUpdateKey); }

// Null when the layer is in no scene or in one of another type, which is why callers test the
// result.
UIScene* TeamBuilderLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

TeamScroll* TeamBuilderLayer::getTeamScroll() const { return dynamic_cast<TeamScroll*>(getHouseView()); }

void TeamBuilderLayer::updateTeam(float) {
    // The state is polled, so code that changes the leader or the members need not touch the
    // button. The pointer stays null if the menu has no such item.
    if (_battleButton) _battleButton->setEnabled(canBattle());
}

void TeamBuilderLayer::resumeLayer() {
    WareHouseLayer::resumeLayer();
    // The top bar stays paused under the builder.
    if (UIScene* scene = hub())
        if (auto* navigator = dynamic_cast<UILayer*>(scene->getNavLayer())) navigator->pauseLayer();
}

// --- set-up ---

void TeamBuilderLayer::setupWithScene(HubScene* scene, int teamNumber, int animalTypeLimit) {
    WareHouseLayer::setupWithScene(scene);
    if (TeamScroll* view = getTeamScroll()) view->initContainer();
    _backFlag = false;
    _itemDelay = false;
    // The team number has to be set before setupTeam(), which loads the group by it, and
    // setupTeamInfo() comes last because it reads the members and leader loaded there.
    _teamNumber = teamNumber;
    _animalTypeLimit = animalTypeLimit;
    engine::Node* menu = getChildByTag(kMenuTag);
    _battleButton = menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(0)) : nullptr;
    setupTeam();
    setupTeamInfo();
}

void TeamBuilderLayer::setupTeam() {
    PlayerManager* players = player();
    // _memberList keeps the stored order, which is also the order sent back by sendTeamInfo().
    // Only the copy is sorted, to decide which cell stands in which slot.
    _memberList = players->getGroupList(_teamNumber);
    engine::VariantList shown = _memberList;
    players->bubbleSortGroup(shown);
    _leader = players->getLeaderUniqueID(_teamNumber);
    for (std::size_t i = 0; i < shown.size() && i < static_cast<std::size_t>(kTeamCells); ++i) {
        const int slot = static_cast<int>(i);
        auto* cell = dynamic_cast<TeamItem*>(LayoutManager::readNodeGraph("Elm_TeamItem.uilx", this));
        if (!cell) {
            ENGINE_WARN("team builder: Elm_TeamItem.uilx has no TeamItem root");
            continue;
        }
        cell->setPressDelegate(this);
        cell->setHoldDelegate(this);
        cell->setContainerDelegate(nullptr);
        // Tags count down from the first one and are negative, which is how the press and hold
        // handlers tell these cells from grid cells.
        cell->setTag(kFirstTeamCellTag - slot);
        if (engine::Node* marker = slotMarker(slot)) cell->setPosition(marker->getPosition());
        const int uid = shown[i].asInt();
        // An empty place still gets a cell, but a hidden one; findTeamItemByUniqueID(-1) later
        // hands it out for an added animal.
        if (uid < 0) {
            cell->setListID(-1);
            cell->setVisible(false);
        } else {
            cell->setupItemStatusWithListID(players->getAnimalListIDByUniqueID(uid), false);
        }
        addChild(cell, 10);
    }
    if (auto* frame = dynamic_cast<LeaderFrame*>(getChildByTag(kLeaderFrameTag))) {
        frame->setPressDelegate(this);
        // The frame takes the position of the leader's cell, so this has to follow the loop that
        // creates the cells.
        if (_leader >= 0)
            if (TeamItem* cell = findTeamItemByUniqueID(_leader)) frame->setPosition(cell->getPosition());
    }
}

void TeamBuilderLayer::initScrollViewAnimal() {
    // Rebuilds the grid from the player's animal list. The index i serves as list index, tag and
    // time order at once, so a cell's tag leads straight to its animal.
    TeamScroll* view = getTeamScroll();
    if (!view) return;
    PlayerManager* players = player();
    const int count = static_cast<int>(players->getAnimalList().size());
    view->clearContainer();
    view->setScrollType(TEAM_SCROLL_ANIMAL);
    view->setupContainerByCount(count);
    for (int i = 0; i < count; ++i) {
        auto* cell =
            dynamic_cast<WareHouseItemAnimal*>(LayoutManager::readNodeGraph("Elm_WareHouseItemAnimal.uilx", this));
        if (!cell) continue;
        cell->setTag(i);
        const int type = players->getAnimalTypeByListID(i);
        // A limit of -1 turns the check off, and types outside 0 to 2 are not restricted. With
        // limit 1, types 0 and 2 are barred while 1 and 3 stay usable.
        const bool limited = _animalTypeLimit != -1 && type >= 0 && type <= 2 && type != _animalTypeLimit;
        const int uid = players->getAnimalUniqueIDByListID(i);
        bool inTeam = false;
        for (const engine::Variant& member : _memberList) inTeam = inTeam || member.asInt() == uid;
        // The limit wins over membership: a barred animal that is in the team is marked as not in
        // use, so a press on its grid cell changes nothing.
        if (limited) {
            widgets::runTimeline(cell, "arrange_limit");
            cell->setIsLimited(true);
            cell->setIsUseInGroup(false);
        } else if (inTeam) {
            widgets::runTimeline(cell, "arrange_inTeam");
            cell->setIsUseInGroup(true);
        } else {
            widgets::runTimeline(cell, "arrange_normal");
        }
        view->addItem(cell);
        cell->setupItemStatus();
        cell->setPressDelegate(this);
        cell->setHoldDelegate(this);
        cell->setContainerDelegate(view);
        cell->setTimeSortOrder(i);
    }
    // The array starts with the highest list index, so four animals give 3, 2, 1, 0 before the
    // stored sort is applied.
    _sortArray.clear();
    for (int i = count - 1; i >= 0; --i) _sortArray.push_back(tagEntry(i));
    orderSelected(AccountManager::sharedAccountManager()->getTeamAnimalSort());
}

// --- sorting ---

void TeamBuilderLayer::orderSelected(int sortType) {
    // Sorting, placing and storing belong together: doSort() only reorders _sortArray, and the
    // cells move when arrangeItemPos() applies it. The type is written to the account on each
    // call, including those made when a list is built.
    _sortType = sortType;
    AccountManager* account = AccountManager::sharedAccountManager();
    account->setTeamAnimalSort(sortType);
    doSort();
    arrangeItemPos();
    account->saveData();
}

void TeamBuilderLayer::doSort() {
    TeamScroll* view = getTeamScroll();
    if (!view) return;
    for (engine::Node* child : view->getAnimalItemList())
        if (AnimalIconItem* icon = view->getAnimalIcon(child->getTag())) icon->setSortType(_sortType);
    // Type 6 needs no comparison; it is the list order backwards, rebuilt from the number of
    // entries because the tags run from 0 to count - 1.
    if (_sortType == 6) {
        const int count = static_cast<int>(_sortArray.size());
        _sortArray.clear();
        for (int i = count - 1; i >= 0; --i) _sortArray.push_back(tagEntry(i));
    } else if ((_sortType >= 0 && _sortType <= 5) || _sortType == 7) {
        // This is a virtual call, so a subclass can compare other kinds of rows with the same sort
        // types.
        bubbleSort(_sortArray);
    }
}

int TeamBuilderLayer::getValueByAnimalID(int listIndex) {
    TeamScroll* view = getTeamScroll();
    AnimalIconItem* icon = view ? view->getAnimalIcon(listIndex) : nullptr;
    // Type 6 has no value to compare, since doSort() handles it without coming here.
    if (_sortType == 6) {
        ENGINE_ASSERT(false && "getValueByAnimalID");
        return -1;
    }
    // A cell without an icon gets -1 and so ranks below values of 0 or more.
    if (!icon) return -1;
    return icon->getSortValue(_sortType);
}

void TeamBuilderLayer::bubbleSort(engine::VariantList& order) {
    // Sorts by falling value, with the larger animal id first on a tie. If tags 1 and 0 have the
    // same value but ids 7 and 9, the order 1, 0 becomes 0, 1. Entries equal in both keep their
    // order.
    const std::size_t count = order.size();
    PlayerManager* players = player();
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        // Walking from the back carries the largest remaining value to the front in one pass, and
        // a pass without a swap ends the sort early.
        for (std::size_t j = count - 1; j >= 1; --j) {
            const int earlierTag = engine::lookup(order[j - 1].asMap(), "TagID").asInt();
            const int laterTag = engine::lookup(order[j].asMap(), "TagID").asInt();
            const int earlier = getValueByAnimalID(earlierTag);
            const int later = getValueByAnimalID(laterTag);
            const bool swap = later > earlier || (later == earlier && players->getAnimalIDByListID(laterTag) >
                                                                          players->getAnimalIDByListID(earlierTag));
            if (swap) {
                std::swap(order[j - 1], order[j]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void TeamBuilderLayer::arrangeItemPos() {
    TeamScroll* view = getTeamScroll();
    if (!view) return;
    // The array index is the place in the grid and "TagID" names the cell that goes there.
    for (std::size_t i = 0; i < _sortArray.size(); ++i)
        view->arrangeItemOrder(static_cast<int>(i), engine::lookup(_sortArray[i].asMap(), "TagID").asInt());
}

void TeamBuilderLayer::orderButtonPress(engine::Ref*) {
    if (!isIdle()) return;
    sound()->playUIButtonOKSound();
    if (UIScene* scene = hub()) scene->showAnimalOrderSelectDialog(_sortType);
}

// --- the team row ---

int TeamBuilderLayer::getCurMemberCount() const {
    // The size of _memberList would be wrong here, because empty places stay in it: 12, -1, 40
    // counts as two members.
    int count = 0;
    for (const engine::Variant& member : _memberList)
        if (member.asInt() >= 0) ++count;
    return count;
}

engine::Vec2 TeamBuilderLayer::placeInPage(engine::Node* node) const {
    if (!node || !node->getParent()) return node ? node->getPosition() : engine::Vec2();
    // Goes through world coordinates, because a grid cell's own position is relative to the
    // scrolled container and would be off when used on the page.
    return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void TeamBuilderLayer::moveNode(engine::Node* node, const engine::Vec2& to) {
    // Null is accepted, so callers can pass the result of a lookup directly. An earlier move is
    // stopped first, or two moves would pull the node to different places.
    if (!node) return;
    node->stopActionByTag(kMoveActionTag);
    engine::Action* move = engine::MoveTo::create(kMoveSeconds, to);
    move->setTag(kMoveActionTag);
    node->runAction(move);
}

WareHouseItemAnimal* TeamBuilderLayer::listCellOf(int uniqueId) const {
    TeamScroll* view = getTeamScroll();
    // Tags mean list indexes only while the animal grid is showing; with other rows in the view
    // the same tag would find the wrong item.
    if (!view || view->getScrollType() != TEAM_SCROLL_ANIMAL) return nullptr;
    return dynamic_cast<WareHouseItemAnimal*>(view->getItemByTag(player()->getAnimalListIDByUniqueID(uniqueId)));
}

TeamItem* TeamBuilderLayer::findTeamItemByUniqueID(int uniqueId) {
    // Looks through the team row for the cell showing this animal. The id -1 asks for a free cell
    // instead, recognised by being hidden, so a cell that is still fading out is not handed out
    // yet.
    for (int i = 0; i < kTeamCells; ++i) {
        auto* cell = dynamic_cast<TeamItem*>(getChildByTag(kFirstTeamCellTag - i));
        if (!cell) continue;
        if (uniqueId == -1) {
            if (!cell->isVisible()) return cell;
        } else if (cell->getListID() >= 0 && player()->getAnimalUniqueIDByListID(cell->getListID()) == uniqueId) {
            return cell;
        }
    }
    return nullptr;
}

TeamItem* TeamBuilderLayer::addInGroupWithUniqueID(int uniqueId) {
    // May be null when the grid is not showing; the animal is then added without a grid cell to
    // mark or to fly from.
    WareHouseItemAnimal* listCell = listCellOf(uniqueId);
    if (listCell) {
        listCell->setIsUseInGroup(true);
        widgets::runTimeline(listCell, "arrange_inTeam");
    }
    TeamItem* cell = findTeamItemByUniqueID(-1);
    if (cell) {
        cell->setupItemStatusWithListID(player()->getAnimalListIDByUniqueID(uniqueId), false);
        // The cell starts over the grid cell and fades in; runPressResult() then moves it to its
        // slot. Opacity is set to 0 before the cell is shown, so it does not flash up.
        if (listCell) cell->setPosition(placeInPage(listCell));
        cell->setOpacity(0);
        cell->runAction(engine::FadeIn::create(kMoveSeconds));
        cell->setVisible(true);
    }
    // The first animal added to a team without a leader becomes the leader.
    if (_leader < 0) _leader = uniqueId;
    // Fills the first empty place and stops there, so adding 9 to 5, -1, -1 gives 5, 9, -1.
    for (engine::Variant& member : _memberList)
        if (member.asInt() == -1) {
            member = uniqueId;
            break;
        }
    return cell;
}

void TeamBuilderLayer::removeGroupWithUniqueID(int uniqueId) {
    // A negative id has to be refused, since -1 would match the empty places below.
    if (uniqueId < 0) return;
    WareHouseItemAnimal* listCell = listCellOf(uniqueId);
    if (TeamItem* cell = findTeamItemByUniqueID(uniqueId)) {
        engine::Node* slot0 = slotMarker(0);
        const engine::Vec2 home = slot0 ? slot0->getPosition() : cell->getPosition();
        // When the fade ends the cell is hidden and parked at slot 0, and from then on it counts
        // as free again.
        auto* fade =
            engine::Sequence::create(engine::FadeOut::create(kMoveSeconds), engine::CallFunc::create([cell, home] {
                                         cell->setListID(-1);
                                         cell->setVisible(false);
                                         cell->setPosition(home);
                                     }));
        // Stops a move to a slot that may still be running, so that it cannot compete with the
        // flight back to the grid cell.
        cell->stopActionByTag(kMoveActionTag);
        if (listCell) {
            engine::Action* move = engine::MoveTo::create(kMoveSeconds, placeInPage(listCell));
            move->setTag(kMoveActionTag);
            cell->runAction(move);
        }
        cell->runAction(fade);
        // Cleared at once and not just at the end of the fade, so that findTeamItemByUniqueID() no
        // longer finds the departing cell.
        cell->setListID(-1);
    }
    // The leader's role is not passed on; the team stays without one until an animal is added or
    // one is selected.
    if (_leader == uniqueId) _leader = -1;
    if (listCell) {
        listCell->setIsUseInGroup(false);
        widgets::runTimeline(listCell, "arrange_normal");
    }
    // The place is emptied, not erased, so other members keep their index: 5, 8, 9 without 8 is 5,
    // -1, 9.
    for (engine::Variant& member : _memberList)
        if (member.asInt() == uniqueId) member = -1;
}

engine::VariantList TeamBuilderLayer::getFinalSortArray() {
    // Works on a copy, because sorting _memberList itself would change the places that get saved.
    engine::VariantList order = _memberList;
    player()->bubbleSortGroup(order);
    return order;
}

void TeamBuilderLayer::runPressResult() {
    // Sends each member's cell to the marker with its index in the sorted order, and the leader
    // frame along with the leader's cell. Empty places are passed over.
    const engine::VariantList order = getFinalSortArray();
    engine::Node* frame = getChildByTag(kLeaderFrameTag);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int uid = order[i].asInt();
        if (uid < 0) continue;
        engine::Node* marker = slotMarker(static_cast<int>(i));
        if (!marker) continue;
        moveNode(findTeamItemByUniqueID(uid), marker->getPosition());
        if (uid == _leader) moveNode(frame, marker->getPosition());
    }
    startItemDelay();
}

void TeamBuilderLayer::startItemDelay() {
    // Holds back presses until the cells have had time to move. The timer is a helper node on the
    // page that removes itself when it has cleared the flag.
    _itemDelay = true;
    engine::Node* timer = engine::Node::create();
    addChild(timer);
    timer->runAction(
        engine::Sequence::create(engine::DelayTime::create(kItemDelaySeconds), engine::CallFunc::create([this, timer] {
                                     _itemDelay = false;
                                     timer->removeFromParent();
                                 })));
}

void TeamBuilderLayer::runLeaderIconBlank() {
    if (_leader >= 0) return;
    // With no leader the frame waits in the slot after the last member, so two members put it in
    // slot 2.
    if (engine::Node* marker = slotMarker(getCurMemberCount()))
        moveNode(getChildByTag(kLeaderFrameTag), marker->getPosition());
}

// --- presses ---

void TeamBuilderLayer::itemPressed(IconTouchItem* item) {
    if (!isIdle() || _itemDelay || !item) return;
    sound()->playUIButtonOKSound();
    PlayerManager* players = player();
    bool changed = false;
    // A cell in the team row gives up its animal, while a grid cell toggles: in use means remove,
    // otherwise add if it is not barred and the team has room. A press that fits none of these
    // changes nothing and ends below.
    if (auto* cell = dynamic_cast<TeamItem*>(item); cell && cell->getTag() < 0) {
        const int uid = players->getAnimalUniqueIDByListID(cell->getListID());
        if (uid >= 0) {
            removeGroupWithUniqueID(uid);
            changed = true;
        }
    } else if (auto* listCell = dynamic_cast<WareHouseItemAnimal*>(item)) {
        const int uid = players->getAnimalUniqueIDByListID(listCell->getTag());
        if (listCell->getIsUseInGroup()) {
            removeGroupWithUniqueID(uid);
            changed = true;
        } else if (!listCell->getIsLimited() && getCurMemberCount() < players->getPlayerMaxGroupAnimalCount()) {
            addInGroupWithUniqueID(uid);
            changed = true;
        }
    }
    if (!changed) return;
    setupTeamInfo();
    // Moves the frame only if there is a leader; the call after it covers the case without one, so
    // the two do not compete for the frame.
    runPressResult();
    runLeaderIconBlank();
}

void TeamBuilderLayer::itemHold(IconTouchItem* item) {
    if (!isIdle()) return;
    auto* cell = dynamic_cast<WareHouseItemAnimal*>(item);
    if (!cell) return;
    // Team row cells carry their list index; list cells their tag.
    const int listIndex = cell->getTag() < 0 ? cell->getListID() : cell->getTag();
    // An empty cell has no animal to show.
    if (listIndex < 0) return;
    if (UIScene* scene = hub()) scene->showAnimalDetailDialogByListID(listIndex, 0);
}

// --- leader ---

void TeamBuilderLayer::leaderSelectPress(engine::Ref*) {
    if (!isIdle()) return;
    if (getCurMemberCount() == 0) {
        sound()->playUIButtonDisableSound();
        return;
    }
    sound()->playUIButtonOKSound();
    if (UIScene* scene = hub()) scene->showLeaderSelectLayer(_memberList, this, _leader, false);
}

void TeamBuilderLayer::leaderSelected(int uniqueId) {
    // Expects a unique id, like _leader elsewhere. The frame goes to that member's cell, and the
    // skill text is refreshed after the change.
    _leader = uniqueId;
    if (TeamItem* cell = findTeamItemByUniqueID(uniqueId))
        moveNode(getChildByTag(kLeaderFrameTag), cell->getPosition());
    setupTeamInfo();
}

// --- information ---

void TeamBuilderLayer::setupTeamInfo() {
    widgets::runTimeline(this, _leader < 0 ? "arrange_noleader" : "arrange_leader");
    showLeaderSkill();
    int actionPoints = 0;
    int recovery = 0;
    memberTotals(actionPoints, recovery);
    showTotals(actionPoints, recovery);
}

void TeamBuilderLayer::showLeaderSkill() {
    PlayerManager* players = player();
    engine::VariantMap skill;
    if (_leader >= 0) {
        const int listIndex = players->getAnimalListIDByUniqueID(_leader);
        // A leader the player no longer owns has no list index, so the skill stays empty and its
        // nodes are hidden. The hint stays hidden as well, since it depends on _leader alone.
        if (listIndex >= 0)
            skill = players->getAnimalLeaderSkillDescByAnimalID(players->getAnimalIDByListID(listIndex),
                                                                players->getAnimalStarByListID(listIndex));
    }
    showSkill(skill, {kSkillIconTag, kSkillNameTag, kSkillLine1Tag, kSkillLine2Tag});
    if (engine::Node* hint = getChildByTag(kNoLeaderHintTag)) hint->setVisible(_leader < 0);
}

// The tags are taken by position: icon, name, first line, second line. An empty skill hides the
// four nodes and leaves their old content alone.
void TeamBuilderLayer::showSkill(const engine::VariantMap& skill, const std::array<int, 4>& tags) {
    // A kind without a "LeadSkill" entry shows no skill.
    const bool shown = !skill.empty();
    for (int tag : tags)
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(shown);
    if (!shown) return;
    LocalizationManager* texts = LocalizationManager::getInstance();
    // A single text is a one-line description.
    const engine::Variant& description = engine::lookup(skill, "LeadSkillDes");
    const engine::VariantList lines = description.isString() ? engine::VariantList{description} : description.asList();
    LabelText::set(getChildByTag(tags[1]),
                   texts->getLocalStraightStringByKey(engine::lookup(skill, "LeadSkillName").asString()));
    // A missing line is set to empty text, so the previous skill's line does not remain on the
    // page.
    LabelText::set(getChildByTag(tags[2]), lines.size() > 0 ? texts->getLocalStringByKey(lines[0].asString()) : "");
    LabelText::set(getChildByTag(tags[3]), lines.size() > 1 ? texts->getLocalStringByKey(lines[1].asString()) : "");
    widgets::showFrame(getChildByTag(tags[0]), engine::lookup(skill, "LeadSkillIcon").asString());
}

// Adds to the values passed in and does not clear them, so callers start from 0 and can add more
// afterwards, as the friend page does.
void TeamBuilderLayer::memberTotals(int& actionPoints, int& recovery) const {
    PlayerManager* players = player();
    for (const engine::Variant& member : _memberList) {
        // A member no longer owned adds nothing.
        const int listIndex = member.asInt() < 0 ? -1 : players->getAnimalListIDByUniqueID(member.asInt());
        if (listIndex < 0) continue;
        actionPoints += players->getAnimalAPProvideByListID(listIndex);
        recovery += players->getAnimalRecoverByListID(listIndex);
    }
}

void TeamBuilderLayer::showTotals(int actionPoints, int recovery) {
    LabelText::set(getChildByTag(kApTag), engine::formatText("%d", actionPoints));
    LabelText::set(getChildByTag(kRecoverTag), engine::formatText("%d", recovery));
}

// --- starting and leaving ---

bool TeamBuilderLayer::canBattle() { return _leader >= 0; }

bool TeamBuilderLayer::needSendTeamInfo() { return _leader >= 0 && getCurMemberCount() >= 1; }

void TeamBuilderLayer::battlePress(engine::Ref*) {
    if (!isIdle()) return;
    sound()->playUIButtonOKSound();
    // A team that is not full brings up the alert instead of being saved. For a full one this only
    // sends the save; the battle request follows when the reply arrives with _backFlag still
    // false.
    if (getCurMemberCount() != player()->getPlayerMaxGroupAnimalCount()) {
        if (UIScene* scene = hub()) scene->showTeamMemberAlert(this);
        return;
    }
    sendTeamInfo();
    setLocTeamInfo();
}

void TeamBuilderLayer::battleEnter() {
    // Saves without checking the member count, unlike battlePress(), so the caller has to have
    // settled that.
    sendTeamInfo();
    setLocTeamInfo();
}

void TeamBuilderLayer::sendTracked(_MsgEnum id, const engine::VariantMap& body) {
    // _sentMessage changes only if the send succeeds, so it does not name a request that was not
    // made.
    if (sendNetMessage(id, body)) _sentMessage = id;
}

void TeamBuilderLayer::sendTeamInfo() {
    // The server gets the leader as an index into the list sent along, not as a unique id: members
    // 12, 40, 7 with leader 40 send 1. "type" carries the team number.
    int leaderPosition = -1;
    for (std::size_t i = 0; i < _memberList.size(); ++i)
        if (_memberList[i].asInt() == _leader) {
            leaderPosition = static_cast<int>(i);
            break;
        }
    sendTracked(MSG_SAVE_TEAM,
                engine::VariantMap{{"teamlist", _memberList}, {"leader", leaderPosition}, {"type", _teamNumber}});
}

void TeamBuilderLayer::setLocTeamInfo() {
    PlayerManager* players = player();
    for (std::size_t i = 0; i < _memberList.size(); ++i) {
        const int uid = _memberList[i].asInt();
        // The ids differ here: setGroupMember() is given a list index, or -1 for an empty place,
        // while setGroupLeader() below is given the unique id.
        players->setGroupMember(_teamNumber, static_cast<int>(i),
                                uid < 0 ? -1 : players->getAnimalListIDByUniqueID(uid));
    }
    players->setGroupLeader(_teamNumber, _leader);
}

void TeamBuilderLayer::sendBattleInfo() {
    // At this level only team 1, the duel team, has a battle request. The stage builder overrides
    // this method with its own.
    if (_teamNumber != 1) {
        ENGINE_ASSERT(false && "sendBattleInfo");
        return;
    }
    sendTracked(MSG_ENTER_DUEL, engine::VariantMap{{"teamid", _teamNumber}, {"userid", _duelUserID}});
}

void TeamBuilderLayer::returnLeaderLayer() {
    TeamScroll* view = getTeamScroll();
    // The grid is rebuilt only if something else is showing.
    if (view && view->getScrollType() != TEAM_SCROLL_ANIMAL) initScrollViewAnimal();
}

void TeamBuilderLayer::backPress(engine::Ref*) {
    if (!isIdle()) return;
    // With a leader and a member the team is saved and the page closes on the reply; otherwise it
    // closes at once and nothing is saved.
    if (needSendTeamInfo()) {
        sendTeamInfo();
        setLocTeamInfo();
        _backFlag = true;
        return;
    }
    sound()->playUIButtonCancelSound();
    leaveAfterSave();
}

void TeamBuilderLayer::leaveAfterSave() {
    if (UIScene* scene = hub()) {
        // Team 2 returns to the rift page and team 1 to the arena. The adventure's way back is
        // cleared in either case, even without a hub.
        if (_teamNumber == 2)
            scene->showRiftLayer();
        else if (_teamNumber == 1)
            scene->showArenaLayer();
    }
    AdventureManager::getInstance()->resetAdvBack();
}

// --- replies ---

bool TeamBuilderLayer::takeReplyErrno(const engine::VariantMap& reply) {
    // The mere presence of "errno" counts as failure, whatever its value. False tells the caller
    // to stop, as the error dialog has been started.
    if (reply.count("errno") == 0) return true;
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(reply, "errno").asInt());
    return false;
}

void TeamBuilderLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap reply = net->getReceieveBody();
    const _MsgEnum id = net->getReceievePara();
    if (!takeReplyErrno(reply)) return;
    if (id == MSG_SAVE_TEAM) {
        // The layer goes idle before the next step, since that step may be a new request.
        setNetState(NET_LAYER_IDLE);
        if (!_backFlag) {
            sendBattleInfo();
            return;
        }
        sound()->playUIButtonCancelSound();
        leaveAfterSave();
    } else if (id == MSG_ENTER_DUEL) {
        player()->setDuelTimes(engine::lookup(reply, "curtimes").asInt());
        DualManager* duel = DualManager::getInstance();
        // The reset comes before the setters, so that they fill a cleared record; the scene
        // changes only once the record is complete.
        duel->resetDualManager();
        duel->setLoseCup(engine::lookup(reply, "losecup").asInt());
        duel->setDuelUserID(_duelUserID);
        duel->setRunningDual(true);
        duel->setupDualByDesc(reply);
        SceneManager::getInstance()->changeBattleScene();
    } else if (id == MSG_ENTER_RIFT) {
        RiftManager* rift = RiftManager::getInstance();
        rift->resetRiftManager();
        rift->setupRiftByDesc(reply);
        rift->setIsRuningRift(true);
        SceneManager::getInstance()->changeBattleScene();
    }
}

// --- layout ---

engine::MenuHandler TeamBuilderLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Only selectors aimed at this layer are resolved. The lambdas call virtual methods, so a
    // subclass override runs even when the subclass just forwards the lookup here.
    if (target != this) return {};
    if (name == "battlePress") return [this](engine::Ref* sender) { battlePress(sender); };
    if (name == "orderButtonPress") return [this](engine::Ref* sender) { orderButtonPress(sender); };
    if (name == "backPress") return [this](engine::Ref* sender) { backPress(sender); };
    if (name == "leaderSelectPress") return [this](engine::Ref* sender) { leaderSelectPress(sender); };
    return {};
}

engine::ControlHandler TeamBuilderLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
