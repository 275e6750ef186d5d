/*
 * Runs the battle scene from its first loading frame to wherever it leads: a result, the hub, a
 * new battle, the next area or the fail guide. A test sets the mode records and files first,
 * because the scene reads them as it starts and loads, then calls startBattle and steps with
 * loadFully until the loading screen is hidden. After that it drives playWin, playLose or the
 * retire dialog and reads the outcome from the pad's name and from the results, hub and battle
 * scenes the fixture recorded. The records are shared singletons, so loops over modes destroy them
 * before each case.
 */
#include "Battle/Scene/ActionBarSprite.h"
#include "Battle/Scene/BackgroundLayer.h"
#include "Battle/Scene/FailGuideLayer.h"
#include "Battle/Scene/GameLayerChallenge.h"
#include "Battle/Scene/GameLayerDual.h"
#include "Battle/Scene/GameLayerRift.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/RetireLayer.h"
#include "Core/LocalizationManager.h"
#include "Platform/PlatformModule.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "SceneFixture.h"
#include "engine/scene/KeyCode.h"

namespace {

// What one frame of loading looked like. The stages pass by while the frames run, so they are kept
// per frame and compared afterwards.
struct Stage {
    int step;
    bool busy;
    bool hud;
    bool background;
    bool world;
    int loadingState;
};

TEST_F(SceneTest, LoadingStagesRunInOrderEachWaitingForItsLoaderAndTheAreaReply) {
    connect();
    runAdventure(0, 1);
    // runAdventure sets stage 1 and writes the level of that stage alone. Moving on to stage 3
    // therefore needs a level table of its own, here with one area.
    AdventureManager::getInstance()->setupAdvStageID(3);
    writeTable(AdventureManager::getLevelFileName(STAGE_TYPE_NORMAL, 0, 3, 1),
               engine::Variant(engine::VariantMap{
                   {"EventList", engine::Variant(engine::VariantList{engine::Variant(engine::VariantMap())})}}));
    TestScene* scene = startBattle();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(loadingShown(scene));
    EXPECT_EQ(scene->getLoadingLayerBattle()->getLocalZOrder(), GameScene::kLoadingZ);

    std::vector<Stage> seen;
    // No area reply is queued during these 40 frames, so the last entry shows where loading stands
    // still, not a stage on its way.
    for (int i = 0; i < 40; ++i) {
        app.step();
        seen.push_back({scene->getLoadingStep(), scene->isLoadingBusy(), scene->getHUDLayer() != nullptr,
                        scene->getBackgroundLayer() != nullptr, scene->getGameLayer() != nullptr,
                        scene->getLoadingLayerBattle()->getLoadingState()});
    }
    EXPECT_TRUE(seen[0].hud && seen[0].busy && seen[0].step == 0) << "the display loads first";
    EXPECT_FALSE(seen[0].background);
    bool worldBeforeBackground = false;
    std::vector<int> worldStates;
    for (const Stage& s : seen) {
        worldBeforeBackground = worldBeforeBackground || (s.world && !s.background);
        // Keeps a loading state just when it differs from the last one kept, so frames that read
        // 5, 5, 6, 7, 7, 8 become 5, 6, 7, 8. States below 5 are left out.
        if (s.world && s.loadingState >= 5 && (worldStates.empty() || worldStates.back() != s.loadingState))
            worldStates.push_back(s.loadingState);
    }
    EXPECT_FALSE(worldBeforeBackground);
    EXPECT_EQ(worldStates, std::vector<int>({5, 6, 7, 8})) << "the world moves the loading screen";
    EXPECT_EQ(seen.back().step, 2) << "the world waits for the area reply";
    EXPECT_TRUE(loadingShown(scene));
    // The scene stays at its step 2 while the world stays at its own step 6; the two counts are
    // separate. With world 0, stage 3 and level 1 the waiting request carries 301.
    EXPECT_EQ(scene->getGameLayer()->getLoadingStep(), 6);
    EXPECT_EQ(parkedBodies(MSG_ENTER_AREA), std::vector<std::string>({"{\"claws\":0,\"stageid\":301}\n"}));

    queueReply(MSG_ENTER_AREA, "{}");
    // Everything else is loaded by now, so the reply alone must hide the loading screen within
    // five frames.
    EXPECT_TRUE(loadFully(scene, 5));
    ASSERT_NE(scene->getHUDLayer()->getActionBar(false), nullptr) << app.log().joined();
    EXPECT_EQ(scene->getHUDLayer()->getActionBar(false)->getBarLevel(), 1);
    EXPECT_EQ(scene->getHUDLayer()->getActionBar(true)->getBarLevel(), 1);
    EXPECT_EQ(scene->getBackgroundLayer()->getLocalZOrder(), GameScene::kBackgroundZ);
    EXPECT_EQ(scene->getGameLayer()->getLocalZOrder(), GameScene::kWorldZ);
    EXPECT_EQ(scene->getGameLayer()->getHudLayer(), scene->getHUDLayer());
}

TEST_F(SceneTest, TheBattleUpdateStartsHalfASecondAfterTheWorldsLastLoadingStep) {
    runAdventure(1, 1);
    TestScene* scene = startBattle();
    int lastStep = -1;
    for (int i = 0; i < 60 && lastStep < 0; ++i) {
        app.step();
        // The last step counts as done when the world stands at step 7 and either the loading
        // screen is hidden or, as tested next, the world's loading schedule has ended. The first
        // frame with one of them ends the loop.
        if (scene->world && scene->world->getLoadingStep() == 7 && !loadingShown(scene)) lastStep = i;
        if (scene->world && !scene->world->isScheduled("gameLayerLoading") && scene->world->getLoadingStep() == 7)
            lastStep = i;
    }
    ASSERT_GE(lastStep, 0);
    int frames = 0;
    // Counts the frames until the world's update is scheduled. At 60 frames a second half a second
    // is 30 frames, with one frame of play either way; the limit of 100 ends the loop if the
    // update does not start.
    while (!scene->world->getScheduler()->isUpdateScheduled(scene->world) && frames < 100) {
        app.step();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(scene->world->getFadeCover()->getOpacity(), 0);
}

// With two modes flagged, the one that comes earlier in adventure, duel, rift, challenge must win,
// so three of the cases set a neighbouring pair.
TEST_F(SceneTest, TheFirstRunningModeOfAdventureDuelRiftChallengeDecidesTheWorld) {
    struct Case {
        const char* name;
        bool adventure, duel, rift, challenge;
        const char* world;
    };
    const Case cases[] = {
        {"adventure and duel", true, true, false, false, "adventure"},
        {"duel and rift", false, true, true, false, "duel"},
        {"rift and challenge", false, false, true, true, "rift"},
        {"challenge", false, false, false, true, "challenge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        if (c.adventure) runAdventure(1, 1);
        DualManager::getInstance()->setRunningDual(c.duel);
        RiftManager::getInstance()->setIsRuningRift(c.rift);
        ChallengeManager::getInstance()->setIsRuningChallenge(c.challenge);
        ChallengeManager::getInstance()->currentStageID = 1;
        configure = nullptr;
        TestScene* scene = startBattle();
        // It is early enough to set this after the start: the world is made once the display and
        // the background are there, which is still some frames away.
        scene->useModeWorld = true;
        ASSERT_TRUE(loadFully(scene));
        GameLayer* world = scene->getGameLayer();
        ASSERT_NE(world, nullptr);
        // The casts are tried from rift downwards and the first that fits gives the name. A world
        // that fits none of them counts as the adventure's.
        const std::string kind = dynamic_cast<GameLayerRift*>(world)        ? "rift"
                                 : dynamic_cast<GameLayerDual*>(world)      ? "duel"
                                 : dynamic_cast<GameLayerChallenge*>(world) ? "challenge"
                                                                            : "adventure";
        EXPECT_EQ(kind, c.world);
        EXPECT_NE(scene->getBackgroundLayer(), nullptr);
    }
}

TEST_F(SceneTest, AThreeAreaAdventureResetsInPlaceTwiceThenClearsToTheResult) {
    runAdventure(1, 3);
    TestScene* scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    // The recorder reports 7 perfect kills for the player's side and 0 for the other, so the 7
    // found at the end shows that the player's side was asked.
    scene->world->setGameDeathRecorer(PerfectRecorder::create());
    // Areas 0 and 1 have another area after them, so their wins show the win pad and reset the
    // same world. The win in area 2 is the last and shows the clear pad.
    for (int area = 0; area < 2; ++area) {
        SCOPED_TRACE(area);
        scene->playWin();
        EXPECT_EQ(padName(scene), "pad_win");
        // A little over two seconds lets the pad run out; its end removes it and takes the battle
        // on.
        app.stepSeconds(2.1);
        EXPECT_EQ(padName(scene), "") << "the pad's end removed it";
        EXPECT_EQ(scene->world->resets, area + 1);
        // Loading goes back to the world's step, not to the start, so the display and the
        // background are kept.
        EXPECT_EQ(scene->getLoadingStep(), 2);
        EXPECT_TRUE(loadingShown(scene));
        EXPECT_EQ(scene->getLoadingLayerBattle()->getLoadingState(), 0);
        EXPECT_EQ(AdventureManager::getInstance()->getSaveAreaID(), area + 1);
        app.step(3);
        EXPECT_TRUE(loadingShown(scene)) << "until the world's reset ends";
        // The test stands in for the end of the world's reset here. Without this call the loading
        // screen would stay up, as the three frames before it show.
        scene->loadingLayerEnd();
        app.step();
        EXPECT_FALSE(loadingShown(scene));
    }
    scene->playWin();
    EXPECT_EQ(padName(scene), "pad_clear");
    app.stepSeconds(2.1);
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(PlayerManager::getInstance()->getPerfectKillToAdd(), 7);
    // The count covers the whole adventure: the scene made at the start carried all three areas.
    EXPECT_EQ(battleScenes, 1);
}

TEST_F(SceneTest, AClearedAdventureWithoutADeathRecorderGoesToItsResultAndLeavesThePerfectKillsAlone) {
    runAdventure(1, 1);
    TestScene* scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    scene->world->setGameDeathRecorer(nullptr);
    // The 4 is a mark: without a recorder it must survive, neither cleared to 0 nor added to.
    PlayerManager::getInstance()->setPerfectKillToAdd(4);
    // Called directly, this goes straight to what follows a won pad, without showing one or
    // waiting for it.
    scene->PadWinOver(nullptr);
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(PlayerManager::getInstance()->getPerfectKillToAdd(), 4);
}

// Unlike a normal stage, a tutorial stage with an area left does not reset its world. The second
// area comes as a second battle scene, and no result is handed over yet.
TEST_F(SceneTest, ATutorialStageOpensANewBattleSceneForItsNextArea) {
    runAdventure(1, 2, STAGE_TYPE_TUTORIAL);
    TestScene* scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    scene->PadWinOver(nullptr);
    EXPECT_EQ(battleScenes, 2);
    EXPECT_EQ(scene->world->resets, 0);
    EXPECT_TRUE(results.empty());
}

TEST_F(SceneTest, EachModeShowsItsOwnPadsAndHandsItsResultTypeOver) {
    struct Case {
        const char* mode;
        bool win;
        const char* pad;
        int result;   // -1 none
        int retries;  // new battle scenes after the pad
    };
    const Case cases[] = {
        {"challenge", true, "pad_success", 5, 0}, {"challenge", false, "pad_fail", -1, 1},
        {"duel", true, "pad_win", 1, 0},          {"duel", false, "pad_lose", -1, 0},
        {"rift", true, "pad_win", 3, 0},          {"rift", false, "pad_lose", -1, 0},
    };
    // A lost duel or rift ends in the fail guide, which is built from this layout.
    writeLayout("Layer_FailGuide_iphone5.uilx", R"({"root": {"class": "FailGuideLayer"}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.win ? " won" : " lost"));
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        const std::string mode = c.mode;
        ChallengeManager::getInstance()->setIsRuningChallenge(mode == "challenge");
        ChallengeManager::getInstance()->currentStageID = 1;
        DualManager::getInstance()->setRunningDual(mode == "duel");
        RiftManager::getInstance()->setIsRuningRift(mode == "rift");
        // Both records are cleared before the start, because startBattle itself makes one battle
        // scene. A lost challenge, which retries, must then reach 1 + 1 = 2.
        results.clear();
        battleScenes = 0;
        TestScene* scene = startBattle();
        ASSERT_TRUE(loadFully(scene));
        if (c.win)
            scene->playWin();
        else
            scene->playLose();
        EXPECT_EQ(padName(scene), c.pad);
        // The pad carries this tag after a win and not after a loss, so the tag alone tells the
        // two apart.
        EXPECT_EQ(scene->getChildByTag(GameScene::kWinPadTag) != nullptr, c.win);
        app.stepSeconds(2.1);
        if (c.result >= 0) {
            EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{c.result, true}}));
        } else {
            EXPECT_TRUE(results.empty());
        }
        EXPECT_EQ(battleScenes, 1 + c.retries);
        // A loss without a retry, which is the duel's and the rift's, must offer the fail guide at
        // the height of the pads.
        if (!c.win && c.retries == 0) {
            FailGuideLayer* guide = nullptr;
            for (engine::Node* child : scene->getChildren())
                if (auto* g = dynamic_cast<FailGuideLayer*>(child)) guide = g;
            ASSERT_NE(guide, nullptr);
            EXPECT_EQ(guide->getLocalZOrder(), GameScene::kPadZ);
            EXPECT_EQ(guide->getHint(), 0) << "a team without owned animals";
        }
    }
}

// The four modes leave in three ways: a rift goes to the hub with result type 3, a challenge
// starts the hub at home, and an adventure or a duel shows the lose pad.
TEST_F(SceneTest, RetiringLeavesARiftForTheHubRestartsTheHubFromAChallengeAndLosesOtherwise) {
    writeLayout("Layer_retireLayer_iphone5.uilx", R"({"root": {"class": "RetireLayer"}})");
    struct Case {
        const char* mode;
        const char* expected;
    };
    const Case cases[] = {
        {"rift", "hub rift"}, {"challenge", "hub home"}, {"adventure", "pad_lose"}, {"duel", "pad_lose"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        const std::string mode = c.mode;
        if (mode == "adventure") runAdventure(1, 1);
        ChallengeManager::getInstance()->setIsRuningChallenge(mode == "challenge");
        ChallengeManager::getInstance()->currentStageID = 1;
        DualManager::getInstance()->setRunningDual(mode == "duel");
        RiftManager::getInstance()->setIsRuningRift(mode == "rift");
        // Both values are set away from what retiring should leave behind, so that a change by the
        // scene can be seen.
        scenes->setNeedShowNotice(true);
        scenes->setM_ResultType(-1);
        // The hub of an earlier case would otherwise be taken for this one's outcome.
        hub = nullptr;
        TestScene* scene = startBattle();
        ASSERT_TRUE(loadFully(scene));
        scene->startRetireLayer();
        EXPECT_TRUE(scene->isGamePaused());
        if (mode == "adventure") {
            auto* dialog = dynamic_cast<RetireLayer*>(scene->getRetireLayer());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->getGameScene(), scene);
            EXPECT_EQ(dialog->getLocalZOrder(), GameScene::kRetireZ);
        }
        // Retires straight through the scene, without the dialog's confirm, so no list replies are
        // needed even for the adventure.
        scene->retireGame();
        EXPECT_EQ(scene->getRetireLayer(), nullptr);
        std::string outcome = padName(scene);
        // The result type is looked at first, so the hub's calls are read just for the other way
        // into the hub, where at(0) throws if none was made.
        if (hub) outcome = scenes->getM_ResultType() == 3 ? "hub rift" : "hub " + hub->calls.at(0);
        EXPECT_EQ(outcome, c.expected);
        if (mode == "challenge") {
            EXPECT_FALSE(scenes->getNeedShowNotice());
            EXPECT_FALSE(ChallengeManager::getInstance()->getIsRuningChallenge()) << "the record was reset";
        }
    }
}

// If the dialog cannot be built, the battle must not be paused, since there would be no button to
// resume it. No child may be left behind either.
TEST_F(SceneTest, ARetireDialogThatCannotBeReadLeavesTheFightRunning) {
    struct Case {
        const char* mode;
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"adventure", "Layer_retireLayer_iphone5.uilx", "{ not a layout"},
        {"duel", "Layer_DuelRetireLayer_iphone5.uilx", "{ not a layout"},
        {"challenge", "Layer_ChallengeRetireLayer_iphone5.uilx", "{ not a layout"},
        {"adventure, a root that cannot call back", "Layer_retireLayer_iphone5.uilx",
         R"({"root": {"class": "Layer"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        const std::string mode = c.mode;
        // A case's name may carry a remark after its mode, so the adventure is recognised by how
        // the name begins. Both adventure cases then run a level.
        if (mode.rfind("adventure", 0) == 0) runAdventure(1, 1);
        ChallengeManager::getInstance()->setIsRuningChallenge(mode == "challenge");
        ChallengeManager::getInstance()->currentStageID = 1;
        DualManager::getInstance()->setRunningDual(mode == "duel");
        writeLayout(c.file, c.text);
        TestScene* scene = startBattle();
        ASSERT_TRUE(loadFully(scene));
        // The fight starts some time after loading ends, and the ticks below can be compared just
        // once it runs.
        ASSERT_TRUE(stepUntilRunning(scene->world));
        const std::size_t children = scene->getChildrenCount();
        scene->startRetireLayer();
        EXPECT_FALSE(scene->isGamePaused());
        EXPECT_EQ(scene->getRetireLayer(), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), children);
        auto* fighter = static_cast<FixtureBrain*>(scene->world->getBrainList().at(0));
        // A fighter ticks once a frame, so five frames must add exactly five if nothing was
        // paused.
        const int ticks = fighter->ticks;
        app.step(5);
        EXPECT_EQ(fighter->ticks, ticks + 5);
        EXPECT_TRUE(scene->getHUDLayer()->isRunning());
        // The broken file is taken away again so that it does not reach the cases after this one.
        files().removeFile(dir() + c.file);
    }
}

// A pad that cannot be read must not hold up the battle: the step that follows the pad's end comes
// at once, and no pad is left in the scene.
TEST_F(SceneTest, ADecidedFightWhosePadCannotBeReadGoesOnAsThePadsEndWould) {
    struct Case {
        const char* mode;
        bool win;
        const char* file;
        const char* outcome;
    };
    const Case cases[] = {
        {"adventure", true, "Layer_pad_clear_iphone5.uilx", "result 0"},
        {"adventure, a further area", true, "Layer_pad_win_iphone5.uilx", "next area"},
        {"duel", true, "Layer_pad_win_iphone5.uilx", "result 1"},
        {"rift", true, "Layer_pad_win_iphone5.uilx", "result 3"},
        {"challenge", true, "Layer_pad_success_iphone5.uilx", "result 5"},
        {"challenge", false, "Layer_pad_fail_iphone5.uilx", "retry"},
        {"duel", false, "Layer_pad_lose_iphone5.uilx", "fail guide"},
        {"adventure", false, "Layer_pad_lose_iphone5.uilx", "fail guide"},
    };
    writeLayout("Layer_FailGuide_iphone5.uilx", R"({"root": {"class": "FailGuideLayer"}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.win ? " won" : " lost"));
        GameModeRecords::destroyForTest();
        afterAnAdventure();
        const std::string mode = c.mode;
        // The plain adventure has one area, so its win is the last. The other has two, so its
        // first win leaves an area to play and needs the win pad.
        if (mode.rfind("adventure", 0) == 0) runAdventure(mode == "adventure" ? 1 : 2, mode == "adventure" ? 1 : 2);
        ChallengeManager::getInstance()->setIsRuningChallenge(mode == "challenge");
        ChallengeManager::getInstance()->currentStageID = 1;
        DualManager::getInstance()->setRunningDual(mode == "duel");
        RiftManager::getInstance()->setIsRuningRift(mode == "rift");
        writeLayout(c.file, "{ not a layout");
        results.clear();
        battleScenes = 0;
        TestScene* scene = startBattle();
        const engine::RefPtr<TestScene> kept(scene);  // read after the switch replaced it
        ASSERT_TRUE(loadFully(scene));
        if (c.win)
            scene->playWin();
        else
            scene->playLose();
        EXPECT_EQ(padName(scene), "");
        // Two frames are enough because there is no pad to wait for; with a readable pad this
        // would take over two seconds.
        app.step(2);
        bool guide = false;
        for (engine::Node* child : scene->getChildren()) guide |= dynamic_cast<FailGuideLayer*>(child) != nullptr;
        // The checks below overwrite one another, so the last that holds names the outcome.
        // "stuck" remains when the fight led nowhere.
        std::string outcome = "stuck";
        if (!results.empty()) outcome = "result " + std::to_string(results.at(0).first);
        // The start counts as the first battle scene, so 2 means that one more was opened.
        if (battleScenes == 2) outcome = "retry";
        if (guide) outcome = "fail guide";
        // The next area shows in the same scene: its world was reset once and the loading screen
        // is up again.
        if (scene->world && scene->world->resets == 1 && loadingShown(scene)) outcome = "next area";
        EXPECT_EQ(outcome, c.outcome);
        files().removeFile(dir() + c.file);
    }
}

// Pauses are not counted: one resume undoes two of them, and the world, the display and the
// fighters all go on.
TEST_F(SceneTest, TwoPausesAndOneResumeLeaveTheBattleRunning) {
    runAdventure(1, 1);
    TestScene* scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    ASSERT_TRUE(stepUntilRunning(scene->world));
    scene->pauseGame();
    scene->pauseGame();
    EXPECT_FALSE(scene->world->isRunning());
    // The fighter's ticks are the measure here: they must stand still for five paused frames and
    // grow by five after the resume.
    const int ticks =
        scene->world->getBrainList().size() ? static_cast<FixtureBrain*>(scene->world->getBrainList().at(0))->ticks : 0;
    app.step(5);
    EXPECT_EQ(static_cast<FixtureBrain*>(scene->world->getBrainList().at(0))->ticks, ticks);
    scene->resumeGame();
    EXPECT_FALSE(scene->isGamePaused());
    EXPECT_TRUE(scene->world->isRunning());
    EXPECT_TRUE(scene->getHUDLayer()->isRunning());
    app.step(5);
    EXPECT_EQ(static_cast<FixtureBrain*>(scene->world->getBrainList().at(0))->ticks, ticks + 5);
    // Leaving through the dialog's way back must clear the pause as well.
    scene->startRetireLayer();
    scene->backFromRetire();
    EXPECT_FALSE(scene->isGamePaused());
}

// A logout in the middle of loading is kept until loading ends. Two requests are merged into one,
// so the host is called once and not again in the 40 frames after.
TEST_F(SceneTest, ALogoutDuringLoadingIsCarriedOutOnceWhenLoadingEnds) {
    // The host method has to be registered first, as the test counts its calls by name.
    host.registerStatic(host::kMainActivityClass, "loginOrvixgame", "()V");
    PlatformModule::install();  // the bridge hands the battle its logout
    ThirdPartySDKManager::getInstance()->resetState();
    runAdventure(1, 1);
    TestScene* scene = startBattle();
    ThirdPartySDKManager::getInstance()->logout();
    ThirdPartySDKManager::getInstance()->logout();
    EXPECT_EQ(host.callCount("loginOrvixgame"), 0u) << "postponed while loading";
    ASSERT_TRUE(loadFully(scene));
    EXPECT_EQ(host.callCount("loginOrvixgame"), 1u);
    app.step(40);
    EXPECT_EQ(host.callCount("loginOrvixgame"), 1u);
    EXPECT_FALSE(scene->checkLoadingState());
    // The handler is static and outlives the test, so it is taken out before the next one runs.
    BattleScene::setLogoutHandler({});
}

TEST_F(SceneTest, ALogoutDuringTheLoadingBetweenTwoAreasIsCarriedOutWhenThatLoadingEnds) {
    host.registerStatic(host::kMainActivityClass, "loginOrvixgame", "()V");
    PlatformModule::install();
    ThirdPartySDKManager::getInstance()->resetState();
    runAdventure(1, 2);
    TestScene* scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    // Winning the first of two areas brings the loading screen back in the same scene. A logout
    // must wait for this loading too, not just for the first.
    scene->playWin();
    app.stepSeconds(2.1);
    ASSERT_TRUE(loadingShown(scene)) << "the second area loads";
    ThirdPartySDKManager::getInstance()->logout();
    app.step(3);
    EXPECT_EQ(host.callCount("loginOrvixgame"), 0u) << "postponed while the second area loads";
    // Ends the second loading in place of the world's reset; the postponed logout is due by the
    // next frame.
    scene->loadingLayerEnd();
    app.step();
    ASSERT_FALSE(loadingShown(scene));
    EXPECT_EQ(host.callCount("loginOrvixgame"), 1u);
    app.step(40);
    EXPECT_EQ(host.callCount("loginOrvixgame"), 1u);
    BattleScene::setLogoutHandler({});
}

TEST_F(SceneTest, TheBackKeyAsksTheHostsExitQuestionOrLogsItsAbsence) {
    runAdventure(1, 1);
    TestScene* scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    // The back key passes the question and its two answers to the host in this order: text, yes,
    // no. The battle itself is not paused by it.
    app.pressKey(engine::KeyCode::KEY_BACK);
    ASSERT_EQ(host.callCount("deleteFrame"), 1u);
    LocalizationManager* texts = LocalizationManager::getInstance();
    EXPECT_EQ(host.callsTo("deleteFrame")[0].args,
              (host::HostArgs{host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_TEXT")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_YES")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_NO"))}));
    EXPECT_FALSE(scene->isGamePaused());

    // This second host has no methods registered and takes over until the end of the test. The key
    // press must then leave a log entry.
    host::SimulatedHost bare{[](std::function<void()>) {}};
    host::ScopedHost scoped{bare};
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_TRUE(app.log().contains("deleteFrame is null"));
}

TEST_F(SceneTest, ShuttingDownStopsTheLayersAndDropsTheBattleSheets) {
    runAdventure(1, 1);
    TestScene* scene = startBattle();
    // The bullet sheet is already there before loading has finished, which makes its absence after
    // the switch a real change.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Bullet_arrow.png"), nullptr);
    ASSERT_TRUE(loadFully(scene));
    // The checks that follow run without a frame in between, so the layers must stop and the
    // sheets be dropped during the switch itself.
    scenes->changeScene(engine::Scene::create());
    EXPECT_FALSE(scene->getGameLayer()->isRunning());
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Bullet_arrow.png"), nullptr);
    app.step();
}

TEST_F(SceneTest, AWorldThatCannotBeMadeLeavesForTheHub) {
    configure = nullptr;
    TestScene* scene = startBattle();
    scene->useModeWorld = true;  // no mode runs
    // The world is not due before the display and the background have loaded, so the way to the
    // hub takes a few frames; ten are allowed.
    for (int i = 0; i < 10 && !hub; ++i) app.step();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->calls, std::vector<std::string>({"home"}));
    EXPECT_TRUE(app.log().contains("no battle world"));
}

}  // namespace

namespace {

TEST_F(SceneTest, TheInstalledBattleModuleGivesTheSceneSwitchItsBattleScene) {
    // Installing replaces the battle scene factory that the fixture set. startBattle is not used
    // below, because it casts to TestScene and would return null for the module's scene.
    BattleModule::install();
    runAdventure(1, 1);
    scenes->changeBattleScene();
    app.step();
    auto* scene = dynamic_cast<GameScene*>(app.runningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(dynamic_cast<TestScene*>(scene), nullptr) << "the module's own scene";
    EXPECT_EQ(scenes->getNowScene(), scene);
    EXPECT_TRUE(loadFully(scene));
    EXPECT_NE(scene->getGameLayer(), nullptr);
}

}  // namespace
