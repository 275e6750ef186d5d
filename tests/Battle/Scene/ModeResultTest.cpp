// The challenge and rift settlements with their pages, and the sweep page:
// the request bodies built from the records, the replies credited, the pages
// shown and the hand-back to the hub that each tap or reply leads to.

#include "Battle/Scene/ChallengeResultLayer.h"
#include "Battle/Scene/ChallengeResultNode.h"
#include "Battle/Scene/RaidResultLayer.h"
#include "Battle/Scene/RiftResultLayer.h"
#include "Battle/Scene/RiftResultNode.h"
#include "Core/LabelText.h"
#include "ResultFixture.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Tests the settlements without a fight: the records are filled by hand, a result scene is opened,
// and the request it sends, the reply it gets and the page it shows are checked in turn.
// wonChallenge() and riftOf() prepare the two modes and must run before openResult(), because the
// request is built from the records. holderOf() finds the page and tapAndLeave() follows it to the
// hub.
class ModeResultTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        // The records are singletons, so they are destroyed before each test to keep loot, hit
        // points and running flags from the previous one out.
        GameModeRecords::destroyForTest();
        connect();
        // The returned list is dropped, because what connecting sends belongs to none of the
        // tests.
        sent();
    }

    static ChallengeManager* challenge() { return ChallengeManager::getInstance(); }
    static RiftManager* rift() { return RiftManager::getInstance(); }

    // Stage 1, level 2 won with two gold chests, one wood chest and 70 gold.
    static void wonChallenge() {
        ChallengeManager* record = challenge();
        record->loadChallengeInfo(VariantList{VariantList{0, 3, 0}, VariantList{1, 2, 0}});
        record->currentStageID = 1;
        record->currentLevelID = 2;
        // Items 0 to 2 are counted per chest kind: two 0s, no 1 and one 2 become the form's list
        // {2, 0, 1}. The last two, 3 and 4, bring the 70 gold.
        for (int item : {0, 0, 2, 3, 4}) record->addLootItem(item);
        record->setIsRuningChallenge(true);
    }
    static std::string challengeReply(VariantMap extra = {}) {
        VariantMap reply{{"list", VariantList{}}, {"battlegold", 30}, {"stagegold", 70}, {"exp", 40}, {"feat", 3},
                         {"energy", 20},          {"energytime", 120}};
        // An extra entry replaces a default of the same key, so a test can swap the empty list for
        // one with a chest and leave the amounts alone.
        for (auto& [key, value] : extra) reply[key] = value;
        return NetManager::mapToRequestText(reply);
    }

    // Team 2 holds 501, an empty place and 502; the opponent's rows are
    // those given (19 ints each unless cut), stage 4.
    void riftOf(const std::vector<VariantList>& rows) {
        // Team 0 holds the same two animals in other places. A request that read the wrong team
        // would show 502 second instead of last.
        loadPlayer(
            {{"teamlist", VariantList{VariantList{501, 502, -1, -1}, VariantList{}, VariantList{501, -1, 502}}}});
        VariantList petlist;
        for (const VariantList& row : rows) petlist.push_back(Variant(row));
        rift()->loadEnemyTeamRiftInfo(VariantMap{
            {"stageid", 4}, {"reset", 1}, {"userid", 9}, {"nickname", "Bo"}, {"userexp", 900}, {"petlist", petlist}});
        // The hit points are matched to animals by id: 501 has 60 left and 502 has none. The empty
        // place has no row here.
        rift()->loadTeamRiftInfo(VariantMap{{"list", VariantList{VariantList{501, 60}, VariantList{502, 0}}}});
        // The second number of each pair is what the request reports, so these two give the list
        // {2, 5}.
        rift()->setupRiftByDesc(VariantMap{{"riftloot", VariantList{VariantList{0, 2}, VariantList{4, 5}}}});
        rift()->setRiftStar(2);
        rift()->setIsRuningRift(true);
    }
    // An opponent row: the desc of animal id at hp, leader or not.
    static VariantList enemy(int animalID, int hp, bool leader = false) {
        // The hit points sit last of the 19 values, after the leader flag, so a shortened row
        // loses both.
        return VariantList{animalID,       0, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 700 + animalID,
                           leader ? 1 : 0, hp};
    }

    VariantMap lastBody(_MsgEnum id) {
        VariantMap body;
        // Later messages overwrite earlier ones, so the last one with this id wins. With no match
        // the map stays empty, and a comparison with the expected body fails.
        for (const auto& [sentID, text] : sent())
            if (sentID == static_cast<uint32_t>(id)) body = bodyOf(text);
        return body;
    }
    // Null covers three cases: no scene, nothing under the page tag, or a page of another mode.
    // Tests rely on this to show that no page appeared.
    template <class Holder>
    static Holder* holderOf(ResultScene* scene) {
        return scene ? dynamic_cast<Holder*>(scene->getChildByTag(ResultScene::kPageTag)) : nullptr;
    }
    template <class Holder>
    bool tapAndLeave(Holder* holder) {
        // The page has to be finished before the tap, since a tap is meant to leave the page just
        // once its show is over.
        if (!holder || !finish(holder->getPage())) return false;
        app.tap({284, 160});
        for (int i = 0; i < 200 && hubs == 0; ++i) app.step();
        app.step();
        // Exactly one hub is required, so a hand-back that ran twice fails too. This also means
        // the helper expects no hub to exist on entry.
        return hubs == 1;
    }
};

// ------------------------------------------------------------ challenge

TEST_F(ModeResultTest, TheChallengeFormNamesTheLevelItsChestsAndGoldWithoutPartnerOrStars) {
    wonChallenge();
    openResult(5);
    const VariantMap body = lastBody(MSG_STAGE_RESULT);
    // The whole map is compared, so an extra key fails as well as a wrong value. Stage 1, level 2
    // gives 1 * 100 + 2 = 102, and -1 fills the fields this mode has no value for.
    EXPECT_EQ(body, (VariantMap{{"stageid", 102},
                                {"list", VariantList{2, 0, 1}},
                                {"battlegold", 70},
                                {"partner", -1},
                                {"serverid", -1},
                                {"star", -1},
                                {"type", 5}}));
}

TEST_F(ModeResultTest, AChallengeReplyIsCreditedAndShownOnAThreeStarPageThatLeavesForTheChallengeList) {
    wonChallenge();
    ResultScene* scene = openResult(5);
    // This list replaces the empty one from the helper, while battlegold 30 and stagegold 70 stay.
    queueReply(MSG_STAGE_RESULT, challengeReply({{"list", VariantList{VariantList{5, 0, 2, 3}}},
                                                 {"challengestate", VariantList{1, 3, 1}},
                                                 {"tutorialstep", VariantList{4, 7}}}));
    app.step(2);
    // 1000 + 30 + 70. Experience and feat grow in the same way, by 40 to 190 and by 3 to 8.
    EXPECT_EQ(player()->getPlayerGold(), 1100);
    EXPECT_EQ(player()->getPlayerExp(), 190);
    EXPECT_EQ(player()->getPlayerFeat(), 8);
    EXPECT_EQ(player()->getPlayerEnergy(), 20);
    EXPECT_EQ(challenge()->getCurrentLevelOfStageID(1), 3);
    EXPECT_TRUE(challenge()->hasNewChallengeLevel());

    auto* holder = holderOf<ChallengeResultLayer>(scene);
    ASSERT_NE(holder, nullptr);
    BaseResult* page = holder->getPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(scene->getChallengeResultLayer(), holder);
    EXPECT_TRUE(page->isShortPage());
    // Three stars are shown although the form sent -1, so the count does not come from the
    // request.
    EXPECT_EQ(page->getStarCount(), 3);
    // The page counts up to both gold amounts together, 30 + 70.
    EXPECT_EQ(page->getGoldTarget(), 100);
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kExpTag)), "40");
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kFeatTag)), "3");
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kPerfectGoldTag)), "0");
    EXPECT_EQ(LabelText::get(page->getChildByTag(BaseResult::kFacebookGoldTag)), "0");
    EXPECT_EQ(timelines(page->getChildByTag(BaseResult::kStarTag))->getLastRunTimelineName(), "play_star_3");

    ASSERT_TRUE(tapAndLeave(holder));
    EXPECT_EQ(scenes->getM_ResultType(), 5);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"home", "challenges"}));
    EXPECT_FALSE(challenge()->getIsRuningChallenge()) << "the tap reset the record";
    // The chests were still there when the form was built; the reset on leaving empties them, so
    // they cannot be counted into the next level.
    EXPECT_EQ(challenge()->getLevelLootChestCount(), 0);
}

TEST_F(ModeResultTest, AChallengeReplyWithoutStateUpdatesWithAnEmptyListAndKeepsTheProgress) {
    wonChallenge();
    openResult(5);
    // The default reply has no challengestate, so the update is handed an empty entry and must
    // leave stage 1 at level 2.
    queueReply(MSG_STAGE_RESULT, challengeReply());
    app.step(2);
    EXPECT_EQ(challenge()->getCurrentLevelOfStageID(1), 2);
    EXPECT_TRUE(app.log().contains("updateChallengeState")) << "the empty entry is logged and skipped";
}

TEST_F(ModeResultTest, AnErrnoToTheChallengeFormIsFatalAndCreditsNothing) {
    wonChallenge();
    ResultScene* scene = openResult(5);
    // Gold and a new level come along with the errno on purpose: if the reply were credited in
    // spite of it, the gold would read 1500 and the level 3.
    queueReply(MSG_STAGE_RESULT, R"({"errno": 12, "stagegold": 500, "challengestate": [1, 3, 1]})");
    app.step(3);
    EXPECT_EQ(fatalErrors(scenes->getNowScene()), 1);
    EXPECT_EQ(player()->getPlayerGold(), 1000);
    EXPECT_EQ(challenge()->getCurrentLevelOfStageID(1), 2);
    EXPECT_EQ(holderOf<ChallengeResultLayer>(scene), nullptr);
}

// ------------------------------------------------------------------ rift

TEST_F(ModeResultTest, TheRiftResultCarriesLootCountsTheWinAsAnIntAndBothTeamsHitPoints) {
    riftOf({enemy(2, 40), enemy(0, 0, true), enemy(1, 100)});
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        const VariantMap body = RiftResultNode::riftResultBody(win);
        const std::string text = NetManager::mapToRequestText(body);
        // The text is checked as well as the map, because a bool would be written as true or false
        // where the request needs 1 or 0.
        EXPECT_NE(text.find(win ? "\"iswin\":1" : "\"iswin\":0"), std::string::npos) << text;
        EXPECT_EQ(engine::lookup(body, "list"), Variant(VariantList{2, 5}));
        // The empty place is sent too, as id -1 with 100 hit points, so the list keeps the team's
        // three places.
        EXPECT_EQ(engine::lookup(body, "mypetlist"),
                  Variant(VariantList{VariantList{501, 60}, VariantList{-1, 100}, VariantList{502, 0}}))
            << "every place of team 2, the empty one too";
        // Each enemy's hit points at its rift id, whatever the battle order.
        VariantList expected(3, Variant(0));
        bool reordered = false;
        for (int j = 0; j < 3; ++j) {
            // Index j runs through the battle order, while the rift id is the row's place in the
            // opponent's list. Writing at the rift id undoes the reordering.
            expected[static_cast<std::size_t>(rift()->getEnemyAnimalRiftIDByIndex(j))] =
                rift()->getEnemyAnimalHpByIndex(j);
            reordered = reordered || rift()->getEnemyAnimalRiftIDByIndex(j) != j;
        }
        // If both orders were the same, a body built in battle order would pass too, so the
        // fixture has to prove that they differ.
        EXPECT_TRUE(reordered) << "the fixture's battle order differs from the rift ids";
        EXPECT_EQ(engine::lookup(body, "enemypetlist"), Variant(expected));
        // The literal values are those of the rows passed in: 40, 0 and 100 for rift ids 0, 1 and
        // 2.
        EXPECT_EQ(engine::lookup(body, "enemypetlist"), Variant(VariantList{40, 0, 100})) << "in rift-id order";
    }
}

TEST_F(ModeResultTest, AnEnemyRiftIDOutsideTheListGetsNoElementWithALogLine) {
    // Twelve values leave out the leader flag and the hit points at the end of the row.
    VariantList cut = enemy(1, 50);
    cut.resize(12);
    // The cut row is skipped, so the third keeps rift id 2 in a list of two.
    riftOf({enemy(0, 30), cut, enemy(2, 70)});
    ASSERT_EQ(rift()->getEnemyAnimalCount(), 2);
    const VariantMap body = RiftResultNode::riftResultBody(true);
    // Two enemies remain, with rift ids 0 and 2. The list has one element per enemy, so id 0
    // writes 30, id 2 has no slot and is logged, and slot 1 keeps its 0.
    EXPECT_EQ(engine::lookup(body, "enemypetlist"), Variant(VariantList{30, 0}));
    EXPECT_TRUE(app.log().contains("rift id 2 outside 0..1"));
}

TEST_F(ModeResultTest, ALostRiftCreditsNothingAndGoesStraightToTheRiftPage) {
    riftOf({enemy(0, 30)});
    // Kept past the switch that replaces it.
    engine::RefPtr<ResultScene> scene(openResult(3, false));
    EXPECT_EQ(engine::lookup(lastBody(MSG_RIFT_RESULT), "iswin").asInt(), 0);
    // The same kind of reply that a win credits; after a loss its 80 gold must not arrive.
    queueReply(MSG_RIFT_RESULT, R"({"list": [[7, 0, 50]], "stagegold": 80})");
    app.step();
    // The hub is there one frame after the reply, with no page and no tap in between. The next
    // step lets it make its page calls.
    ASSERT_EQ(hubs, 1);
    app.step();
    EXPECT_EQ(scenes->getM_ResultType(), 3);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"battle hub", "rift"}));
    EXPECT_EQ(player()->getPlayerGold(), 1000);
    // The scene has been replaced by now, so this look at its children depends on the reference
    // taken above.
    EXPECT_EQ(holderOf<RiftResultLayer>(scene.get()), nullptr);
    EXPECT_FALSE(rift()->getIsRuningRift());
}

TEST_F(ModeResultTest, AWonRiftWithAnEmptyListShowsItsStarsAndTheHintRightAfterTheChestRow) {
    riftOf({enemy(0, 30)});
    ResultScene* scene = openResult(3, true);
    queueReply(MSG_RIFT_RESULT, R"({"list": [], "stagegold": 80})");
    app.step();
    EXPECT_EQ(player()->getPlayerGold(), 1080);
    EXPECT_FALSE(rift()->getIsRuningRift()) << "reset once the reply is handled";
    auto* holder = holderOf<RiftResultLayer>(scene);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(scene->getRiftResultLayer(), holder);
    // The record was reset when the reply was handled, yet the page still has the 2 stars set by
    // riftOf(), so it does not depend on the record after that point.
    EXPECT_EQ(holder->getStar(), 2);
    BaseResult* page = holder->getPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getStarCount(), 2);
    EXPECT_EQ(page->getGoldTarget(), 80);
    // The settlement node has no tag to look for here, so the children are counted by type.
    int settleNodes = 0;
    for (engine::Node* child : scene->getChildren()) settleNodes += dynamic_cast<RiftResultNode*>(child) ? 1 : 0;
    EXPECT_EQ(settleNodes, 0) << "the node removed itself";
    // The hint shows in the frame the chest row's entry ends.
    ResultBoxTab* row = page->getBoxTab();
    ASSERT_NE(row, nullptr);
    // The loop ends when the chest row becomes visible, or after 2000 frames.
    for (int i = 0; i < 2000 && !row->isVisible(); ++i) app.step();
    ASSERT_TRUE(finish(page));
    EXPECT_TRUE(page->getChildByTag(BaseResult::kHintTag)->isVisible());
    // With an empty list the page finishes without waiting for a chest to be opened.
    EXPECT_EQ(page->getBoxIndex(), 0) << "no chest was opened";

    // The flag is already false from the reply. Raising it again is what makes the reset done by
    // the tap visible.
    rift()->setIsRuningRift(true);
    ASSERT_TRUE(tapAndLeave(holder));
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"battle hub", "rift"}));
    EXPECT_FALSE(rift()->getIsRuningRift()) << "the tap reset the record again";
}

TEST_F(ModeResultTest, AnErrnoToTheRiftResultIsFatalCreditsNothingAndTheNodeStays) {
    riftOf({enemy(0, 30)});
    ResultScene* scene = openResult(3, true);
    queueReply(MSG_RIFT_RESULT, R"({"errno": 40, "list": [[7, 0, 50]], "stagegold": 80})");
    app.step(2);
    EXPECT_EQ(fatalErrors(scenes->getNowScene()), 1);
    EXPECT_EQ(player()->getPlayerGold(), 1000);
    EXPECT_EQ(holderOf<RiftResultLayer>(scene), nullptr);
    // No hub and no page: after an errno the player stays on the result scene, and the settlement
    // node, counted below, is still attached.
    EXPECT_EQ(hubs, 0);
    int settleNodes = 0;
    for (engine::Node* child : scene->getChildren()) settleNodes += dynamic_cast<RiftResultNode*>(child) ? 1 : 0;
    EXPECT_EQ(settleNodes, 1);
}

// ----------------------------------------------------------------- sweep

class SweepResultTest : public ModeResultTest {
protected:
    // One run's reply. Its gold gain is `gold` plus the fixed stagegold of 5, so run(10) adds 15.
    static VariantMap run(int gold, VariantList goods = {}) {
        return VariantMap{{"list", goods}, {"battlegold", gold}, {"stagegold", 5},  {"exp", 2},
                          {"feat", 1},     {"energy", 30},       {"energytime", 60}};
    }
    // The sweep scene made current; with firstFrame, also its first frame.
    RaidResultLayer* openSweep(const VariantList& runs, bool firstFrame = true) {
        scenes->changeRaidResultScene(runs, STAGE_TYPE_NORMAL, kStageKey);
        app.step();
        // The first step makes the scene current and the second runs its first frame, where a run
        // is shown and credited. Leaving out the second lets a test look at the scene before that.
        if (firstFrame) app.step();
        return holderOf<RaidResultLayer>(dynamic_cast<ResultScene*>(app.runningScene()));
    }
    std::string title(RaidResultLayer* page) { return LabelText::get(page->getChildByTag(RaidResultLayer::kTitleTag)); }
};

TEST_F(SweepResultTest, OneRunWaitsForTheTapThenHandsBackTheSweptStage) {
    RaidResultLayer* holder = openSweep(VariantList{run(10)});
    ASSERT_NE(holder, nullptr);
    // 1000 + 10 + 5, already there before the page has finished or been tapped.
    EXPECT_EQ(player()->getPlayerGold(), 1015) << "credited when shown";
    ASSERT_TRUE(finish(holder->getPage()));
    // 180 frames are 3 s, twice the 1.5 s after which a run with a successor would advance.
    app.step(180);
    EXPECT_EQ(hubs, 0) << "no automatic advance after the last run";
    EXPECT_TRUE(holder->getPage()->getIsFinised());
    ASSERT_TRUE(tapAndLeave(holder));
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"home", "stage 3"})) << "stage 3 of the key 20305";
}

TEST_F(SweepResultTest, ThreeRunsAdvanceOneAndAHalfSecondsAfterEachFinishesAndCreditAsTheyShow) {
    RaidResultLayer* holder = openSweep(VariantList{run(10), run(20), run(40)});
    ASSERT_NE(holder, nullptr);
    BaseResult* page = holder->getPage();
    const std::string texts[] = {"Sweep 1", "Sweep 2", "Sweep 3"};
    // Running totals from 1000, each run adding its own gold and 5: 1015, then 25 more to 1040,
    // then 45 more to 1085. Crediting all runs at once would fail at the first entry.
    const int gold[] = {1015, 1040, 1085};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(title(holder), texts[i]);
        EXPECT_EQ(player()->getPlayerGold(), gold[i]) << "only the runs shown so far";
        EXPECT_EQ(page->getStarCount(), 3);
        ASSERT_TRUE(finish(page));
        // The last run has no successor, so there is no advance to time and the tap after the loop
        // ends the sweep.
        if (i == 2) break;
        // 1.5 s at 1/60 s a frame, without the exit timeline.
        int frames = 0;
        // The run index counts from 1, so it equals i + 1 while run i is on show. The cap of 200
        // keeps a missing advance from looping forever and then fails the count below.
        while (holder->getRunIndex() == i + 1 && frames < 200) {
            app.step();
            ++frames;
        }
        // 1.5 s * 60 frames = 90, with one frame of slack for where the timer starts and for
        // rounding.
        EXPECT_NEAR(frames, 90, 1);
        EXPECT_NE(timelines(page)->getLastRunTimelineName(), "play_exit");
    }
    EXPECT_EQ(LocalizationManager::getInstance()->getLocalStringByKey("SWEEP_RESULT_BATTLETIMES_3"), "Sweep 3");
    ASSERT_TRUE(tapAndLeave(holder));
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"home", "stage 3"}));
}

TEST_F(SweepResultTest, ATapOnAFinishedRunPlaysTheExitBeforeTheNextRun) {
    RaidResultLayer* holder = openSweep(VariantList{run(10), run(20)});
    ASSERT_NE(holder, nullptr);
    BaseResult* page = holder->getPage();
    ASSERT_TRUE(finish(page));
    app.tap({284, 160});
    EXPECT_EQ(timelines(page)->getLastRunTimelineName(), "play_exit");
    // The tap takes the finished state back at once, before the exit has played, while the run
    // index stays at 1.
    EXPECT_FALSE(page->getIsFinised());
    EXPECT_EQ(holder->getRunIndex(), 1) << "the next run waits for the exit";
    for (int i = 0; i < 200 && holder->getRunIndex() == 1; ++i) app.step();
    EXPECT_EQ(holder->getRunIndex(), 2);
    // The second run is credited once it shows: 1015 + 20 + 5.
    EXPECT_EQ(player()->getPlayerGold(), 1040);
}

TEST_F(SweepResultTest, AnEmptyRunListHandsBackInTheFirstFrameWithNothingShown) {
    // The scene is opened without its first frame, so that the absence of a hub can be checked
    // before that frame runs.
    RaidResultLayer* holder = openSweep(VariantList{}, false);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(hubs, 0);
    app.step();
    EXPECT_EQ(hubs, 1);
    // One more frame for the hub's page calls. The swept stage is handed back even though no run
    // was shown, and the gold stays at 1000.
    app.step();
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"home", "stage 3"}));
    EXPECT_EQ(player()->getPlayerGold(), 1000);
}

}  // namespace
