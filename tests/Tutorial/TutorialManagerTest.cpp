// The branch choice, the step tables by tutorial mode, the trigger check,
// showing and closing pages, and the feature starters.

#include "TutorialFixture.h"

namespace {

// One step of each branch as given: branch b, step s -> pages.
VariantList tableOf(const std::vector<std::vector<VariantList>>& branches) {
    // The outer index is the branch number and the next one the step, so a branch or step that
    // comes before the wanted one has to be given as an empty list. {{VariantList{},
    // VariantList{page("P")}}} puts the page at table[0][1][0].
    VariantList made;
    for (const auto& steps : branches) {
        VariantList stepList;
        for (const VariantList& pages : steps) stepList.push_back(pages);
        made.push_back(stepList);
    }
    return made;
}

}  // namespace

using TutorialManagerTest = TutorialFixture;

// Each case starts from finished branches, reopens the listed ones and lets resetTutorialManager()
// choose. A branch is passed over when its step is a rest step or has reached its maximum, and the
// lowest one left wins. With branch 0 at step 1 and branch 3 at step 0, branch 0 rests and 3 is
// chosen.
TEST_F(TutorialManagerTest, TheBranchChoiceTakesTheLowestPlayableBranchWithSignedStepsAndMissingConstants) {
    struct Case {
        const char* name;
        // Pairs of branch and step; a branch not listed here counts as finished.
        std::vector<std::pair<int, int>> steps;
        // An empty Variant as the value stands for a key missing from the constants.
        VariantMap constantChanges;
        // -1 when no branch is playable; the expected running flag is derived from this value too.
        int branch;
    };
    // The two cases for branch 4 differ in the rest constant alone. By default -1 is its rest
    // step, so nothing is playable; with the constant at 2, step -1 no longer rests and is still
    // below the maximum, so branch 4 is chosen. Read as unsigned, -1 would become a huge number
    // and look finished. A missing rest key acts as 0, which is why step 0 rests in the next two
    // cases.
    const Case cases[] = {
        {"branch 0 resting, branch 3 playable", {{0, 1}, {3, 0}}, {}, 3},
        {"branch 0 at its second rest key", {{0, 3}, {5, 1}}, {}, 5},
        {"only branch 11 unfinished", {{11, 1}}, {}, 11},
        {"a side branch not begun resting at -1", {{4, -1}}, {}, -1},
        {"a side branch not begun with another rest", {{4, -1}}, {{"REST_BRANCH_4_TEACH_STEP", 2}}, 4},
        {"a missing rest key rests step 0", {{2, 0}}, {{"REST_BRANCH_2_TEACH_STEP", Variant()}}, -1},
        {"a missing rest key of branch 0", {{0, 0}}, {{"REST_TEACH_STEP_6", Variant()}}, -1},
        {"a missing maximum is finished", {{7, 0}}, {{"MAX_BRANCH_7_TEACH_STEP", Variant()}}, -1},
        {"branch 0 first", {{0, 0}, {1, 0}}, {}, 0},
        {"all finished", {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeConstants(c.constantChanges);
        loadSteps(finishedBut(c.steps));
        // The flag is first set to the opposite of what is expected, so the check below passes
        // only if the reset wrote it. For branch 3 it starts false and must turn true; for -1 it
        // starts true and must turn false.
        tutorial->setIsTutorialRunning(c.branch < 0);
        tutorial->resetTutorialManager();
        EXPECT_EQ(tutorial->getCurrentBranch(), c.branch);
        EXPECT_EQ(tutorial->getIsTutorialRunning(), c.branch >= 0);
        EXPECT_EQ(tutorial->getPageIndex(), 0u);
    }
}

TEST_F(TutorialManagerTest, ACompletedStepMovesToTheNextPlayableBranchWhileBranch0StillRests) {
    pageLayout("Next");
    // Branch 3's last step closes; branch 5 step 0 is next.
    std::vector<std::vector<VariantList>> branches(TutorialManager::kBranchCount);
    // The empty list fills step 0, so that the closing page sits at step 1, where branch 3 is
    // placed below.
    branches[3] = {VariantList{}, VariantList{page("Close", -1, true, true)}};
    branches[5] = {VariantList{page("Next")}};
    mainTable(tableOf(branches));
    // Branch 0 at step 1 rests, which leaves 3 as the lowest playable branch and 5 as the one
    // after it.
    loadSteps(finishedBut({{0, 1}, {3, 1}, {5, 0}}));
    tutorial->resetTutorialManager();
    ASSERT_EQ(tutorial->getCurrentBranch(), 3);

    // Completing the step moves branch 3 from 1 to 2, its end, and the choice runs again: 0 rests,
    // 3 is finished, 5 is taken. The first argument asks for the following page, so page 0 of
    // branch 5 appears at once and the index ends at 1.
    tutorial->stopTutorialPage(true, true);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(3), 2);
    EXPECT_EQ(tutorial->getCurrentBranch(), 5);
    ASSERT_NE(shown(), nullptr) << "page 0 of branch 5's step follows";
    EXPECT_EQ(tutorial->getPageIndex(), 1u);
    EXPECT_EQ(finishes, 0) << "branch 0 is not finished";
}

TEST_F(TutorialManagerTest, TheStepTableFollowsTheTutorialMode) {
    const char* const files[] = {"TutorialList.plist", "TutorialList_B.plist", "TutorialList_C.plist",
                                 "TutorialList_D.plist"};
    // Each file holds one branch, one step and one page named after the file itself, so the loaded
    // table tells which file it was read from. No layouts are needed, since these pages are never
    // shown.
    for (const char* file : files) writeTable(file, Variant(VariantList{VariantList{VariantList{page(file)}}}));
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        loadSteps(finishedBut({}), mode);
        // The mode has to be loaded before this call, because the file is picked by the mode at
        // that moment.
        tutorial->resetPlist();
        const VariantList& table = tutorial->getMainStepTable();
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].at(0).at(0).at("QelName").asString(), files[mode]);
    }
}

TEST_F(TutorialManagerTest, AMatchingTriggerShowsItsPageOverTheSceneAndLogsIt) {
    pageLayout("Welcome");
    pageLayout("Guide");
    // Only the page at the current index is compared with a trigger. Trigger 5 is therefore
    // refused at first, although page 1 waits for it, and is accepted once trigger 3 has moved the
    // index to 1.
    mainTable(tableOf({{VariantList{page("Welcome", 3), page("Guide", 5)}}}));
    loadSteps(finishedBut({{0, 0}}));
    tutorial->resetTutorialManager();

    EXPECT_FALSE(tutorial->checkTutorialForActiveFlag(5)) << "page 0 waits for 3";
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(tutorial->getPageIndex(), 0u);

    EXPECT_TRUE(tutorial->checkTutorialForActiveFlag(3));
    engine::Node* first = shown();
    ASSERT_NE(dynamic_cast<TestGuide*>(first), nullptr) << "read from Welcome_iphone4.uilx";
    EXPECT_EQ(first->getLocalZOrder(), TutorialManager::kPageZOrder);
    // The logged step is one above the index of the page shown: page 0 logs step:1 and page 1 logs
    // step:2.
    EXPECT_TRUE(app.log().contains("Tutorial: Welcome_iphone4.uilx step:1"));
    EXPECT_EQ(tutorial->getPageIndex(), 1u);

    EXPECT_TRUE(tutorial->checkTutorialForActiveFlag(5));
    EXPECT_NE(shown(), first) << "the later match replaced the page";
    // A single child means the first page was taken off the scene, not covered by the second.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(app.log().contains("Tutorial: Guide_iphone4.uilx step:2"));
    EXPECT_FALSE(tutorial->checkTutorialForActiveFlag(5)) << "past the step's pages";
}

TEST_F(TutorialManagerTest, ThePageIndexIsSharedByEveryBranchAndBadStepsShowNothing) {
    pageLayout("A");
    std::vector<std::vector<VariantList>> branches(TutorialManager::kBranchCount);
    branches[0] = {VariantList{page("A", 1)}};
    // Two pages are needed here. The match on branch 0 moves the shared index to 1, so the check
    // on branch 9 looks at its second page; with one page it would already be past the end and be
    // refused.
    branches[9] = {VariantList{page("A", 0), page("A", 0)}};
    mainTable(tableOf(branches));
    loadSteps(finishedBut({{0, 0}, {9, 0}}));
    tutorial->resetTutorialManager();
    ASSERT_TRUE(tutorial->checkTutorialForActiveFlag(1, 0));
    EXPECT_TRUE(tutorial->checkTutorialForActiveFlag(0, 9)) << "branch 9 is compared at index 1";
    EXPECT_EQ(tutorial->getCurrentBranch(), 9);
    EXPECT_EQ(tutorial->getPageIndex(), 2u);

    // Branch 9 playable at -1 (its rest step is 5) and at 1, beyond its one
    // step: neither the trigger check nor the page display finds a row.
    writeConstants({{"REST_BRANCH_9_TEACH_STEP", 5}});
    // -1 lies before the first row and 1 just after the only one, so both ends of the row lookup
    // are tried. The rest constant of 5 keeps -1 from being skipped as a rest step.
    for (int step : {-1, 1}) {
        SCOPED_TRACE(step);
        loadSteps(finishedBut({{9, step}}));
        tutorial->resetTutorialManager();
        ASSERT_EQ(tutorial->getCurrentBranch(), 9);
        // Pages left from the checks above are cleared, so that shown() can only report what this
        // round puts up.
        scene->removeAllChildren();
        EXPECT_FALSE(tutorial->checkTutorialForActiveFlag(0, 9));
        tutorial->startTutorialPage();
        EXPECT_EQ(shown(), nullptr);
    }
    EXPECT_FALSE(tutorial->checkTutorialForActiveFlag(0, 12)) << "no such branch";
}

TEST_F(TutorialManagerTest, ATriggerOfABranchOutsideZeroToElevenIsRefusedEvenWhenTheTableHoldsIt) {
    pageLayout("A");
    // A table one branch longer than the tutorial, each branch with a page
    // waiting for trigger 0 at step 0, and a step for that extra branch too.
    std::vector<std::vector<VariantList>> branches(TutorialManager::kBranchCount + 1, {VariantList{page("A", 0)}});
    // With a row and a step present for the extra branch, a refusal cannot be put down to missing
    // data; it has to come from the range of the branch number itself.
    mainTable(tableOf(branches));
    std::vector<int> steps = finishedBut({});
    steps.push_back(0);
    for (int branch : {-1, TutorialManager::kBranchCount}) {
        SCOPED_TRACE(branch);
        loadSteps(steps);
        tutorial->resetTutorialManager();
        // Kept for comparison, since a refused trigger must leave the current branch and the page
        // index as they were.
        const int current = tutorial->getCurrentBranch();
        scene->removeAllChildren();
        EXPECT_FALSE(tutorial->checkTutorialForActiveFlag(0, branch));
        EXPECT_EQ(shown(), nullptr);
        EXPECT_EQ(tutorial->getCurrentBranch(), current);
        EXPECT_EQ(tutorial->getPageIndex(), 0u);
    }
    // The last branch of the range is taken.
    steps[TutorialManager::kBranchCount - 1] = 0;
    loadSteps(steps);
    tutorial->resetTutorialManager();
    EXPECT_TRUE(tutorial->checkTutorialForActiveFlag(0, TutorialManager::kBranchCount - 1));
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(tutorial->getCurrentBranch(), TutorialManager::kBranchCount - 1);
}

TEST_F(TutorialManagerTest, ClosingThePageChainsTheNextPageAndCompletingAStepChoosesTheBranchAgain) {
    pageLayout("P");
    // Branch 0 has one step with two pages; branch 1 has an empty step 0 and one page at step 1.
    mainTable(
        tableOf({{VariantList{page("P", -1, true), page("P", -1, true)}}, {VariantList{}, VariantList{page("P")}}}));
    loadSteps(finishedBut({{0, 0}}));
    tutorial->resetTutorialManager();
    tutorial->startTutorialPage();
    // (true, false) goes on to the next page without completing the step. The index was 1 after
    // page 0 and becomes 2 once page 1 is up, which equals the number of pages, so the next close
    // finds nothing to show.
    tutorial->stopTutorialPage(true, false);
    EXPECT_NE(shown(), nullptr) << "page 1 follows";
    EXPECT_EQ(tutorial->getPageIndex(), 2u);
    tutorial->stopTutorialPage(true, false);
    EXPECT_EQ(shown(), nullptr) << "nothing after the last page";
    EXPECT_EQ(tutorial->getPageIndex(), 2u) << "the index stays past the end";
    // Running out of pages does not end the step; the tutorial runs on until the step is
    // completed.
    EXPECT_TRUE(tutorial->getIsTutorialRunning());

    // (true, true): step 0 done, step 1 rests, branch 1 at 1 is chosen and
    // its page 0 shown.
    loadSteps(finishedBut({{0, 0}, {1, 1}}));
    tutorial->resetTutorialManager();
    tutorial->startTutorialPage();
    tutorial->stopTutorialPage(true, true);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(0), 1);
    EXPECT_EQ(tutorial->getCurrentBranch(), 1);
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(tutorial->getPageIndex(), 1u);

    // (true, true) on the last playable step: nothing shown, not running.
    tutorial->stopTutorialPage(true, true);
    // Branch 1 goes from 1 to 2, its end. Branch 0 still rests at 1, so no branch is left, the
    // choice gives -1 and the running flag drops.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(1), 2);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(tutorial->getIsTutorialRunning());
    EXPECT_EQ(tutorial->getCurrentBranch(), -1);
    // Branch 0 only rests and is not finished, so neither of the completed steps called the hook.
    EXPECT_EQ(finishes, 0);
}

TEST_F(TutorialManagerTest, OnceBranch0IsFinishedEveryCompletedStepCallsTheFinishHook) {
    pageLayout("P");
    std::vector<std::vector<VariantList>> branches(TutorialManager::kBranchCount);
    // Three empty steps put the page at step 3.
    branches[0] = {VariantList{}, VariantList{}, VariantList{}, VariantList{page("P", -1, false, true)}};
    branches[2] = {VariantList{page("P", -1, false, true)}, VariantList{page("P", -1, false, true)}};
    mainTable(tableOf(branches));
    // The last step of branch 0 (3 is a rest step in the defaults).
    writeConstants({{"REST_TEACH_STEP_2", 1},
                    {"REST_TEACH_STEP_3", 1},
                    {"REST_TEACH_STEP_4", 1},
                    {"REST_TEACH_STEP_5", 1},
                    {"REST_TEACH_STEP_6", 1},
                    {"REST_TEACH_STEP_7", 1}});
    // With the rest keys moved to 1, step 3 of branch 0 is playable. Completing it finishes the
    // branch, and branch 2 at step 0 is next in line.
    loadSteps(finishedBut({{0, 3}, {2, 0}}));
    tutorial->resetTutorialManager();
    ASSERT_EQ(tutorial->getCurrentBranch(), 0);
    tutorial->startTutorialPage();
    // (false, true) completes the step but shows no following page, so the loop below has to start
    // each page itself.
    tutorial->stopTutorialPage(false, true);
    EXPECT_TRUE(TutorialManager::isTutorialFinish());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(tutorial->getCurrentBranch(), 2);
    // The hook is not a one-time call: the count goes from 1 to 2 and 3 as branch 2 completes its
    // steps 0 and 1.
    for (int expected : {2, 3}) {
        tutorial->startTutorialPage();
        tutorial->stopTutorialPage(false, true);
        EXPECT_EQ(finishes, expected) << "a side branch's step, branch 0 finished";
    }
    tutorial->stopTutorialPage(false, false);
    EXPECT_EQ(finishes, 3) << "no step completed";
}

TEST_F(TutorialManagerTest, FeatureStartersShowTheFirstPageOfTheirRowAndLeaveTheGuideAlone) {
    pageLayout("Feature");
    for (const char* table :
         {TutorialManager::kDuelTable, TutorialManager::kBlackMarketTable, TutorialManager::kRiftTable,
          TutorialManager::kMaterialTable, TutorialManager::kEliteTable, TutorialManager::kBossStoryTable})
        writeTable(table, Variant(VariantList{VariantList{page("NoSuchFeature")},
                                              VariantList{page("Feature"), page("NoSuchFeature")}}));
    // The main step has a second page that is not shown yet. The trigger below uses the first and
    // leaves the guide at branch 0, index 1, and these two values must survive each starter.
    mainTable(tableOf({{VariantList{page("Feature", 1), page("Feature", 1)}}}));
    loadSteps(finishedBut({{0, 0}}));
    tutorial->resetTutorialManager();
    ASSERT_TRUE(tutorial->checkTutorialForActiveFlag(1));
    // Switched off so that a starter that turned the flag on would be noticed.
    tutorial->setIsTutorialRunning(false);
    PlayerManager* player = PlayerManager::getInstance();
    // The stored step is the row number in the feature's table. Row 0 names a page without a
    // layout, so a starter that read row 0 in place of row 1 would show nothing. The boss starter
    // gets its row as an argument.
    player->setDuelTutorialStep(1);
    player->setBlackMarketTutorialStep(1);
    player->setRiftTutorialStep(1);
    player->setMaterialTutorialStep(1);
    player->setEliteTutorialStep(1);
    const std::pair<const char*, std::function<void()>> starters[] = {
        {"duel", [this] { tutorial->startDuelTutorialPage(); }},
        {"black market", [this] { tutorial->startBlackMarketTutorial(); }},
        {"rift", [this] { tutorial->startRiftTutorialStep(); }},
        {"material", [this] { tutorial->startMaterialTutorialStep(); }},
        {"elite", [this] { tutorial->startEliteTutorialStep(); }},
        {"boss", [this] { tutorial->startBossTutorialStep(1); }},
    };
    for (const auto& [name, start] : starters) {
        SCOPED_TRACE(name);
        // Cleared for each starter, since the guide page shown earlier logged the very text that
        // must be absent here.
        app.log().clear();
        start();
        EXPECT_NE(dynamic_cast<TestGuide*>(shown()), nullptr) << "row 1's first page";
        EXPECT_EQ(tutorial->getPageIndex(), 1u);
        EXPECT_EQ(tutorial->getCurrentBranch(), 0);
        EXPECT_FALSE(tutorial->getIsTutorialRunning());
        EXPECT_FALSE(app.log().contains("Tutorial: Feature")) << "nothing logged";
    }
    // The tables have rows 0 and 1 only. The page left by the last starter is gone as well, so a
    // missing row still takes the old page down.
    tutorial->startBossTutorialStep(2);
    EXPECT_EQ(shown(), nullptr) << "a missing row shows nothing";
    player->setDuelTutorialStep(5);
    tutorial->startDuelTutorialPage();
    EXPECT_EQ(shown(), nullptr);
    tutorial->startBossTutorialStep(1);
    // Closing a feature page must not chain into the main step, although its page 1 is still
    // waiting at the current index.
    tutorial->stopTutorialPage();
    EXPECT_EQ(shown(), nullptr) << "removed only";
    EXPECT_EQ(tutorial->getPageIndex(), 1u);
}

TEST_F(TutorialManagerTest, APageThatCannotBeShownIsPassedOverAndLogged) {
    writeLayout("Plain_iphone4.uilx", R"({ "root": { "class": "Layer" } })");
    pageLayout("Good");
    struct Case {
        const char* name;
        VariantMap record;
        const char* logged;
    };
    // Erased, not set to an empty string, so that the record lacks the key altogether.
    VariantMap noName = page("x");
    noName.erase("QelName");
    const Case cases[] = {
        {"a path in the name", page("../Good"), "refused the page name \"../Good\""},
        {"a folder in the name", page("sub/Good"), "refused the page name \"sub/Good\""},
        {"a backslash in the name", page("sub\\Good"), "refused the page name"},
        {"no name", noName, "without \"QelName\""},
        {"no layout", page("Missing"), "Missing_iphone4.uilx"},
        {"not a tutorial page", page("Plain"), "Plain_iphone4.uilx is no tutorial page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad page is at index 0 and a good one at index 1. The first start must log and move
        // on, the second must show the good page, so one broken record does not block the rest of
        // the step.
        mainTable(tableOf({{VariantList{c.record, page("Good")}}}));
        loadSteps(finishedBut({{0, 0}}));
        tutorial->resetTutorialManager();
        // Emptied after the reset, so that the text looked for comes from starting the page.
        app.log().clear();
        tutorial->startTutorialPage();
        EXPECT_EQ(shown(), nullptr);
        EXPECT_TRUE(app.log().contains(c.logged)) << app.log().joined();
        EXPECT_EQ(tutorial->getPageIndex(), 1u) << "moved on as after a shown page";
        tutorial->startTutorialPage();
        EXPECT_NE(shown(), nullptr) << "the next page still shows";
        // Without this the good page would still be up when the next case expects nothing to be
        // shown.
        scene->removeAllChildren();
    }

    // No current scene: nothing is shown.
    mainTable(tableOf({{VariantList{page("Good")}}}));
    // The steps still stand at branch 0, step 0 from the last case; the reset puts the index back
    // on the only page.
    tutorial->resetTutorialManager();
    scenes->setNowScene(nullptr);
    tutorial->startTutorialPage();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The current scene is put back, so its absence is limited to the one start above.
    scenes->setNowScene(scene);
}
