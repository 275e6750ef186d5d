// The team builder in its duel form: members, leader, the item delay,
// sorting, the save request, the local save, the team-not-full dialog and
// the duel start.

#include <gtest/gtest.h>

#include <algorithm>

#include "Core/LabelText.h"
#include "Core/Widgets/LeaderSelectItemAnimal.h"
#include "GameModes/DualManager.h"
#include "TeamFixture.h"
#include "UIScene/BattleGroup/TeamLayer/LeaderFrame.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLeaderSelectLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamMemberFullDialog.h"
#include "engine/layout/TimelineManager.h"
#include "engine/ui/MenuItem.h"

namespace {

using engine::VariantList;
using engine::VariantMap;

// Tests of the duel team, which is stored as team 1. Slots, leader marker and labels are found as
// tagged children of the page.
class TeamBuilderTest : public TeamTest {
protected:
    static engine::Vec2 slotPlace(TeamBuilderLayer* page, int slot) { return page->getChildByTag(slot)->getPosition(); }
    static engine::Node* leaderFrame(TeamBuilderLayer* page) {
        return page->getChildByTag(TeamBuilderLayer::kLeaderFrameTag);
    }
    // "TagID" is the animal's list id, so the result reads as list ids in the order the grid shows
    // them.
    static std::vector<int> sortTags(TeamBuilderLayer* page) {
        std::vector<int> tags;
        for (const engine::Variant& entry : page->getSortArray()) tags.push_back(entry.at("TagID").asInt());
        return tags;
    }
};

TEST_F(TeamBuilderTest, FirstMemberLeadsAndRemovingTheLeaderDisablesBattleUntilTheMarkerWaitsOnTheNextSlot) {
    TeamBuilderLayer* page = openDuel();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER)->getLocalZOrder(), UIScene::kDialogZ);
    ASSERT_NE(page->getBattleButton(), nullptr);
    EXPECT_FALSE(page->getBattleButton()->isEnabled());

    // Cells 0 and 1 hold the animals 501 and 502; the first one pressed leads.
    press(page, listCell(page, 0));
    press(page, listCell(page, 1));
    EXPECT_EQ(page->getLeader(), 501);
    // The list has four positions and -1 marks an empty one.
    EXPECT_EQ(page->getMemberList(), (VariantList{501, 502, -1, -1}));
    EXPECT_TRUE(page->getBattleButton()->isEnabled());
    EXPECT_TRUE(listCell(page, 0)->getIsUseInGroup());

    press(page, page->findTeamItemByUniqueID(501));
    EXPECT_EQ(page->getLeader(), -1);
    // The stored order keeps its gap: 502 stays at position 1, and no other member moves up to
    // lead.
    EXPECT_EQ(page->getMemberList(), (VariantList{-1, 502, -1, -1}));
    EXPECT_FALSE(listCell(page, 0)->getIsUseInGroup());
    EXPECT_FALSE(page->getBattleButton()->isEnabled());
    // One member left: the marker waits on slot 1.
    EXPECT_EQ(leaderFrame(page)->getPosition(), slotPlace(page, 1));
    // On the screen the cells do close up: 502 stands on slot 0, although its position in the list
    // is still 1.
    EXPECT_EQ(page->findTeamItemByUniqueID(502)->getPosition(), slotPlace(page, 0));
}

TEST_F(TeamBuilderTest, AFullTeamTakesNoMoreAnimalsButTheSoundStillPlays) {
    TeamBuilderLayer* page = openDuel();
    for (int i = 0; i < 3; ++i) press(page, listCell(page, i));
    // Three members fill the team, even though the member list has a fourth position.
    ASSERT_EQ(page->getCurMemberCount(), 3);
    const int before = effectCount();
    press(page, listCell(page, 3));
    EXPECT_EQ(page->getCurMemberCount(), 3);
    EXPECT_FALSE(listCell(page, 3)->getIsUseInGroup());
    // The refused press still makes its sound, so the count goes up by exactly one.
    EXPECT_EQ(effectCount(), before + 1);
}

TEST_F(TeamBuilderTest, PressesWithinAFifthOfASecondAfterAChangeAreIgnored) {
    TeamBuilderLayer* page = openDuel();
    // Calls the handler directly, so that the test itself decides how much time passes between
    // presses.
    page->itemPressed(listCell(page, 0));
    steps(6);  // 0.1 s
    // Only 0.1 s after the change, so within the delay of 0.2 s and ignored.
    page->itemPressed(listCell(page, 1));
    EXPECT_EQ(page->getCurMemberCount(), 1);
    // 6 + 9 = 15 steps since the accepted press, which is 0.25 s at 60 steps a second and past the
    // delay.
    steps(9);  // 0.25 s
    page->itemPressed(listCell(page, 1));
    EXPECT_EQ(page->getCurMemberCount(), 2);
}

TEST_F(TeamBuilderTest, SortsOrderTheGridAndEverySortIsSaved) {
    // Made to produce ties: 501 and 503 share the third number, 2, but differ in kind, while 502
    // and 505 are equal in both.
    loadPlayer({-1, -1, -1, -1}, {-1, -1, -1, -1}, 320,
               VariantMap{{"petlist", VariantList{animal(0, 501, 2), animal(1, 502, 0), animal(2, 503, 2),
                                                  animal(3, 504, 1), animal(1, 505, 0)}}});
    TeamBuilderLayer* page = openDuel();
    struct Case {
        int sort;
        // List ids in expected grid order. For sort 0: ids 2 and 0 have 2, with kind 2 before kind
        // 0; id 3 has 1; ids 4 and 1 have 0 and the same kind, so the newer 4 comes first.
        std::vector<int> order;
    };
    // Rarity: ties by the greater kind; 502 and 505 are the same kind and
    // keep the newest-first order. Sort 6: newest first, no comparison.
    for (const Case& c : {Case{0, {2, 0, 3, 4, 1}}, Case{6, {4, 3, 2, 1, 0}}}) {
        page->orderSelected(c.sort);
        EXPECT_EQ(sortTags(page), c.order) << "sort " << c.sort;
        // Read back from disk right after the choice: a sort is saved at once, not when the page
        // closes.
        const VariantMap saved = engine::PlistReader::readMapFromFile(dir() + "data.save");
        EXPECT_EQ(engine::lookup(saved, "teamanimalsort").asInt(), c.sort);
    }
    // Here only the order of neighbours is checked, and equal types may stand side by side in
    // either order.
    page->orderSelected(7);
    const std::vector<int> byType = sortTags(page);
    for (std::size_t i = 1; i < byType.size(); ++i)
        EXPECT_LE(player()->getAnimalTypeByListID(byType[i - 1]), player()->getAnimalTypeByListID(byType[i]));
    // Cells stand in grid order.
    TeamScroll* view = page->getTeamScroll();
    // Heights grow upwards, so the first cell has the greater y than the fifth, which stands in a
    // lower row. The first two share the reading direction from left to right.
    EXPECT_GT(listCell(page, byType[0])->getPositionY(), listCell(page, byType[4])->getPositionY());
    EXPECT_LT(listCell(page, byType[0])->getPositionX(), listCell(page, byType[1])->getPositionX());
    EXPECT_EQ(view->getScrollType(), TEAM_SCROLL_ANIMAL);
}

TEST_F(TeamBuilderTest, TheSaveRequestNamesTheLeadersPositionOrTheFirstEmptyOne) {
    // The lead entry for team 1 is position 2, which holds 501. The gap at position 1 is there for
    // the second half of the test.
    loadPlayer({-1, -1, -1, -1}, {503, -1, 501, -1}, 320, VariantMap{{"leadlist", VariantList{-1, 2}}});
    TeamBuilderLayer* page = openDuel();
    ASSERT_EQ(page->getLeader(), 501);
    sent();
    page->battleEnter();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_SAVE_TEAM));
    EXPECT_EQ(requests[0].second.at("teamlist").asList(), (VariantList{503, -1, 501, -1}));
    // The request names the leader by position in the list, 2, and not by the animal's id 501.
    EXPECT_EQ(requests[0].second.at("leader").asInt(), 2);
    EXPECT_EQ(requests[0].second.at("type").asInt(), 1);

    // The first save was never answered, so the page still counts as waiting; it has to be idle
    // before it can send again.
    page->setNetState(NET_LAYER_IDLE);
    press(page, page->findTeamItemByUniqueID(501));
    page->battleEnter();
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // Without 501 the list is {503, -1, -1, -1} and nobody leads, so the first empty position, 1,
    // is sent.
    EXPECT_EQ(requests[0].second.at("leader").asInt(), 1);
    // battleEnter() also writes the team to the player's own data, without waiting for a reply.
    EXPECT_EQ(player()->getGroupList(1), (VariantList{503, -1, -1, -1}));
}

TEST_F(TeamBuilderTest, AMemberNoLongerOwnedAddsNothingAndIsStoredEmpty) {
    // 999 is not among the player's animals, as after a member has been given away elsewhere.
    loadPlayer({-1, -1, -1, -1}, {501, 999, -1, -1}, 320, VariantMap{{"leadlist", VariantList{-1, 0}}});
    TeamBuilderLayer* page = openDuel();
    // The sum must equal the value of list id 0 alone, which is 501; the unknown member counts as
    // nothing.
    EXPECT_EQ(LabelText::get(page->getChildByTag(TeamBuilderLayer::kApTag)),
              std::to_string(player()->getAnimalAPProvideByListID(0)));
    EXPECT_EQ(LabelText::get(page->getChildByTag(TeamBuilderLayer::kRecoverTag)),
              std::to_string(player()->getAnimalRecoverByListID(0)));
    // Storing replaces the unknown id by -1 and leaves the leader 501 as it was.
    page->setLocTeamInfo();
    EXPECT_EQ(player()->getGroupList(1), (VariantList{501, -1, -1, -1}));
    EXPECT_EQ(player()->getLeaderUniqueID(1), 501);
}

TEST_F(TeamBuilderTest, ATeamNotFullAsksFirstOkStartsAndCancelStartsNothing) {
    for (bool ok : {true, false}) {
        TeamBuilderLayer* page = openDuel();
        // One member of three, so the start has to ask first.
        press(page, listCell(page, 0));
        sent();
        page->battlePress(nullptr);
        auto* dialog = dynamic_cast<TeamMemberFullDialog*>(hub->getChildByTag(UI_TAG_DIALOG));
        ASSERT_NE(dialog, nullptr) << ok;
        // The page is paused while the dialog is open, and both answers must let it run again.
        EXPECT_TRUE(page->isPaused());
        if (ok)
            dialog->okPress(nullptr);
        else
            dialog->cancelPress(nullptr);
        EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr);
        EXPECT_FALSE(page->isPaused());
        // OK goes on with the usual first step, the save; cancel sends nothing.
        EXPECT_EQ(sentIds(), ok ? std::vector<uint32_t>{MSG_SAVE_TEAM} : std::vector<uint32_t>{});
    }
}

TEST_F(TeamBuilderTest, TheSavedTeamStartsTheDuelAndItsReplyEntersTheBattle) {
    TeamBuilderLayer* page = openDuel();
    for (int i = 0; i < 3; ++i) press(page, listCell(page, i));
    sent();
    page->battlePress(nullptr);
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_SAVE_TEAM});
    // The team is in the player's data before the server has answered.
    EXPECT_EQ(player()->getGroupList(1), (VariantList{501, 502, 503, -1}));
    queueReply(MSG_SAVE_TEAM, "{}");
    steps(2);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // The reply to the save triggers the duel request, which names team 1 and the opponent.
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_ENTER_DUEL));
    EXPECT_EQ(requests[0].second, (VariantMap{{"teamid", 1}, {"userid", 55}}));
    // The reply carries the duel count, the cups at stake on a loss and the opponent's animals.
    // The checks below follow the first two into the player and the duel manager.
    queueReply(MSG_ENTER_DUEL,
               VariantMap{{"curtimes", 4}, {"losecup", 7}, {"petlist", VariantList{animal(2, 801), animal(3, 802)}}});
    steps(2);
    DualManager* duel = DualManager::getInstance();
    EXPECT_EQ(player()->getDuelTimes(), 4);
    EXPECT_EQ(duel->getLoseCup(), 7);
    EXPECT_EQ(duel->getDuelUserID(), 55);
    EXPECT_TRUE(duel->getRunningDual());
    EXPECT_EQ(battles, 1);
}

TEST_F(TeamBuilderTest, TheLeaderDialogShowsTheMembersMarksTheLeaderAndThePressedMemberLeads) {
    TeamBuilderLayer* page = openDuel();
    ASSERT_NE(page, nullptr);
    sounds();
    page->leaderSelectPress(nullptr);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr) << "no member, no dialog";
    // With no member to choose from, the press only gives the disabled sound.
    EXPECT_EQ(sounds(), std::vector<std::string>{kDisabled});

    for (int i = 0; i < 3; ++i) press(page, listCell(page, i));
    ASSERT_EQ(page->getLeader(), 501);
    // Each member in turn: the dialog marks the current leader, a press on
    // another member's cell makes that one the leader.
    for (int chosen : {503, 502, 501}) {
        // Starts with 503 because 501 leads already, so every round really changes the leader.
        SCOPED_TRACE(chosen);
        const int leader = page->getLeader();
        sounds();
        page->leaderSelectPress(nullptr);
        EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
        auto* dialog = dynamic_cast<TeamLeaderSelectLayer*>(hub->getChildByTag(UI_TAG_DIALOG));
        ASSERT_NE(dialog, nullptr);
        engine::Node* marker = dialog->getChildByTag(TeamLeaderSelectLayer::kMarkerTag);
        EXPECT_TRUE(marker->isVisible());
        std::vector<int> shown;
        LeaderSelectItemAnimal* pick = nullptr;
        for (int tag = 0; tag < 5; ++tag) {
            auto* cell = dynamic_cast<LeaderSelectItemAnimal*>(dialog->getChildByTag(tag));
            ASSERT_NE(cell, nullptr) << tag;
            // The dialog has five cells at all times; those without a member are hidden and must
            // not be counted.
            if (!cell->isVisible()) continue;
            const int uid = player()->getAnimalUniqueIDByListID(cell->getListID());
            shown.push_back(uid);
            if (uid == leader) {
                // The marker lies exactly on the leader's cell.
                EXPECT_EQ(marker->getPosition(), cell->getPosition()) << "marks " << leader;
            }
            if (uid == chosen) pick = cell;
        }
        // Sorted before comparing, because the test does not fix the order of the cells in the
        // dialog.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<int>{501, 502, 503})) << "one shown cell per member";
        ASSERT_NE(pick, nullptr);

        dialog->itemPressed(pick);
        EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr);
        EXPECT_EQ(page->getLeader(), chosen);
        // A new leader changes only who leads; the members keep their positions.
        EXPECT_EQ(page->getMemberList(), (VariantList{501, 502, 503, -1})) << "the order stays";
        // 12 steps are 0.2 s, after which the marker on the page must stand on the new leader.
        steps(12);
        EXPECT_EQ(leaderFrame(page)->getPosition(), page->findTeamItemByUniqueID(chosen)->getPosition());
        EXPECT_EQ(engine::TimelineManager::fromNode(page)->getLastRunTimelineName(), "arrange_leader");
    }

    // Without a leader the dialog shows no marker.
    press(page, page->findTeamItemByUniqueID(501));
    // 501 was chosen last in the loop, so removing it leaves two members and no leader. The dialog
    // still opens, as there are members to choose from.
    ASSERT_EQ(page->getLeader(), -1);
    page->leaderSelectPress(nullptr);
    auto* dialog = dynamic_cast<TeamLeaderSelectLayer*>(hub->getChildByTag(UI_TAG_DIALOG));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getChildByTag(TeamLeaderSelectLayer::kMarkerTag)->isVisible());
}

TEST_F(TeamBuilderTest, BackWithoutALeaderLeavesWithoutSaving) {
    // The reference keeps this page alive while the second one is opened further down.
    engine::RefPtr<TeamBuilderLayer> empty(openDuel());
    sent();
    empty->backPress(nullptr);
    // An empty team has no leader and back sends nothing at all.
    EXPECT_TRUE(sent().empty());
    TeamBuilderLayer* page = openDuel();
    press(page, listCell(page, 0));
    page->backPress(nullptr);
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_SAVE_TEAM});
    // The flag records that the save was sent on the way back, which sets it apart from a save
    // that starts a battle.
    EXPECT_TRUE(page->getBackFlag());
}

}  // namespace
