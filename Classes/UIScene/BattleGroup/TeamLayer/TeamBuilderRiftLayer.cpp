/*
 * Builds the two views of a rift team: a row of up to four team cells and a list with a cell for
 * each owned animal, both showing hit points that RiftManager keeps by unique id. The list marks
 * its cells by comparing them with the member list that setupTeam stores, so the team has to be
 * set up first. Adding an animal runs the base class's steps and then puts its hit points on the
 * new cell.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderRiftLayer.h"

#include "Core/AccountManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/TeamLayer/LeaderFrame.h"
#include "UIScene/BattleGroup/TeamLayer/RiftTeamItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"
#include "engine/base/Log.h"

namespace {

// Null when the layout yields nothing or its root has another type; both callers then skip that
// one cell and carry on.
RiftTeamItem* readCell(engine::Ref* owner) {
    auto* cell = dynamic_cast<RiftTeamItem*>(LayoutManager::readNodeGraph(RiftTeamItem::kLayoutFile, owner));
    if (!cell) ENGINE_WARN("rift builder: %s has no RiftTeamItem root", RiftTeamItem::kLayoutFile);
    return cell;
}

int hitPointsOf(int uniqueId) { return RiftManager::getInstance()->getPlayerAnimalHpByUniqueID(uniqueId); }

}  // namespace

TeamBuilderRiftLayer* TeamBuilderRiftLayer::create() { return engine::createAndInit<TeamBuilderRiftLayer>(); }

engine::MenuHandler TeamBuilderRiftLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    return TeamBuilderLayer::onResolveMenuItemSelector(target, name);
}

void TeamBuilderRiftLayer::setupTeam() {
    PlayerManager* players = PlayerManager::getInstance();
    // Has to run before the group list and the leader are read, so that both reflect the cleaned
    // team. The result is kept for needSendTeamInfo.
    _membersDropped = players->removeIllegalMemederInRiftGroup();
    _memberList = players->getGroupList(_teamNumber);
    // The display sort works on this copy, because _memberList has to stay in stored position
    // order.
    engine::VariantList shown = _memberList;
    players->bubbleSortGroup(shown);
    _leader = players->getLeaderUniqueID(_teamNumber);
    for (std::size_t i = 0; i < shown.size() && i < static_cast<std::size_t>(kTeamCells); ++i) {
        const int slot = static_cast<int>(i);
        RiftTeamItem* cell = readCell(this);
        if (!cell) continue;
        cell->setPressDelegate(this);
        cell->setHoldDelegate(this);
        cell->setContainerDelegate(nullptr);
        cell->setIsDead(false);
        cell->setIsLowLevel(false);
        if (ClipBar* bar = cell->getAnimHpBar()) bar->setupBar();
        // Slots 0 to 3 become tags -10 to -13, clear of the slot markers, which use the plain slot
        // number.
        cell->setTag(kFirstTeamCellTag - slot);
        const int uid = shown[i].asInt();
        // An empty position still gets a cell, hidden and with list id -1, so its tag exists in
        // the row.
        if (uid < 0) {
            cell->setListID(-1);
            cell->setVisible(false);
        } else {
            cell->setupItemStatusWithListID(players->getAnimalListIDByUniqueID(uid), false);
            if (engine::Node* marker = slotMarker(slot)) cell->setPosition(marker->getPosition());
            cell->showHitPoints(hitPointsOf(uid));
        }
        addChild(cell, 10);
    }
    // Comes after the loop because the frame takes its place from the leader's finished cell.
    // Without a leader it stays where it is.
    if (auto* frame = dynamic_cast<LeaderFrame*>(getChildByTag(kLeaderFrameTag))) {
        if (_leader >= 0)
            if (TeamItem* cell = findTeamItemByUniqueID(_leader)) frame->setPosition(cell->getPosition());
    }
}

void TeamBuilderRiftLayer::initScrollViewAnimal() {
    TeamScroll* view = getTeamScroll();
    if (!view) return;
    PlayerManager* players = PlayerManager::getInstance();
    const int minLevel = RiftManager::getInstance()->getMinRiftLevel();
    const int count = static_cast<int>(players->getAnimalList().size());
    view->clearContainer();
    view->setScrollType(TEAM_SCROLL_ANIMAL);
    view->setupContainerByCount(count);
    for (int i = 0; i < count; ++i) {
        RiftTeamItem* cell = readCell(this);
        if (!cell) continue;
        cell->setTag(i);
        cell->setIsUseInGroup(false);
        cell->setIsDead(false);
        cell->setIsLowLevel(false);
        cell->setIsLimited(false);
        const int uid = players->getAnimalUniqueIDByListID(i);
        const int hp = hitPointsOf(uid);
        cell->showHitPoints(hp);
        bool inTeam = false;
        for (const engine::Variant& member : _memberList) inTeam = inTeam || member.asInt() == uid;
        // The order of the tests decides the state: membership wins over zero hit points, and zero
        // hit points over a low level. With a minimum level of 20, a living animal outside the
        // team is normal at 20 and low at 19.
        if (inTeam) {
            widgets::runTimeline(cell, "arrange_inTeam");
            cell->setIsUseInGroup(true);
        } else if (hp == 0) {
            widgets::runTimeline(cell, "arrange_dead");
            cell->setIsDead(true);
        } else if (players->getAnimalLevelByListID(i) >= minLevel) {
            widgets::runTimeline(cell, "arrange_normal");
        } else {
            widgets::runTimeline(cell, "arrange_low_level");
            cell->setIsLowLevel(true);
        }
        view->addItem(cell);
        cell->setupItemStatus();
        cell->setPressDelegate(this);
        cell->setHoldDelegate(this);
        cell->setContainerDelegate(view);
        cell->setTimeSortOrder(i);
    }
    _sortArray.clear();
    // Each TagID matches a cell tag, highest index first: three animals give 2, 1, 0. The list has
    // to be complete before orderSelected applies the account's saved sort.
    for (int i = count - 1; i >= 0; --i) _sortArray.push_back(engine::VariantMap{{"TagID", i}});
    orderSelected(AccountManager::sharedAccountManager()->getTeamAnimalSort());
}

TeamItem* TeamBuilderRiftLayer::addInGroupWithUniqueID(int uniqueId) {
    TeamItem* cell = TeamBuilderLayer::addInGroupWithUniqueID(uniqueId);
    // The cast also covers a null from the base class, which is then returned unchanged.
    if (auto* riftCell = dynamic_cast<RiftTeamItem*>(cell)) riftCell->showHitPoints(hitPointsOf(uniqueId));
    return cell;
}

// Dropped members alone are enough: with leader -1 and no members left, the result is still true
// if setupTeam removed someone.
bool TeamBuilderRiftLayer::needSendTeamInfo() { return (_leader >= 0 && getCurMemberCount() >= 1) || _membersDropped; }

void TeamBuilderRiftLayer::sendBattleInfo() {
    if (_teamNumber != kRiftTeam) return;
    sendTracked(MSG_ENTER_RIFT, engine::VariantMap{});
}
