/*
 * Loads a battle scene in a chosen mode and checks what its display builds and how it reacts to
 * calls from the battle. The mode records and any changed table are set before the scene starts,
 * because the display picks its parts while it loads. Time moves when a test steps the app, so a
 * check right after a call sees the first state and a check some seconds later sees the finished
 * one. Movement is read from the last timeline run, from tagged actions or from positions given in
 * the UI table.
 */
#include "Battle/Scene/ChallengePad.h"
#include "Battle/Scene/RageEffect.h"
#include "Battle/Scene/RetireLayer.h"
#include "HudFixture.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

// What one app step leaves behind; hudStep is -1 as long as the scene has no display.
struct Frame {
    int hudStep;
    int screenState;
    int sceneStep;
};

TEST_F(HudTest, TheDisplayLoadsInFiveFramesMovingTheLoadingScreenToStatesZeroOneAndThree) {
    runMode(Mode::Adventure);
    scene = startBattle();
    ASSERT_NE(scene, nullptr);
    std::vector<Frame> frames;
    // Seven steps cover the frame that makes the display, its five loading steps, and one more
    // frame to show that the count stays at 5.
    for (int i = 0; i < 7; ++i) {
        app.step();
        // Fetched again in each round, since the scene has no display before its first frame.
        HUDLayer* hud = scene->getHUDLayer();
        frames.push_back({hud ? hud->getLoadingStep() : -1, scene->getLoadingLayerBattle()->getLoadingState(),
                          scene->getLoadingStep()});
    }
    // The scene makes the display in its first frame; the display's steps
    // follow one a frame and the fifth hands over to the scene.
    std::vector<int> steps, states;
    for (const Frame& f : frames) {
        steps.push_back(f.hudStep);
        states.push_back(f.screenState);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 5}));
    // Takes entries 1 to 5, the display's own steps: the screen stays in state 0 for three of
    // them, goes to 1 with step 4 and to 3 with step 5. Entry 6 is left out, as the scene's next
    // stage has begun by then.
    EXPECT_EQ(std::vector<int>(states.begin() + 1, states.begin() + 6), (std::vector<int>{0, 0, 0, 1, 3}));
    EXPECT_EQ(frames[4].sceneStep, 0);
    EXPECT_EQ(frames[5].sceneStep, 1) << "the display's last step ends the scene's first stage";
    // The step callback has to be gone after step 5, or it would go on being called.
    EXPECT_FALSE(scene->getHUDLayer()->isScheduled("hudLoading"));
}

TEST_F(HudTest, LoadingPlacesTheGaugesAndHidesTheCutInTheTurnTextAndTheCounters) {
    HUDLayer* hud = loadedHud();
    ASSERT_NE(hud, nullptr);
    const engine::VariantMap& table = hud->getUITable();
    const engine::VariantMap& normal = engine::lookup(table, "NormalActionBar").asMap();
    ASSERT_NE(hud->getActionBar(false), nullptr);
    ASSERT_NE(hud->getActionBar(true), nullptr);
    // Compared with the table entry instead of a fixed number, so the gauge can be moved in the
    // table without a change here.
    EXPECT_FLOAT_EQ(hud->getActionBar(false)->getPositionX(), engine::lookup(normal, "FinalX").asFloat());
    EXPECT_EQ(hud->getActionBar(false)->getBarLevel(), 1);
    ASSERT_NE(hud->getRageEffect(), nullptr);
    EXPECT_FALSE(hud->getRageEffect()->isVisible());
    EXPECT_FALSE(hud->getRageBurst()->isVisible());
    EXPECT_FALSE(hud->isRagePlaying());
    ASSERT_NE(hud->getTurnText(), nullptr);
    EXPECT_FALSE(hud->getTurnText()->isVisible());
    EXPECT_FLOAT_EQ(hud->getTurnText()->getScaleX(), HUDLayer::kTurnTextScale);
    // The counters are hidden by opacity 0, not by visibility as the turn text is, so showLoot has
    // to raise the opacity to bring them in.
    for (LootItemIndicator* counter : {hud->getChestIndicator(), hud->getGoldIndicator()}) {
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->getOpacity(), 0);
    }
    EXPECT_EQ(hud->getMenu()->getLocalZOrder(), HUDLayer::kMenuZ);
}

TEST_F(HudTest, EachModeGetsItsRetireButtonRaceDisplayAreaStepAndPad) {
    // The tutorial row is an adventure and the data-test row is a duel. Compared with the plain
    // rows of the same modes, both lose the retire button and keep the rest.
    struct Case {
        const char* name;
        Mode mode;
        bool tutorial;
        bool dataTest;
        bool retire;
        bool race;
        bool areaStep;
        bool pad;
    };
    const Case cases[] = {
        {"adventure", Mode::Adventure, false, false, true, true, true, false},
        {"duel", Mode::Duel, false, false, true, false, false, false},
        {"rift", Mode::Rift, false, false, false, true, false, false},
        {"challenge", Mode::Challenge, false, false, true, true, false, true},
        {"tutorial", Mode::Adventure, true, false, false, true, true, false},
        {"data test", Mode::Duel, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial.setRunning(c.tutorial);
        runMode(c.mode, 3);
        // Set after runMode, which destroys the mode records first and would take the flag with
        // them.
        DualManager::getInstance()->setDataTestEnable(c.dataTest);
        scene = startBattle();
        ASSERT_TRUE(loadFully(scene));
        HUDLayer* hud = scene->getHUDLayer();
        EXPECT_EQ(hud->getRetireButton() != nullptr, c.retire);
        // The retire button is the menu's one item, so the count is 1 with it and 0 without.
        EXPECT_EQ(hud->getMenu()->getChildrenCount(), c.retire ? 1u : 0u);
        EXPECT_EQ(hud->getRaceDisplay() != nullptr, c.race);
        // The area step is found by its tag and its text by a second tag inside it; a run through
        // three areas starts as 1/3.
        engine::Node* claw = hud->getChildByTag(HUDLayer::kClawTag);
        EXPECT_EQ(claw != nullptr, c.areaStep);
        if (claw) EXPECT_EQ(textOf(claw->getChildByTag(HUDLayer::kClawLabelTag)), "1/3");
        EXPECT_EQ(hud->getChallengePad() != nullptr, c.pad);
        // EXPECT does not stop the test, so the pad is checked for null before its order is read.
        if (hud->getChallengePad()) EXPECT_EQ(hud->getChallengePad()->getLocalZOrder(), HUDLayer::kChallengePadZ);
    }
    tutorial.setRunning(false);
}

TEST_F(HudTest, TheRaceDisplayAndTheRetireButtonSlideToTheirFinalPlaces) {
    HUDLayer* hud = loadedHud();
    // One second outlasts both slides; checked earlier, the parts could still be on their way.
    app.stepSeconds(1.0);
    const engine::VariantMap& race = engine::lookup(hud->getUITable(), "RaceDict").asMap();
    const engine::VariantMap& retire = engine::lookup(hud->getUITable(), "RetireButton").asMap();
    EXPECT_FLOAT_EQ(hud->getRaceDisplay()->getPositionY(), engine::lookup(race, "FinalY").asFloat());
    EXPECT_FLOAT_EQ(hud->getRetireButton()->getPositionX(), engine::lookup(retire, "FinalX").asFloat());
}

// States 1, 3 and 4 bring the player's banner in, 2 the enemy's, and 0 sends away the one last
// shown. The turn text gets no exit at 0: it keeps its last timeline and hides when that ends.
TEST_F(HudTest, TheTurnBannerEntersForEachSideAndLeavesByTheLastSideShown) {
    HUDLayer* hud = loadedHud();
    engine::Node* board = hud->getTurnBoard();
    engine::Node* text = hud->getTurnText();
    struct Step {
        int state;
        const char* board;
        const char* text;
        bool textShown;
    };
    const Step steps[] = {
        {1, "play_player_enter", "play_player_turn", true}, {3, "play_player_enter", "play_player_turn", true},
        {4, "play_player_enter", "play_player_turn", true}, {0, "play_player_exit", "play_player_turn", true},
        {2, "play_enemy_enter", "play_enemy_turn", true},   {0, "play_enemy_exit", "play_enemy_turn", true},
    };
    // The rows share one display and their order matters: state 0 after 4 plays the player's exit,
    // and after 2 the enemy's.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.state);
        hud->updateTurnName(s.state);
        EXPECT_EQ(lastRun(board), s.board);
        EXPECT_EQ(lastRun(text), s.text);
        EXPECT_EQ(text->isVisible(), s.textShown);
    }
    app.stepSeconds(1.5);
    EXPECT_FALSE(text->isVisible()) << "the turn text's timeline ends in turnTextOver";
}

// Follows the counters through coming in, staying, fading and coming in again, telling the first
// two phases apart by the tag of the running action. The gold counter is followed through its
// label's opacity, which has to change along with the icon's.
TEST_F(HudTest, ShowLootBringsTheCountersInKeepsThemForFiveSecondsAndBringsThemBackAfterTheyFaded) {
    HUDLayer* hud = loadedHud();
    LootItemIndicator* chest = hud->getChestIndicator();
    LootItemIndicator* gold = hud->getGoldIndicator();
    const engine::VariantMap& chestDesc = engine::lookup(hud->getUITable(), "ChestLootDesc").asMap();
    const engine::Vec2 start(engine::lookup(chestDesc, "StartX").asFloat(),
                             engine::lookup(chestDesc, "StartY").asFloat());
    const engine::Vec2 end(engine::lookup(chestDesc, "EndX").asFloat(), engine::lookup(chestDesc, "EndY").asFloat());

    hud->showLoot();
    EXPECT_EQ(chest->getOpacity(), 255);
    EXPECT_EQ(gold->getLabel()->getOpacity(), 255);
    ASSERT_NE(chest->getActionByTag(HUDLayer::kLootEnterAction), nullptr);
    // A quarter of a second lands in the middle of the entry, where a restart would throw the
    // counter back to its start place.
    app.stepSeconds(0.25);
    const float halfway = chest->getPositionX();
    hud->showLoot();
    EXPECT_FLOAT_EQ(chest->getPositionX(), halfway) << "coming in: nothing restarts";

    // 0.55 seconds after the first call the entry is over and the stay has taken its place.
    app.stepSeconds(0.3);
    EXPECT_EQ(chest->getPosition(), end);
    ASSERT_NE(chest->getActionByTag(HUDLayer::kLootStayAction), nullptr);
    // Four seconds, a second call, four more: that is longer than one stay of five seconds, so the
    // counter is still there because the call began a new stay.
    app.stepSeconds(4.0);
    hud->showLoot();
    app.stepSeconds(4.0);
    EXPECT_EQ(chest->getOpacity(), 255) << "staying: the five seconds start again";
    EXPECT_EQ(chest->getPosition(), end);

    // Six seconds after the second call both the stay and the fade are over.
    app.stepSeconds(2.0);
    EXPECT_EQ(chest->getOpacity(), 0);
    EXPECT_EQ(chest->getPosition(), start) << "faded and back at the start";
    EXPECT_EQ(gold->getLabel()->getOpacity(), 0);
    hud->showLoot();
    EXPECT_EQ(chest->getPosition(), start);
    EXPECT_NE(chest->getActionByTag(HUDLayer::kLootEnterAction), nullptr) << "faded: they come in again";
    EXPECT_EQ(gold->getLabel()->getOpacity(), 255);
}

TEST_F(HudTest, TheCountersShowTheRunningRecordsLootAndZeroInARift) {
    struct Case {
        const char* name;
        Mode mode;
        const char* chest;
        const char* gold;
    };
    const Case cases[] = {
        {"challenge", Mode::Challenge, "1", "20"},
        {"adventure", Mode::Adventure, "0", "0"},
        {"rift", Mode::Rift, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same loot goes into the challenge record in each round, so the adventure and rift
        // rows also prove that a record that is not running is not shown.
        runMode(c.mode);
        // A gold chest and small gold picked up in the challenge record.
        ChallengeManager::getInstance()->addLootItem(0);
        ChallengeManager::getInstance()->addLootItem(3);
        // Started after the loot is in the record, so the texts must come from loading, with no
        // pickup to refresh them.
        scene = startBattle();
        ASSERT_TRUE(loadFully(scene));
        HUDLayer* hud = scene->getHUDLayer();
        EXPECT_EQ(textOf(hud->getChestIndicator()->getLabel()), c.chest);
        EXPECT_EQ(textOf(hud->getGoldIndicator()->getLabel()), c.gold);
        EXPECT_EQ(lastRun(hud->getGoldIndicator()), "play_gather");
    }
}

TEST_F(HudTest, ARetirePressOpensTheDialogOnlyWhenNothingElseHoldsTheBattle) {
    // A layout with nothing but its root is enough for the dialog to be built when a press is
    // accepted.
    writeLayout("Layer_retireLayer_iphone5.uilx", R"({"root": {"class": "RetireLayer"}})");
    runMode(Mode::Adventure);
    scene = startBattle();
    // Three frames bring the display to step 2 of its five, so it exists but the battle is still
    // loading.
    for (int i = 0; i < 3; ++i) app.step();
    HUDLayer* hud = scene->getHUDLayer();
    clearSounds();
    hud->retireGame();
    EXPECT_EQ(scene->getRetireLayer(), nullptr) << "during loading";
    ASSERT_TRUE(loadFully(scene));

    hud->normalRageStart(0, 0, engine::Vec2(100, 100));
    // Drops the sound the cut-in makes when it starts, so that the empty list below speaks for the
    // press alone.
    clearSounds();
    hud->retireGame();
    EXPECT_EQ(scene->getRetireLayer(), nullptr) << "during the cut-in";
    EXPECT_TRUE(sounds().empty());
    app.stepSeconds(1.5);
    ASSERT_FALSE(hud->isRagePlaying());

    hud->retireGame();
    EXPECT_NE(scene->getRetireLayer(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_confirm.mp3"});
    // Closes the dialog again, so that the last press is refused for the decision and not for an
    // open dialog.
    scene->backFromRetire();

    scene->world->playAllDead(true);
    // The decision may take some frames to come; the limit of 30 ends the wait if it does not, and
    // the ASSERT below then fails.
    for (int i = 0; i < 30 && !scene->isWinLose(); ++i) app.step();
    ASSERT_TRUE(scene->isWinLose());
    clearSounds();
    hud->retireGame();
    EXPECT_EQ(scene->getRetireLayer(), nullptr) << "after the decision";
    EXPECT_TRUE(sounds().empty());
}

// The cut-in stops the world layer but not the display, because the cut-in's own timeline runs
// there and must end to set the world going again.
TEST_F(HudTest, TheRageCutInPausesTheWorldUntilItsTimelineEndsAndTellsTheTutorial) {
    tutorial.setRunning(true);
    HUDLayer* hud = loadedHud();
    tutorial.expect({TutorialTriggerId::kRageEffectOver});
    clearSounds();
    hud->normalRageStart(2, 4, engine::Vec2(140, 120));
    EXPECT_TRUE(hud->isRagePlaying());
    EXPECT_TRUE(tutorial.checks().empty()) << "not before the cut-in ends";
    EXPECT_FALSE(scene->getGameLayer()->isRunning()) << "the world's exit hook ran";
    EXPECT_TRUE(hud->isRunning());
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_hud_rageactive.mp3"});
    EXPECT_EQ(lastRun(hud->getRageEffect()), "play_effect");
    EXPECT_EQ(hud->getRageBurst()->getPosition(), engine::Vec2(140, 120));
    ASSERT_NE(hud->getRageEffect()->getBust(), nullptr);
    // Frames come from one shared cache, so comparing the pointers is enough to tell that this
    // picture was chosen.
    EXPECT_EQ(hud->getRageEffect()->getBust()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("AnimalBust_02_C.png"));

    app.stepSeconds(1.5);
    EXPECT_FALSE(hud->isRagePlaying());
    EXPECT_FALSE(hud->getRageBurst()->isVisible());
    EXPECT_TRUE(scene->getGameLayer()->isRunning());
    EXPECT_TRUE(tutorial.allCame()) << "(5, 0) once the cut-in has ended";
    tutorial.setRunning(false);
}

TEST_F(HudTest, AUITableWithoutTheChallengePadGroupGivesNoPadInAChallenge) {
    runMode(Mode::Challenge);
    // A copy, so the erase does not touch the manager's own table; the change counts once it is
    // written and read again.
    engine::VariantMap table = DataManager::getInstance()->getDictionaryByFileName("UI_iphone5.plist");
    // Without this check the erase could remove nothing, and the test would say nothing about a
    // missing group.
    ASSERT_TRUE(table.count("ChallengePad"));
    table.erase("ChallengePad");
    writeTable("UI_iphone5.plist", engine::Variant(table));
    // Makes the manager read the files again; a table it already holds would still have the group.
    DataManager::getInstance()->resetDefaultConfigFiles();
    scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    EXPECT_EQ(scene->getHUDLayer()->getChallengePad(), nullptr);
    EXPECT_NE(scene->getHUDLayer()->getRetireButton(), nullptr);
}

TEST_F(HudTest, TheGaugesFollowTheWorldAndTheSpentPointsFloatAwayFromTheGaugeEnd) {
    HUDLayer* hud = loadedHud();
    ActionBarSprite* normal = hud->getActionBar(false);
    hud->updateActionBar(0.5f, false);
    hud->updateActionPoint(37, false);
    EXPECT_FLOAT_EQ(normal->getBarRate(), 0.5f);
    EXPECT_EQ(textOf(normal->getNumberLabel()), "37");
    // 0.0f / 0.0f is NaN, which compares false with any number, so limiting it with less-than and
    // greater-than tests alone could let it through.
    hud->updateActionBar(0.0f / 0.0f, true);
    EXPECT_FLOAT_EQ(hud->getActionBar(true)->getBarRate(), 0.0f) << "a fill that is not a number shows 0";

    // Count and snapshot are taken before the first label; they serve the paralyze effect too,
    // because the label is gone by then and the children are the same again.
    const std::size_t children = hud->getChildrenCount();
    const std::vector<engine::Node*> before = childrenOf(hud);
    hud->showAPLabel(12, false);
    ASSERT_EQ(hud->getChildrenCount(), children + 1);
    engine::Node* label = addedChild(hud, before);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(textOf(label), "12");
    EXPECT_EQ(label->getPosition(), normal->getCurrentBarEndPoint() + engine::Vec2(0.0f, -14.0f));
    app.stepSeconds(1.0);
    EXPECT_EQ(hud->getChildrenCount(), children) << "removed when its fade ends";
    hud->showParalyzeEffect(true);
    ASSERT_EQ(hud->getChildrenCount(), children + 1);
    EXPECT_LT(addedChild(hud, before)->getScaleX(), 0.0f) << "mirrored for the mirror side";
    app.stepSeconds(0.5);
    EXPECT_EQ(hud->getChildrenCount(), children);
}

}  // namespace
