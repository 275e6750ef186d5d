// The text dialogs: paging, their events, the skip with its confirmation and
// reply, the feature introductions' step report and the battle entry.

#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "GameModes/AdventureManager.h"
#include "Tutorial/TutorialDialog.h"
#include "Tutorial/TutorialDialogEnterAdv.h"
#include "TutorialFixture.h"
#include "engine/layout/TimelineManager.h"

namespace {

// Request ids as plain numbers, compared with the ids that sent() hands back. Replies are queued
// under their _MsgEnum names instead.
constexpr uint32_t kSkip = 2010;
constexpr uint32_t kFeatureStep = 2016;
constexpr uint32_t kEnterStage = 5002;

}  // namespace

// A test calls showDialog() to write a layout and a one-step table and open the page, then taps at
// the layout's button positions, reads the requests with sent() and queues an answer with reply().
// Nothing queued is handled until a later app.step(). sent() hands over the requests made since
// its last call, so a second call shows just what is new, and several tests call it merely to
// empty it.
class TutorialDialogTest : public TutorialFixture {
protected:
    // The text table and constants are written before checkLocal() is called. The battle factory
    // counts its calls and returns an empty scene, so a battle start can be seen without building
    // a real battle. The running flag is cleared because AdventureManager is a singleton and may
    // still hold the value an earlier test left.
    void SetUp() override {
        TutorialFixture::SetUp();
        VariantMap texts;
        for (const char* key : {"A", "B", "C", "D", "E", "F", "ANDROID", "BIG"}) {
            VariantMap byLanguage;
            // The text is the same in all six languages, so key "A" gives "text A" and the label
            // checks do not depend on the language in use.
            for (const char* language : {"zh-Hans", "en", "de", "fr", "zh-Hant", "th"})
                byLanguage[language] = std::string("text ") + key;
            texts[key] = byLanguage;
        }
        writeTable("LocalizationList.plist", Variant(texts));
        writeConstants({});
        LocalizationManager::getInstance()->checkLocal();
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battleScenes;
            return engine::Scene::create();
        });
        AdventureManager::getInstance()->setIsRunningAdventure(false);
    }
    void TearDown() override {
        // The factory's lambda holds this fixture's pointer, so it is taken out before the fixture
        // is destroyed.
        scenes->setBattleSceneFactory({});
        TutorialFixture::TearDown();
    }

    // A dialog layout of that class: labels 0-3 and 10-11, nodes 4-7, the
    // timelines "arrange_1" to "arrange_4", and the skip (400, 300), OK
    // (100, 40) and cancel (380, 40) buttons.
    void dialogLayout(const std::string& name, const std::string& rootClass) const {
        // The labels and nodes are appended with a trailing comma, so the menu, which has none,
        // must stay last or the JSON becomes invalid.
        std::string children;
        for (int tag : {0, 1, 2, 3, 10, 11})
            children += R"({ "class": "LocalizedBitmapFontLabel", "properties": { "tag": )" + std::to_string(tag) +
                        R"(, "text": "" } },)";
        // The skip test reads these by tag: 4 is hidden and 6 shown while confirming, and after a
        // cancel 5 is shown and 7 hidden.
        for (int tag : {4, 5, 6, 7})
            children += R"({ "class": "Node", "properties": { "tag": )" + std::to_string(tag) + R"( } },)";
        // The selector's target is "root", so a button calls the method of that name on the
        // layout's root class, the dialog under test. The tests tap these exact positions; moving
        // a button means changing the taps too.
        auto button = [](int tag, int x, int y, const char* selector) {
            return std::string(R"({ "class": "ImageMenuItem", "properties": { "tag": )") + std::to_string(tag) +
                   R"(, "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
                   R"(], "size": [60, 40], "selector": { "name": ")" + selector + R"(", "target": "root" } } })";
        };
        children += R"({ "class": "Menu", "properties": { "tag": 30 }, "children": [)" +
                    button(0, 400, 300, "skipPress") + "," + button(1, 100, 40, "okPress") + "," +
                    button(2, 380, 40, "cancelPress") + "] }";
        writeLayout(name + "_" + kUi + ".uilx",
                    R"({ "timelines": [ { "name": "arrange_1", "duration": 0 }, { "name": "arrange_2", "duration": 0 },
                        { "name": "arrange_3", "duration": 0 }, { "name": "arrange_4", "duration": 0 } ],
                        "root": { "class": ")" +
                        rootClass + R"(", "properties": { "size": [480, 320] }, "children": [)" + children + "] } }");
    }

    // Shows the record as page 0 of branch 0's step 0 ("Dialog" of that class).
    engine::Node* showDialog(VariantMap record, const std::string& rootClass = "TutorialDialog") {
        // Rewriting the layout on each call lets one test open several dialogs in turn, even of
        // different classes.
        dialogLayout("Dialog", rootClass);
        // The defaults go in only where the record has no such key, so a test can pass its own
        // NeedContinue. The record is a copy, and the caller's map stays as it was.
        if (!record.count("QelName")) record["QelName"] = "Dialog";
        if (!record.count("NeedContinue")) record["NeedContinue"] = false;
        // "Next" is page 1 of the same step. With NeedContinue false the dialog closes and leaves
        // nothing shown; with true the tutorial hands on to "Next".
        mainTable(VariantList{VariantList{VariantList{record, page("Next")}}});
        // Branch 0 is left at step 0, the step that holds the record. The steps must be loaded
        // before the manager is reset and started.
        loadSteps(finishedBut({{0, 0}}));
        tutorial->resetTutorialManager();
        tutorial->startTutorialPage();
        return shown();
    }
    std::string labelText(int tag) const {
        auto* label = dynamic_cast<LocalizedBitmapFontLabel*>(shown()->getChildByTag(tag));
        return label ? label->getString() : "<none>";
    }
    // The name of the last timeline run tells which line arrangement the dialog chose; without a
    // timeline manager it is "".
    std::string lastTimeline() const {
        engine::TimelineManager* timelines = engine::TimelineManager::fromNode(shown());
        return timelines ? timelines->getLastRunTimelineName() : "";
    }
    // The centre of the 480x320 layout, clear of all three buttons, so the tap counts as one on
    // the text.
    void tapText() { app.tap({240, 160}); }

    // Queues a reply to that id as if the server had answered.
    void reply(_MsgEnum id, const std::string& body) {
        message answer;
        answer.client_encode(body, id);
        // Incremented before use, so a test's first reply carries 1 and no two replies share a
        // number. GoogleTest builds a new fixture per test, which starts the count again.
        answer.set_seqno(++_seqno);
        zq_sockets::singleton().add_msg_of_receive(answer, MSG_RESULT_RECEIVED);
    }
    std::vector<uint32_t> sentIds() {
        std::vector<uint32_t> ids;
        for (const auto& [id, body] : sent()) ids.push_back(id);
        return ids;
    }
    int _seqno = 0;

    int battleScenes = 0;
};

TEST_F(TutorialDialogTest, TapsTurnTheTextPagesEachLaidOutByItsLineCountAndTheLastTapCloses) {
    // DialogText is a list of pages, each a list of lines. Pages of one, two and three lines must
    // run arrange_1, arrange_2 and arrange_3. DialogBigText is matched by page: its entry 0 is
    // empty and its entry 1 fills label 10 on the second page.
    ASSERT_NE(
        showDialog({{"DialogText", VariantList{VariantList{"A"}, VariantList{"B", "C"}, VariantList{"D", "E", "F"}}},
                    {"DialogBigText", VariantList{VariantList{}, VariantList{"BIG"}}}}),
        nullptr);
    EXPECT_EQ(lastTimeline(), "arrange_1");
    EXPECT_EQ(labelText(0), "text A");
    tapText();
    EXPECT_EQ(lastTimeline(), "arrange_2");
    EXPECT_EQ(labelText(0), "text B");
    EXPECT_EQ(labelText(1), "text C");
    EXPECT_EQ(labelText(10), "text BIG");
    tapText();
    EXPECT_EQ(lastTimeline(), "arrange_3");
    EXPECT_EQ(labelText(2), "text F");
    ASSERT_NE(shown(), nullptr);
    tapText();
    app.step();
    EXPECT_EQ(shown(), nullptr) << "the third tap closes";
}

TEST_F(TutorialDialogTest, TheAndroidTextsReplaceTheOthers) {
    // Both lists hold one page. If the Android list were added to the other instead of replacing
    // it, the single tap would turn a page and the dialog would stay up.
    ASSERT_NE(showDialog({{"DialogText", VariantList{VariantList{"A"}}},
                          {"DialogTextAndroid", VariantList{VariantList{"ANDROID"}}}}),
              nullptr);
    EXPECT_EQ(labelText(0), "text ANDROID");
    tapText();
    app.step();
    EXPECT_EQ(shown(), nullptr) << "one Android page, not the other list";
}

TEST_F(TutorialDialogTest, AStartEventOfZeroStartsTheBattleWhileAnEndEventOfZeroPlaysNothing) {
    ASSERT_NE(showDialog({{"DialogText", VariantList{VariantList{"A"}}}, {"DialogStart", 0}}), nullptr);
    app.step();
    EXPECT_EQ(battleScenes, 1);
    EXPECT_TRUE(AdventureManager::getInstance()->getIsRunningAdventure());

    // The first half replaced the running scene and set the running flag. Both are put back so the
    // second half starts fresh, while battleScenes stays at 1 and must not grow.
    scene = app.runScene(engine::Scene::create());
    scenes->setNowScene(scene);
    AdventureManager::getInstance()->setIsRunningAdventure(false);
    ASSERT_NE(showDialog({{"DialogText", VariantList{VariantList{"A"}}}, {"DialogEnd", 0}}), nullptr);
    tapText();
    app.step();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(battleScenes, 1);
    EXPECT_FALSE(AdventureManager::getInstance()->getIsRunningAdventure());
}

TEST_F(TutorialDialogTest, TheSkipIsConfirmedBeforeItsRequestAndTapsAreIgnoredWhileConfirmingAndWaiting) {
    // Two pages are needed here: on a one-page dialog a stray tap would close it rather than show
    // up as a change of getCurrentPage().
    auto* dialog =
        dynamic_cast<TutorialDialog*>(showDialog({{"DialogText", VariantList{VariantList{"A"}, VariantList{"B"}}}}));
    ASSERT_NE(dialog, nullptr);
    app.tap({400, 300});
    EXPECT_TRUE(dialog->isConfirming());
    EXPECT_FALSE(dialog->getChildByTag(4)->isVisible());
    EXPECT_TRUE(dialog->getChildByTag(6)->isVisible());
    tapText();
    EXPECT_EQ(dialog->getCurrentPage(), 0u) << "no page turn while confirming";
    app.tap({380, 40});
    EXPECT_FALSE(dialog->isConfirming());
    EXPECT_TRUE(dialog->getChildByTag(5)->isVisible());
    EXPECT_FALSE(dialog->getChildByTag(7)->isVisible());
    EXPECT_TRUE(sentIds().empty()) << "cancel sends nothing";

    app.tap({400, 300});
    app.tap({100, 40});
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{kSkip});
    EXPECT_TRUE(dialog->isWaiting());
    // Cancel, OK and the text are all tapped while the reply is outstanding: cancel must not end
    // the wait, OK must not send a second request, and the text must not turn the page.
    app.tap({380, 40});
    app.tap({100, 40});
    tapText();
    app.step(3);
    EXPECT_TRUE(sentIds().empty()) << "nothing more while waiting";
    EXPECT_EQ(dialog->getCurrentPage(), 0u);
    EXPECT_EQ(shown(), dialog);
}

TEST_F(TutorialDialogTest, TheSkipReplyWritesEveryBranchStepItHoldsAndTurnsTheTutorialOffWithoutABranchChoice) {
    tutorial->setIsTutorialRunning(true);
    ASSERT_NE(showDialog({{"DialogText", VariantList{VariantList{"A"}}}}), nullptr);
    const int branchBefore = tutorial->getCurrentBranch();
    app.tap({400, 300});
    app.tap({100, 40});
    // Drops the skip request, so the last check sees just what was sent after the reply.
    sent();
    // Fourteen entries for twelve branches, one of them no number.
    reply(MSG_SKIP_TUTORIAL, R"({"tutoriallist":[12,5,3,"x",2,2,2,2,2,2,2,2,9,9]})");
    app.step(2);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(tutorial->getIsTutorialRunning());
    EXPECT_EQ(tutorial->getCurrentBranch(), branchBefore) << "no branch choice";
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getPlayerTutorialStep(0), 12);
    // Entries go to branches by position. The "x" at index 3 does not shift the later ones: index
    // 11 holds 2 and so does branch 11. The two 9s, at indexes 12 and 13, lie past the last
    // branch.
    EXPECT_EQ(player->getPlayerTutorialStep(1), 5);
    EXPECT_EQ(player->getPlayerTutorialStep(2), 3);
    EXPECT_EQ(player->getPlayerTutorialStep(3), 2) << "the non-numeric entry is passed over";
    EXPECT_EQ(player->getPlayerTutorialStep(11), 2);
    app.step(3);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TutorialDialogTest, ASkipErrorGoesToTheFatalPathAndTheDialogKeepsWaiting) {
    auto* dialog = dynamic_cast<TutorialDialog*>(showDialog({{"DialogText", VariantList{VariantList{"A"}}}}));
    ASSERT_NE(dialog, nullptr);
    // Set right before the skip, so that finding it still true afterwards shows the error reply
    // did not turn the tutorial off.
    tutorial->setIsTutorialRunning(true);
    app.tap({400, 300});
    app.tap({100, 40});
    reply(MSG_SKIP_TUTORIAL, R"({"errno":7})");
    app.step(2);
    EXPECT_TRUE(app.log().contains("Fatal type:0 errNumber:7"));
    EXPECT_EQ(shown(), dialog) << "still up";
    EXPECT_TRUE(dialog->isWaiting());
    EXPECT_TRUE(tutorial->getIsTutorialRunning());
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(0), 0);
}

TEST_F(TutorialDialogTest, AnAutoDialogPlaysItsEventsAndHandsOnWithinOneFrame) {
    pageLayout("Next");
    ASSERT_NE(showDialog({{"NeedContinue", true}, {"DialogEnd", 11}}, "TutorialDialogAuto"), nullptr);
    int hubs = 0;
    // Set after the dialog is shown and before the first frame, so the count proves that the end
    // event runs during that frame and not while the page opens.
    scenes->setHubSceneFactory([&hubs]() -> HubScene* {
        ++hubs;
        return nullptr;
    });
    app.step();
    EXPECT_EQ(hubs, 1) << "the end event ran";
    EXPECT_NE(dynamic_cast<TestGuide*>(shown()), nullptr) << "the next page is up";
    // The lambda refers to the local counter, so it must be removed before the test returns. The
    // EXPECT checks above do not return early, so a failure there still reaches this line.
    scenes->setHubSceneFactory({});
}

TEST_F(TutorialDialogTest, AFeatureDialogTappedTwiceOnItsLastPageReportsOnceAndWritesItsStep) {
    struct Case {
        const char* cls;
        int type;
        // Each feature keeps its step in a getter of its own; the member pointer lets one loop
        // check all five.
        int (PlayerManager::*step)() const;
    };
    const Case cases[] = {
        {"TutorialDialogDuel", 0, &PlayerManager::getDuelTutorialStep},
        {"TutorialDailogRift", 1, &PlayerManager::getRiftTutorialStep},
        {"TutorialDialogMaterial", 2, &PlayerManager::getMaterialTutorialStep},
        {"TutorialDialogElite", 3, &PlayerManager::getEliteTutorialStep},
        {"TutorialDialogBlackMarket", 4, &PlayerManager::getBlackMarketTutorialStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        ASSERT_NE(showDialog({{"DialogText", VariantList{VariantList{"A"}}}, {"NeedAddStep", true}, {"DialogEnd", 11}},
                             c.cls),
                  nullptr);
        const unsigned index = tutorial->getPageIndex();
        // The first tap, on the only page, sends the report; the second falls while the reply is
        // outstanding and must add nothing.
        tapText();
        tapText();
        auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].first, kFeatureStep);
        EXPECT_EQ(requests[0].second, (VariantMap{{"tutorialsteptype", c.type}}));
        ASSERT_NE(shown(), nullptr) << "up until the reply";
        reply(MSG_TUTORIAL_STEP, R"({"tutorialstep":3})");
        app.step(8);
        EXPECT_EQ(shown(), nullptr);
        EXPECT_EQ((PlayerManager::getInstance()->*c.step)(), 3);
        // The record asks for a step and an end event, yet this reply writes the feature's own
        // step alone: branch 0 stays at 0, the page index does not move and the scene is
        // unchanged.
        EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(0), 0) << "no branch step";
        EXPECT_EQ(tutorial->getPageIndex(), index);
        EXPECT_EQ(app.runningScene(), scene) << "no end event";
    }
}

TEST_F(TutorialDialogTest, TheBattleEntryPreparesTheTutorialLevelAndAnErrorStartsNoBattle) {
    // Opening the page sends the request without a tap. Level 7 becomes both the adventure's level
    // and the request's stageid. In a plain dialog DialogStart 0 starts the battle at once; here
    // it is held back until a good reply.
    ASSERT_NE(showDialog({{"TutorialLevelID", 7}, {"DialogStart", 0}}, "TutorialDialogEnterAdv"), nullptr);
    PlayerManager::getInstance()->setPlayerEnergy(30);
    EXPECT_EQ(battleScenes, 0) << "the start event waits for the reply";
    AdventureManager* adventure = AdventureManager::getInstance();
    EXPECT_EQ(adventure->getAdvLevelID(), 7);
    EXPECT_EQ(adventure->getAdvStageType(), STAGE_TYPE_TUTORIAL);
    EXPECT_EQ(adventure->getAdvGroupID(), AdventureManager::kTutorialGroupID);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, kEnterStage);
    EXPECT_EQ(requests[0].second, (VariantMap{{"stageid", 7}, {"partner", -1}, {"teamid", -1}, {"type", 4}}));
    tapText();
    EXPECT_NE(shown(), nullptr) << "taps do nothing";

    reply(MSG_ENTER_STAGE, R"({"errno":3})");
    app.step(3);
    EXPECT_TRUE(app.log().contains("Fatal type:0 errNumber:3"));
    EXPECT_EQ(battleScenes, 0);
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerEnergy(), 30);
}

// Run under the sanitizer build: the page removes itself before its start
// event changes the scene.
TEST_F(TutorialDialogTest, TheBattleEntrysReplyStoresTheLootAndEnergyClosesThePageAndStartsTheBattle) {
    // The battle scene takes the place of this one, and the director then lets go of it. The
    // reference keeps it alive so that its children can still be read at the end.
    engine::RefPtr<engine::Scene> under(scene);  // the battle replaces it
    ASSERT_NE(showDialog({{"TutorialLevelID", 0}, {"DialogStart", 0}, {"DialogEnd", 17}, {"NeedAddStep", true}},
                         "TutorialDialogEnterAdv"),
              nullptr);
    PlayerManager::getInstance()->setPlayerEnergy(30);
    PlayerManager::getInstance()->setPlayerEnergyTime(99);
    sent();
    // The reply has an energy but no energy time, so energy goes from 30 to 25 while the time
    // stays at the 99 set above.
    reply(MSG_ENTER_STAGE, R"({"normallist":[[2,2]],"bounslist":[],"energy":25})");
    app.step(3);
    EXPECT_EQ(battleScenes, 1);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(0), 1) << "the page's step is done";
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerEnergy(), 25);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerEnergyTime(), 99) << "no energy time: kept";
    EXPECT_EQ(scene->getChildByTag(TutorialManager::kPageTag), nullptr);
    EXPECT_TRUE(AdventureManager::getInstance()->getIsRunningAdventure());
}
