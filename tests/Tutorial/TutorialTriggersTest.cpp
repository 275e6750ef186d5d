// The raising rule: nothing while the tutorial is not running, else every
// (id, branch) pair of the event in its order, each compared with the next
// page since the shared page index moves on after a match.

#include "Tutorial/TutorialRecorder.h"
#include "TutorialFixture.h"
#include "UIScene/GameStateHooks.h"

namespace {

// What one event is expected to raise. The pairs are written out here instead of being read from
// TutorialTriggers, so a pair changed or reordered there fails the test.
struct EventChecks {
    const char* name;
    TutorialEvent event;
    std::vector<TutorialTrigger> pairs;  // (id, branch)
};

// The order inside a row matters, because vectors compare element by element: {1, 0} before {0, 9}
// is not equal to the reverse. An event added to the raising table needs its row here to be
// covered.
const std::vector<EventChecks>& everyEvent() {
    static const std::vector<EventChecks> events = {
        {"fight begins", TutorialEvent::FightBegins, {{0, 0}}},
        {"player's turn begins", TutorialEvent::PlayerTurnBegins, {{1, 0}, {0, 9}, {0, 10}, {0, 11}}},
        {"player's turn ends", TutorialEvent::PlayerTurnEnds, {{6, 0}}},
        {"enemy death rise", TutorialEvent::EnemyDeathRise, {{2, 0}, {2, 9}}},
        {"retreat", TutorialEvent::PlayerRetreat, {{8, 0}, {1, 9}, {1, 10}}},
        {"tutorial zone", TutorialEvent::TutorialZoneSetUp, {{17, 0}, {1, 11}}},
        {"bullet explodes", TutorialEvent::BulletExplodes, {{10, 0}}},
        {"rage effect over", TutorialEvent::RageEffectOver, {{5, 0}}},
        {"battle lost", TutorialEvent::BattleLost, {{18, 0}}},
        {"perfect flash", TutorialEvent::PerfectFlash, {{20, 0}}},
        {"battle friends listed", TutorialEvent::BattleFriendsListed, {{12, 0}}},
        {"home set up", TutorialEvent::HomeSetUp, {{3, 0}}},
        {"summon result", TutorialEvent::SummonResultSetUp, {{4, 0}}},
        {"summon page", TutorialEvent::SummonPageEntered, {{7, 0}, {1, 3}}},
        {"detail panel", TutorialEvent::DetailPanelArrived, {{13, 0}, {1, 1}, {1, 2}, {1, 7}}},
        {"detail closed", TutorialEvent::DetailClosed, {{19, 0}, {2, 2}, {1, 4}}},
        {"daily quest pad", TutorialEvent::DailyQuestPadFinished, {{14, 0}}},
        {"login bonus closed", TutorialEvent::LoginBonusClosed, {{15, 0}}},
        {"daily quest list", TutorialEvent::DailyQuestListShown, {{16, 0}, {3, 1}, {2, 3}, {1, 5}}},
        {"achievement pad", TutorialEvent::AchievementPadCompleted, {{2, 1}, {0, 5}, {0, 7}, {0, 8}}},
        {"achievement list", TutorialEvent::AchievementListShown, {{4, 1}, {3, 3}, {2, 5}}},
        {"material slot", TutorialEvent::MaterialSlotFilled, {{0, 1}}},
        {"rare-up result", TutorialEvent::RareUpResultOpened, {{0, 2}}},
        {"star-up result", TutorialEvent::StarUpResultOpened, {{0, 4}}},
        {"fuse", TutorialEvent::FuseAnimalAdded, {{0, 3}}},
    };
    return events;
}

}  // namespace

using TutorialTriggersTest = TutorialFixture;

TEST_F(TutorialTriggersTest, EveryEventRaisesItsPairsInOrderAndOnlyWhileTheTutorialRuns) {
    // One step entry per branch, all 0, so that no branch starts part of the way through.
    loadSteps(std::vector<int>(TutorialManager::kBranchCount, 0));
    for (const EventChecks& e : everyEvent()) {
        SCOPED_TRACE(e.name);
        // Compares the table itself first; the recorder below then shows that raise() really hands
        // those pairs on to the manager.
        EXPECT_EQ(TutorialTriggers::checksOf(e.event), e.pairs);
        // A new recorder for each event, so that checks made for one event do not count towards
        // the next.
        TutorialRecorder recorder(true);
        recorder.expect(e.pairs);
        TutorialTriggers::raise(e.event);
        EXPECT_TRUE(recorder.allCame()) << recorder.matched() << " of " << e.pairs.size();

        // The second pass raises the same event with the tutorial stopped. The list of checks has
        // to stay empty, which places the rule in raise(): the manager is not even asked and left
        // to refuse.
        recorder.setRunning(false);
        recorder.expect(e.pairs);
        TutorialTriggers::raise(e.event);
        EXPECT_TRUE(recorder.checks().empty()) << "the manager is not asked";
    }
}

// DetailClosed raises (19, 0), (2, 2) and (1, 4). At index 0, branch 0 waits for 19: match, and
// the index becomes 1. At index 1, branch 2 waits for 2: match, and it becomes 2. At index 2,
// branch 4 waits for 7 but gets 1, so index and branch stay at 2 and 2.
TEST_F(TutorialTriggersTest, ALaterMatchOfOneEventReplacesThePageTheEarlierOneShowed) {
    pageLayout("First");
    pageLayout("Second");
    // Branch 0's page 0 waits for 19, branch 2's page 1 for 2; branch 4's
    // page at index 2 waits for another id.
    VariantList branches(TutorialManager::kBranchCount, Variant(VariantList{VariantList{}}));
    branches[0] = VariantList{VariantList{page("First", 19)}};
    // The filler at index 0 puts Second at index 1, which is reached only because the match in
    // branch 0 moved the shared index on.
    branches[2] = VariantList{VariantList{page("Nothing"), page("Second", 2)}};
    branches[4] = VariantList{VariantList{page("Nothing"), page("Nothing"), page("Nothing", 7)}};
    mainTable(branches);
    loadSteps(std::vector<int>(TutorialManager::kBranchCount, 0));
    tutorial->setIsTutorialRunning(true);
    TutorialTriggers::raise(TutorialEvent::DetailClosed);
    EXPECT_EQ(tutorial->getPageIndex(), 2u) << "(19, 0) and (2, 2) matched, (1, 4) did not";
    EXPECT_EQ(tutorial->getCurrentBranch(), 2);
    // The step in the log is the page index after the move, so the page found at index 1 is logged
    // as step 2.
    EXPECT_TRUE(app.log().contains("Tutorial: Second_iphone4.uilx step:2"));
    // Two pages were shown in one raise; a count of 2 would mean that First was left under Second.
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "one page on screen";
}

// The hook takes the branch before the id, while a recorded pair is (id, branch): the call (9, 0)
// has to arrive as {0, 9}. With one argument the value is the id and the branch is 0, so 12
// arrives as {12, 0}. Swapping the two would still compile, as both are integers.
TEST_F(TutorialTriggersTest, TheOlderScreensHooksReachTheManagerWithTheBranchFirst) {
    loadSteps(std::vector<int>(TutorialManager::kBranchCount, 0));
    GameStateHooks& hooks = gameStateHooks();
    TutorialRecorder recorder(true);
    EXPECT_TRUE(hooks.isTutorialRunning());
    recorder.expect({{12, 0}, {0, 9}});
    hooks.checkTutorialForActiveFlag(12);
    hooks.checkTutorialForActiveFlag(9, 0);
    EXPECT_TRUE(recorder.allCame()) << recorder.matched();
    recorder.setRunning(false);
    EXPECT_FALSE(hooks.isTutorialRunning());

    pageLayout("RiftTalk");
    // The rift table nests step and page, one list less than the main table: one step holding one
    // page.
    writeTable(TutorialManager::kRiftTable, Variant(VariantList{VariantList{page("RiftTalk")}}));
    // Step 0 means that the introduction is still to be shown, so the hook has a page to open.
    PlayerManager::getInstance()->setRiftTutorialStep(0);
    hooks.startRiftTutorialStep();
    EXPECT_NE(dynamic_cast<TestGuide*>(shown()), nullptr) << "the rift introduction";
}
