// The hub's page and dialog stack, its store overlay, its start-of-hub page
// and the back key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/DataManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/AlertDialogNet.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LocalizationManager.h"
#include "GameModes/AdventureManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialModule.h"
#include "UIScene/BattleGroup/BattleBaseLayer.h"
#include "UIScene/HubBackKeyDialog.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/HubStoreOverlay.h"
#include "UIScene/UIScene.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

namespace {

// The calls the hub makes on the test classes, in order. Global because loaders create most of
// them; SetUp clears it, and a test with several cases clears it again for each.
std::vector<std::string> g_calls;
// "<page name> deaf" or "<page name> listening": whether the hub's back key
// was listening when the page was set up.
std::vector<std::string> g_setups;

// A page that records its back handlers; the one named by closesOn removes it.
class TestPage : public UILayer {
public:
    static TestPage* create() { return engine::createAndInit<TestPage>(); }
    void closePress(engine::Ref*) override { handle("close"); }
    void backButtonPressed(engine::Ref*) override { handle("back button"); }
    void backPress(engine::Ref*) override { handle("back"); }
    // Asks the hub for its key listener at the moment of set-up, which is how a test learns
    // whether a page was built before or after the back key began to work. A scene that is not a
    // UIScene counts as deaf.
    void setupWithScene(HubScene* scene) override {
        UILayer::setupWithScene(scene);
        auto* hub = dynamic_cast<UIScene*>(scene);
        g_setups.push_back(getName() + (hub && hub->getKeyboardListener() ? " listening" : " deaf"));
    }
    // The name of the handler that closes the page: "close", "back button" or "back". Left empty
    // it matches none of them, so the page survives each call.
    std::string closesOn;

private:
    void handle(const std::string& name) {
        // Recorded before the page goes, and the removal comes last, because it may drop the last
        // reference to this object.
        g_calls.push_back(name);
        if (name == closesOn) removeFromParent();
    }
};

class TestPageLoader : public engine::LayerLoader {
public:
    static TestPageLoader* loader() {
        auto* made = new TestPageLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return TestPage::create(); }
};

// The top bar: records what the hub asks of it.
class TestNavigator : public UILayer, public HubNavigator {
public:
    static TestNavigator* create() { return engine::createAndInit<TestNavigator>(); }
    void setupWithScene(HubScene* scene) override {
        UILayer::setupWithScene(scene);
        g_calls.push_back("navigator set up");
    }
    // This one and the redraw below are recorded so that an unexpected call breaks the exact list
    // a test compares with.
    void hideDetail() override { g_calls.push_back("navigator hides its detail"); }
    void checkNewIcon() override { g_calls.push_back("navigator checks its icons"); }
    void updateAllState() override { g_calls.push_back("navigator redraws"); }
};

// The store overlay: keeps the screen it is to hand back to.
class TestStore : public UILayer, public HubStoreOverlay {
public:
    static TestStore* create() { return engine::createAndInit<TestStore>(); }
    // Counts its calls, so a test can see that the overlay was set up once and not again on being
    // shown.
    void setupWithScene(HubScene* scene, UILayer* from) override {
        UILayer::setupWithScene(scene);
        caller = from;
        ++setups;
    }
    void showPrivilege() override { privilege = true; }
    // Compared with the page that opened the store and never followed, so no reference is held.
    UILayer* caller = nullptr;
    int setups = 0;
    bool privilege = false;
};

template <class Made>
class MadeLoader : public engine::LayerLoader {
public:
    static MadeLoader* loader() {
        auto* made = new MadeLoader();
        made->autorelease();
        return made;
    }
    // The name is looked up in Made itself, so each registered class needs its own static create;
    // an inherited one would build the parent class.
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Made::create(); }
};

// The duel return knows the arena by its class name.
class ArenaLayer : public TestPage {
public:
    // Declared again although TestPage has one: the inherited function would make a plain
    // TestPage, and the duel return would not recognise the arena.
    static ArenaLayer* create() { return engine::createAndInit<ArenaLayer>(); }
};

// The pages the hub opens by class name.
class HomeLayer : public TestPage {
public:
    static HomeLayer* create() { return engine::createAndInit<HomeLayer>(); }
};
class RiftLayer : public TestPage {
public:
    static RiftLayer* create() { return engine::createAndInit<RiftLayer>(); }
};
class ChallengeLayer : public TestPage {
public:
    static ChallengeLayer* create() { return engine::createAndInit<ChallengeLayer>(); }
};
class DuelLayer : public TestPage, public DuelLayerEmptySetup {
public:
    static DuelLayer* create() { return engine::createAndInit<DuelLayer>(); }
    // The hub opens the duel page through this separate entry. Passing it on to the common set-up
    // puts the duel page into g_setups like the other pages.
    void setupEmptyWitScene(HubScene* scene) override { setupWithScene(scene); }
};
// This dialog and the bonus one below add nothing to AlertDialog; tests notice them through the
// dialog tag and the flags they use up.
class NoticeLayer : public AlertDialog {
public:
    static NoticeLayer* create() { return engine::createAndInit<NoticeLayer>(); }
};
class TotalBonusLayer : public AlertDialog {
public:
    static TotalBonusLayer* create() { return engine::createAndInit<TotalBonusLayer>(); }
};
// The battle hub, recording its set-up like the test pages.
class TestBattleBaseLayer : public BattleBaseLayer {
public:
    static TestBattleBaseLayer* create() { return engine::createAndInit<TestBattleBaseLayer>(); }
    void setupWithScene(HubScene* scene) override {
        // Derives from the game's page and not from TestPage, so the recording is repeated here in
        // the same form as in TestPage.
        BattleBaseLayer::setupWithScene(scene);
        auto* hub = dynamic_cast<UIScene*>(scene);
        g_setups.push_back(getName() + (hub && hub->getKeyboardListener() ? " listening" : " deaf"));
    }
};

class OwnBackDialog : public AlertDialog, public HubBackKeyDialog {
public:
    static OwnBackDialog* create() { return engine::createAndInit<OwnBackDialog>(); }
    // Records and does not close, so after a back key press the dialog is still there and the
    // record alone shows that it was asked.
    void backKeyPressed() override { g_calls.push_back("own back"); }
};

// Joins a network state with its own back handler, to show which of the two the hub looks at
// first.
class OwnBackNetDialog : public AlertDialogNet, public HubBackKeyDialog {
public:
    static OwnBackNetDialog* create() { return engine::createAndInit<OwnBackNetDialog>(); }
    void backKeyPressed() override { g_calls.push_back("own back"); }
};

// Branch 0 current with the page "TestTutorialPage" next at the page index:
// a first page that waits for a trigger is matched and passed over.
void tutorialWithNextPage(bool running) {
    // The table must reach the player's current step: at step 2 it gets three entries, two empty
    // ones and the last with the pages. A negative step is treated as 0 and gives one entry.
    const int step = PlayerManager::getInstance()->getPlayerTutorialStep(0);
    engine::VariantList steps(static_cast<std::size_t>(step < 0 ? 0 : step) + 1,
                              engine::Variant(engine::VariantList{}));
    steps.back() =
        engine::VariantList{engine::VariantMap{{"QelName", "NoSuchPage"}, {"ActiveFlag", 99}, {"NeedContinue", false}},
                            engine::VariantMap{{"QelName", "TestTutorialPage"}, {"NeedContinue", false}}};
    TutorialManager* tutorial = TutorialManager::getInstance();
    // The outer list holds the branches, so this one entry is branch 0, the branch the step was
    // read from.
    tutorial->setMainStepTable(engine::VariantList{steps});
    tutorial->resetTutorialManager();
    // Flag 99 matches the first page, which moves the index on to the second. It has to follow the
    // reset, which would otherwise undo it.
    tutorial->checkTutorialForActiveFlag(99, 0);
    // Set last, so that the caller's choice stands whatever the calls above did to it.
    tutorial->setIsTutorialRunning(running);
}

}  // namespace

class UISceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_setups.clear();
        // Requests are parked: no transport threads on the test clock.
        TransportSettings settings;
        settings.start_threads = false;
        // Replaced for each test, so no request or reply of an earlier one is left in the
        // transport.
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        // The fixture layouts are searched before the shipped ones, so a screen present in both is
        // built from the test's version.
        engine::FileUtils::getInstance().setSearchPaths({std::string(GAME_SOURCE_DIR) + "/tests/UIScene/fixtures/",
                                                         std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
        LayoutManager::getInstance()->getNodeLoaderLibrary()->registerNodeLoader("TestPage", TestPageLoader::loader());
        LayoutManager::getInstance()->getNodeLoaderLibrary()->registerNodeLoader("TestNavigator",
                                                                                 MadeLoader<TestNavigator>::loader());
        LayoutManager::getInstance()->getNodeLoaderLibrary()->registerNodeLoader("TestStore",
                                                                                 MadeLoader<TestStore>::loader());
        TutorialModule::registerLoaders();
        TutorialManager::getInstance()->setIsTutorialRunning(false);
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("HomeLayer", MadeLoader<HomeLayer>::loader());
        library->registerNodeLoader("RiftLayer", MadeLoader<RiftLayer>::loader());
        library->registerNodeLoader("ChallengeLayer", MadeLoader<ChallengeLayer>::loader());
        library->registerNodeLoader("DuelLayer", MadeLoader<DuelLayer>::loader());
        library->registerNodeLoader("ArenaLayer", MadeLoader<ArenaLayer>::loader());
        library->registerNodeLoader("NoticeLayer", MadeLoader<NoticeLayer>::loader());
        library->registerNodeLoader("TotalBonusLayer", MadeLoader<TotalBonusLayer>::loader());
        library->registerNodeLoader("TestBattleBaseLayer", MadeLoader<TestBattleBaseLayer>::loader());
        scenes = SceneManager::getInstance();
        scenes->setNowScene(nullptr);
        // Both start dialogs are switched off by default; otherwise a hub run by any test could
        // open with a notice or a bonus over its pages.
        scenes->setNeedShowNotice(false);
        scenes->setNeedShowBonus(false);
        // The exit question goes to the Java side through this static method, which takes three
        // strings and returns nothing. Registering it lets the tests count the calls and read
        // their arguments.
        host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    }
    void TearDown() override {
        // The managers outlive the test, so the factory, the tutorial table and the current scene
        // are all taken back here.
        scenes->setHubSceneFactory({});
        TutorialManager::getInstance()->setMainStepTable({});
        TutorialManager::getInstance()->setIsTutorialRunning(false);
        scenes->setNowScene(nullptr);
    }

    // A running hub with a navigator, a base page and a page.
    UIScene* hubWithPages() {
        // Each call runs a new hub and sets nav, base and page anew, so a test with several cases
        // may call it in a loop; pointers from the round before must not be used after that.
        UIScene* scene = app.runScene(UIScene::create());
        nav = TestPage::create();
        scene->setNavLayer(nav);
        scene->addChild(nav, UIScene::kNavigatorZ, UI_TAG_NAVIGATOR);
        base = TestPage::create();
        scene->addChild(base, 0, UI_TAG_BASE_LAYER);
        // Pauses the base page, as when the hub opens a page itself; many tests count on the base
        // page being paused from here on.
        scene->prepareShowLayer();
        page = TestPage::create();
        page->setupWithScene(scene);
        scene->addChild(page, 0, UI_TAG_LAYER);
        return scene;
    }
    AlertDialog* openDialog(UIScene* scene, bool overDialog) {
        // The two preparations differ in what happens to an open dialog: the first parks it for
        // later, the second is for when none has to come back.
        if (overDialog)
            scene->showDialogPrepareNoDelete();
        else
            scene->showDialogPrepare();
        AlertDialog* dialog = AlertDialog::create();
        dialog->setupWithScene(scene);
        // Must agree with the preparation chosen above, since closing reads this flag to decide
        // whether a parked dialog returns.
        dialog->setFromDialog(overDialog);
        scene->addChild(dialog, UIScene::kDialogZ, UI_TAG_DIALOG);
        return dialog;
    }

    engine::HeadlessDirector app;
    // The callback drops the functions it is given, so work posted through the host never runs
    // during a test.
    host::SimulatedHost host{[](std::function<void()>) {}};
    // Declared after the host it refers to, so it is destroyed before it.
    host::ScopedHost scopedHost{host};
    SceneManager* scenes = nullptr;
    TestPage* nav = nullptr;
    TestPage* base = nullptr;
    TestPage* page = nullptr;
};

TEST_F(UISceneTest, ADialogOverADialogParksTheFirstAndClosingItBringsTheFirstBackResumed) {
    UIScene* scene = hubWithPages();
    EXPECT_TRUE(base->isPaused());
    AlertDialog* first = openDialog(scene, false);
    // The first dialog is out of the scene while parked; this reference keeps the pointer valid
    // for the checks even if the hub let go of it.
    engine::RefPtr<AlertDialog> keepFirst(first);
    EXPECT_TRUE(page->isPaused());
    EXPECT_TRUE(nav->isPaused());
    AlertDialog* second = openDialog(scene, true);

    // The first dialog has moved from the scene to the parked list: it has no parent, and the
    // dialog tag leads to the second.
    EXPECT_EQ(scene->getParkedDialogCount(), 1u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), second);

    second->cancelPress(nullptr);
    // The same object returns, not a new dialog, and it must run again, since it was paused or
    // stopped while it was parked.
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), first);
    EXPECT_EQ(scene->getParkedDialogCount(), 0u);
    EXPECT_FALSE(first->isPaused());
    EXPECT_TRUE(first->isRunning());
    EXPECT_TRUE(page->isPaused()) << "the page waits for the first dialog";
    EXPECT_TRUE(nav->isPaused());

    // With the last dialog gone, page and navigator resume, but the base page does not: it waits
    // for the page, not for the dialog.
    first->cancelPress(nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_FALSE(page->isPaused());
    EXPECT_FALSE(nav->isPaused());
    EXPECT_TRUE(base->isPaused()) << "the base page stays under the page";
}

TEST_F(UISceneTest, OpeningABasePageEmptiesTheParkedDialogsAndKeepsTheNavigatorAndTutorialPage) {
    UIScene* scene = hubWithPages();
    openDialog(scene, false);
    // Leaves one dialog parked and one shown, so the opener has both to clear.
    openDialog(scene, true);
    engine::Node* tutorial = engine::Node::create();
    scene->addChild(tutorial, 0, UI_TAG_TUTORIAL);
    AdventureManager* adventure = AdventureManager::getInstance();
    // Three ways back are set to values other than -1, so that the reset of each can be seen.
    adventure->setAdvBackStageID(3);
    adventure->setAdvBackEquipID(4);
    adventure->setAdvBackMaterialID(5);

    scene->showHomeLayer();
    EXPECT_EQ(scene->getParkedDialogCount(), 0u);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), nullptr);
    auto* home = dynamic_cast<TestPage*>(scene->getChildByTag(UI_TAG_BASE_LAYER));
    ASSERT_NE(home, nullptr);
    // The old base page is replaced even though the hub already had one; navigator and tutorial
    // page are the nodes that stay.
    EXPECT_NE(home, base);
    EXPECT_EQ(home->getScene(), scene);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_NAVIGATOR), nav);
    EXPECT_FALSE(nav->isPaused());
    EXPECT_EQ(scene->getChildByTag(UI_TAG_TUTORIAL), tutorial);
    // The battle's way back is forgotten.
    EXPECT_EQ(adventure->getAdvBackStageID(), -1);
    EXPECT_EQ(adventure->getAdvBackEquipID(), -1);
    EXPECT_EQ(adventure->getAdvBackMaterialID(), -1);
}

TEST_F(UISceneTest, OpeningAPageRemovesDialogStoreAndHelpButKeepsThePausedBasePage) {
    UIScene* scene = hubWithPages();
    openDialog(scene, false);
    // Plain nodes are enough here, because the hub finds what it has to remove by tag.
    scene->addChild(engine::Node::create(), UIScene::kStoreZ, UI_TAG_STORE);
    scene->addChild(engine::Node::create(), UIScene::kHelpZ, UI_TAG_HELP);
    scene->addChild(engine::Node::create(), 0, UI_TAG_TUTORIAL);

    scene->showArenaLayer();
    for (int gone : {UI_TAG_DIALOG, UI_TAG_STORE, UI_TAG_HELP}) EXPECT_EQ(scene->getChildByTag(gone), nullptr) << gone;
    EXPECT_EQ(scene->getChildByTag(UI_TAG_BASE_LAYER), base);
    EXPECT_TRUE(base->isPaused());
    // The tutorial page is not part of the stack that an opener clears, so it stays through the
    // change of page.
    EXPECT_NE(scene->getChildByTag(UI_TAG_TUTORIAL), nullptr);
    ASSERT_NE(dynamic_cast<TestPage*>(scene->getChildByTag(UI_TAG_LAYER)), nullptr);
    EXPECT_NE(scene->getChildByTag(UI_TAG_LAYER), page);
}

TEST_F(UISceneTest, TheStoreOverlayResumesOnlyWhatItPaused) {
    struct Case {
        const char* name;
        bool withPausedDialog;
    };
    for (const Case& c : {Case{"over a running page", false}, Case{"over a paused dialog", true}}) {
        SCOPED_TRACE(c.name);
        UIScene* scene = hubWithPages();
        AlertDialog* dialog = nullptr;
        if (c.withPausedDialog) {
            dialog = openDialog(scene, false);
            // Paused by hand before the store opens, so that the overlay finds a dialog it did not
            // pause itself.
            dialog->pauseDialog();
        }
        scene->showInstantShop(page);
        ASSERT_NE(scene->getChildByTag(UI_TAG_STORE), nullptr);
        EXPECT_TRUE(nav->isPaused());
        EXPECT_TRUE(page->isPaused());
        // The hub has to remember what was running when the store came. Resuming everything would
        // wake the base page in both cases, and in the second also dialog, page and navigator.
        scene->removeInstantShop();
        EXPECT_EQ(scene->getChildByTag(UI_TAG_STORE), nullptr);
        EXPECT_TRUE(base->isPaused()) << "it was paused before the store came";
        if (c.withPausedDialog) {
            EXPECT_TRUE(dialog->isPaused());
            EXPECT_TRUE(page->isPaused());
            EXPECT_TRUE(nav->isPaused());
        } else {
            EXPECT_FALSE(page->isPaused());
            EXPECT_FALSE(nav->isPaused());
        }
    }
}

TEST_F(UISceneTest, BackKeyClosesTheDialogOrElseThePageWithTheFirstHandlerThatClosesIt) {
    struct Case {
        const char* closesOn;
        std::vector<std::string> calls;
    };
    // The handlers are tried in a fixed order until the page is gone: one that closes on "back
    // button" has seen "close" first, and the third handler is not called any more.
    for (const Case& c : {Case{"close", {"close"}}, Case{"back button", {"close", "back button"}},
                          Case{"back", {"close", "back button", "back"}}}) {
        SCOPED_TRACE(c.closesOn);
        g_calls.clear();
        UIScene* scene = hubWithPages();
        page->closesOn = c.closesOn;
        app.pressKey(engine::KeyCode::KEY_BACK);
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), nullptr);
    }

    g_calls.clear();
    // A new hub whose page has an empty closesOn: if the key reached this page, its handlers would
    // be recorded and the list compared further down would have more than one entry.
    UIScene* scene = hubWithPages();
    openDialog(scene, false);
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), page) << "only the dialog closes";
    EXPECT_FALSE(page->isPaused());

    scene->showDialogPrepare();
    // Added without a set-up, as its back handler does nothing but record and needs no scene.
    scene->addChild(OwnBackDialog::create(), UIScene::kDialogZ, UI_TAG_DIALOG);
    app.pressKey(engine::KeyCode::KEY_BACK);
    // The dialog's own handler takes the place of the usual closing. The list also covers the key
    // press before, which must have left no record on the page.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"own back"}));
    EXPECT_EQ(host.callCount("deleteFrame"), 0u);
}

TEST_F(UISceneTest, BackKeyLeavesADialogWaitingForItsReplyAndActsOnItInAnyOtherState) {
    struct Case {
        const char* name;
        bool ownBack;
        NetDialogState state;
        bool closes;
    };
    // The waiting state wins over everything: even a dialog with its own back handler is not asked
    // while its reply is on the way. Idle and received both let the key through.
    const Case cases[] = {
        {"waiting", false, NET_DIALOG_WAITING, false},   {"idle", false, NET_DIALOG_IDLE, true},
        {"received", false, NET_DIALOG_RECEIVED, true},  {"own back, waiting", true, NET_DIALOG_WAITING, false},
        {"own back, idle", true, NET_DIALOG_IDLE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        UIScene* scene = hubWithPages();
        scene->showDialogPrepare();
        AlertDialogNet* dialog = c.ownBack ? static_cast<AlertDialogNet*>(OwnBackNetDialog::create())
                                           : engine::createAndInit<AlertDialogNet>();
        dialog->setupWithScene(scene);
        dialog->setNetState(c.state);
        scene->addChild(dialog, UIScene::kDialogZ, UI_TAG_DIALOG);

        app.pressKey(engine::KeyCode::KEY_BACK);
        // For a dialog with its own handler, closes means that the handler was called, since that
        // handler does not remove the dialog; the plain one is checked by whether it is gone.
        if (c.ownBack)
            EXPECT_EQ(g_calls, c.closes ? std::vector<std::string>{"own back"} : std::vector<std::string>{});
        else
            EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG) == nullptr, c.closes);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), page) << "the page below is left alone";
        EXPECT_EQ(host.callCount("deleteFrame"), 0u);
    }
}

TEST_F(UISceneTest, BackKeyOnABasePageAsksForTheExitAndDoesNothingWhileATutorialRuns) {
    UIScene* scene = app.runScene(UIScene::create());
    // The home page alone, with no page or dialog over it, is the state in which the back key asks
    // to leave the game.
    scene->showHomeLayer();
    TutorialManager::getInstance()->setIsTutorialRunning(true);
    app.step();
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(host.callCount("deleteFrame"), 0u);

    TutorialManager::getInstance()->setIsTutorialRunning(false);
    app.step();
    app.pressKey(engine::KeyCode::KEY_BACK);
    // Fatal on purpose: the next check reads the first recorded call, which must exist.
    ASSERT_EQ(host.callCount("deleteFrame"), 1u);
    LocalizationManager* texts = LocalizationManager::getInstance();
    // The order of the three strings is the question, the yes button and the no button, each in
    // the current language.
    EXPECT_EQ(host.callsTo("deleteFrame")[0].args,
              (host::HostArgs{host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_TEXT")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_YES")),
                              host::HostValue(texts->getLocalStringByKey("SYSTEM_EXIT_WARNING_NO"))}));
}

TEST_F(UISceneTest, PreparingTheHubShowsAtMostOneStartPageTutorialFirstThenNoticeThenBonus) {
    struct Case {
        const char* name;
        bool tutorial, notice, bonus, firstLogin;
        std::vector<std::string> calls;
        bool noticeLeft, bonusLeft;
        bool dialog;
    };
    // The flags left over show what was used up. With a tutorial both stay set; a notice clears
    // its own and leaves the bonus waiting. On a later login the bonus neither opens nor loses its
    // flag.
    const Case cases[] = {
        {"tutorial", true, true, true, true, {}, true, true, false},
        {"notice", false, true, true, true, {}, false, true, true},
        {"bonus on a first login", false, false, true, true, {}, false, false, true},
        {"bonus, not a first login", false, false, true, false, {}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        scenes->setNeedShowNotice(c.notice);
        scenes->setNeedShowBonus(c.bonus);
        PlayerManager::getInstance()->setIsFirstLogin(c.firstLogin);
        UIScene* scene = UIScene::create();
        scenes->setNowScene(scene);
        // The table is there in each row and only the running flag changes, so a page in the rows
        // without a tutorial would show that the flag was ignored.
        tutorialWithNextPage(c.tutorial);
        // The home page is put in before the scene runs, because the start page is chosen while
        // the hub prepares itself.
        scene->showHomeLayer();
        app.runScene(scene);
        EXPECT_EQ(g_calls, c.calls);
        engine::Node* tutorialPage = scene->getChildByTag(UI_TAG_TUTORIAL);
        EXPECT_EQ(tutorialPage != nullptr, c.tutorial) << "the page at the index";
        if (tutorialPage) EXPECT_EQ(tutorialPage->getLocalZOrder(), TutorialManager::kPageZOrder);
        EXPECT_EQ(scenes->getNeedShowNotice(), c.noticeLeft);
        EXPECT_EQ(scenes->getNeedShowBonus(), c.bonusLeft);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG) != nullptr, c.dialog);
        // Whichever start page was chosen, and also when there was none, the back key must be
        // listening afterwards.
        EXPECT_NE(scene->getKeyboardListener(), nullptr);
    }
}

TEST_F(UISceneTest, BackKeyUnderTheStoreOverlayActsOnTheDialogOrPageBelowAndTheOverlayStays) {
    struct Case {
        const char* name;
        bool basePageOnly;
        bool withDialog;
        const char* pageClosesOn;
        std::vector<std::string> calls;
        std::size_t exitQuestions;
    };
    const Case cases[] = {
        {"dialog over the page", false, true, "close", {}, 0},
        {"page", false, false, "back", {"close", "back button", "back"}, 0},
        {"base page alone", true, false, "", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        // The host counts over the whole test, so each row compares with the count at its start.
        const std::size_t asked = host.callCount("deleteFrame");
        UIScene* scene = hubWithPages();
        // Written before the hub may go home in the next line, since that removes the page and the
        // pointer must not be used afterwards.
        page->closesOn = c.pageClosesOn;
        if (c.basePageOnly) scene->returnHomeLayer();
        AlertDialog* dialog = c.withDialog ? openDialog(scene, false) : nullptr;
        scene->showInstantShop(nullptr);
        engine::Node* store = scene->getChildByTag(UI_TAG_STORE);
        ASSERT_NE(store, nullptr);
        if (dialog) {
            // The store pauses the dialog too, so the back key has to reach a paused dialog here.
            ASSERT_TRUE(dialog->isPaused());
        }

        app.pressKey(engine::KeyCode::KEY_BACK);
        EXPECT_EQ(g_calls, c.calls) << "the overlay itself takes no part";
        EXPECT_EQ(scene->getChildByTag(UI_TAG_STORE), store);
        // With a dialog or a page below, the key is spent on that; the exit question comes when
        // just the base page is left.
        EXPECT_EQ(host.callCount("deleteFrame") - asked, c.exitQuestions);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
        if (c.withDialog) {
            EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), page) << "only the dialog closes";
        } else if (!c.basePageOnly) {
            EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), nullptr);
        }

        scene->removeInstantShop();
        EXPECT_EQ(scene->getChildByTag(UI_TAG_STORE), nullptr);
        EXPECT_FALSE(nav->isPaused());
        if (c.withDialog) {
            // The page was paused when the store came, but its dialog has closed since, so it must
            // run after the store is gone and not fall back to the older state.
            EXPECT_FALSE(page->isPaused()) << "closing the dialog gave the page back";
        }
        // In the page row the page removed itself without sending the hub home, so the base page
        // is still paused; with a dialog the page still covers it. Only the row without a page
        // leaves the base page running.
        EXPECT_EQ(base->isPaused(), !c.basePageOnly);
    }
}

TEST_F(UISceneTest, ReEnteringAfterABattleReopensItsPagesBeforeTheBackKeyListensAndShowsNoStartDialog) {
    struct Case {
        int resultType;
        const char* basePage;
        const char* page;
        int pageZ;
    };
    // Each result type reopens a base page and one page over it. The challenge page is the one at
    // dialog height, over the navigator.
    const Case cases[] = {
        {1, "duel", "arena", 0},
        {3, "battle", "rift", 0},
        {5, "home", "challenge", UIScene::kDialogZ},
    };
    // The scene manager makes the new hub through this factory, so the test does not create it but
    // looks it up once it is running.
    scenes->setHubSceneFactory([] { return UIScene::create(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        UIScene* before = hubWithPages();
        scenes->setNowScene(before);
        // Notice, bonus and first login are all set, so the new hub would open a start dialog if
        // the scene change did not clear the flags.
        scenes->setNeedShowNotice(true);
        scenes->setNeedShowBonus(true);
        PlayerManager::getInstance()->setIsFirstLogin(true);
        g_setups.clear();

        scenes->changeUISceneFromResult(c.resultType);
        EXPECT_FALSE(scenes->getNeedShowNotice());
        EXPECT_FALSE(scenes->getNeedShowBonus());
        // The new hub takes over on the next frame, and its pages are built during that step.
        app.step();
        auto* hub = dynamic_cast<UIScene*>(app.runningScene());
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hub, before);
        // Base page first, page second, both deaf: they are rebuilt before the key listener is
        // added, so a back key press cannot reach a half-built stack.
        EXPECT_EQ(g_setups,
                  (std::vector<std::string>{std::string(c.basePage) + " deaf", std::string(c.page) + " deaf"}));
        // The delegate is used once to reopen the pages and then let go, so it does not act again
        // for the same hub.
        EXPECT_EQ(hub->getScenePrepareDelegate(), nullptr);
        ASSERT_NE(hub->getKeyboardListener(), nullptr);
        auto* reopened = dynamic_cast<TestPage*>(hub->getChildByTag(UI_TAG_LAYER));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->getName(), c.page);
        EXPECT_EQ(reopened->getLocalZOrder(), c.pageZ);
        ASSERT_NE(hub->getChildByTag(UI_TAG_BASE_LAYER), nullptr);
        // The base page is checked by name alone, because the battle one derives from the game's
        // class and not from TestPage.
        EXPECT_EQ(hub->getChildByTag(UI_TAG_BASE_LAYER)->getName(), c.basePage);
        EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr) << "no notice or bonus after a battle";

        g_calls.clear();
        // A press must call the first handler exactly once, which shows that the listener added
        // after the rebuild works and is not there twice.
        reopened->closesOn = "close";
        app.pressKey(engine::KeyCode::KEY_BACK);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"close"}));
        EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), nullptr);
    }
}

TEST_F(UISceneTest, TheDuelReturnBuildsAFreshDuelPageFromTheArenaAndGoesHomeFromAnyOtherPage) {
    struct Case {
        const char* name;
        bool arena;
    };
    for (const Case& c : {Case{"arena", true}, Case{"another page", false}}) {
        SCOPED_TRACE(c.name);
        UIScene* scene = hubWithPages();
        if (c.arena) {
            // The arena takes the place of the page by hand. The base page is already paused under
            // it, so the stack needs no new preparation.
            scene->removeChildByTag(UI_TAG_LAYER);
            page = ArenaLayer::create();
            page->setupWithScene(scene);
            scene->addChild(page, 0, UI_TAG_LAYER);
        }
        // Tells the two ways apart: building a base page resets it to -1, while going back to the
        // old one leaves the 3.
        AdventureManager::getInstance()->setAdvBackStageID(3);
        g_setups.clear();

        scene->returnDuelLayer();
        EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), nullptr);
        EXPECT_FALSE(nav->isPaused());
        auto* basePage = dynamic_cast<TestPage*>(scene->getChildByTag(UI_TAG_BASE_LAYER));
        ASSERT_NE(basePage, nullptr);
        EXPECT_FALSE(basePage->isPaused());
        if (c.arena) {
            EXPECT_NE(basePage, base) << "a fresh duel page";
            EXPECT_EQ(basePage->getName(), "duel");
            // Listening this time, because the hub has been running for a while when the page is
            // built, unlike after a battle.
            EXPECT_EQ(g_setups, (std::vector<std::string>{"duel listening"}));
            EXPECT_EQ(AdventureManager::getInstance()->getAdvBackStageID(), -1) << "a base page forgets the way back";
        } else {
            EXPECT_EQ(basePage, base) << "the base page under the page comes back";
            // No page was set up at all, so the old base page came back as it was and was not
            // built again.
            EXPECT_TRUE(g_setups.empty());
            EXPECT_EQ(AdventureManager::getInstance()->getAdvBackStageID(), 3);
        }
    }
}

// A screen whose layout cannot be read is not opened, and the opener must
// not touch the stack first: no page paused, removed or added.
TEST_F(UISceneTest, AnOpenerWhoseLayoutCannotBeReadLeavesTheStackAsItWas) {
    enum class Open { Page, CoveringPage, Dialog, DialogOverNothing, DialogOverDialog, Notice };
    struct Case {
        const char* name;
        Open open;
    };
    const Case cases[] = {
        {"page", Open::Page},
        {"page over the navigator", Open::CoveringPage},
        {"dialog", Open::Dialog},
        {"dialog over a dialog, none open", Open::DialogOverNothing},
        {"dialog over a dialog", Open::DialogOverDialog},
        {"notice", Open::Notice},
    };
    const std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScene* scene = hubWithPages();
        engine::RefPtr<TestPage> keepPage(page);
        // One row alone starts with an open dialog; in the other dialog rows the slot is empty, so
        // a null first is what the tag must still give.
        AlertDialog* first = c.open == Open::DialogOverDialog ? openDialog(scene, false) : nullptr;
        engine::RefPtr<AlertDialog> keepFirst(first);
        // The states differ between the rows, running without a dialog and paused under one, so
        // they are read before the call and not assumed.
        const bool pagePaused = page->isPaused();
        const bool navPaused = nav->isPaused();

        // Hides the layouts just for the call. The hub and its pages must be built before this,
        // and the old paths return before the checks.
        engine::FileUtils::getInstance().setSearchPaths({"/nonexistent-layouts/"});
        switch (c.open) {
            case Open::Page:
                EXPECT_EQ(scene->showLayerFromFile("Layer_Missing_%s.uilx", false), nullptr);
                break;
            case Open::CoveringPage:
                EXPECT_EQ(scene->showLayerFromFile("Layer_Missing_%s.uilx", true), nullptr);
                break;
            case Open::Dialog:
                EXPECT_EQ(scene->showDialogFromFile("Dialog_Missing_%s.uilx", false), nullptr);
                break;
            // Both rows make the same call, with a dialog allowed below; what differs is whether
            // one is open that could be parked too early.
            case Open::DialogOverNothing:
            case Open::DialogOverDialog:
                EXPECT_EQ(scene->showDialogFromFile("Dialog_Missing_%s.uilx", true), nullptr);
                break;
            case Open::Notice:
                scene->showNoticeDialog();
                break;
        }
        engine::FileUtils::getInstance().setSearchPaths(paths);

        EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), page);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_BASE_LAYER), base);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), first);
        // The open dialog must still be in its place and not parked, or nothing would be left to
        // close the stack from.
        EXPECT_EQ(scene->getParkedDialogCount(), 0u);
        EXPECT_EQ(page->isPaused(), pagePaused);
        EXPECT_EQ(nav->isPaused(), navPaused);
        EXPECT_TRUE(base->isPaused()) << "still under the page";
        if (first) {
            EXPECT_FALSE(first->isPaused());
        }
        EXPECT_TRUE(app.log().contains("cannot be read"));
    }
}

TEST_F(UISceneTest, PreparingTheHubLoadsItsSheetsTopBarAndMusicAndShuttingItDownLetsGoOfThem) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    std::vector<std::string> sheetsAsked;
    // Answers for any sheet with one frame named after it, so no picture files are needed. Frame
    // names differ from sheet to sheet, so the sheets do not overwrite each other in the cache.
    frames->setSheetLoader([&](const std::string& sheet) {
        sheetsAsked.push_back(sheet);
        return engine::VariantMap{
            {"frames", engine::VariantMap{
                           {sheet + "#frame", engine::VariantMap{{"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}}}}}};
    });
    frames->addSpriteFramesWithFile("Stale.plist");  // a sheet of the scene before
    // Forgets the request for the stale sheet, so the list holds what the hub itself asks for.
    sheetsAsked.clear();
    // Put at the front so that the hub's top bar is built from this directory; the next test's
    // SetUp sets the whole path list anew.
    engine::FileUtils::getInstance().addSearchPath(std::string(GAME_SOURCE_DIR) + "/tests/UIScene/fixtures/hub/", true);
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    g_calls.clear();

    UIScene* scene = UIScene::create();
    scene->setScenePrepareDelegate(scenes);
    // The hub must be the current scene and have its delegate before it runs, because both are
    // used while it prepares itself.
    scenes->setNowScene(scene);
    scenes->setM_ResultType(-1);  // no battle to return from
    app.runScene(scene);

    // The sheets of the scene before are dropped, so the hub does not add its own on top of them.
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Stale.plist"));
    // Compares the whole list, so a missing sheet, one loaded twice or a changed order fails.
    EXPECT_EQ(sheetsAsked,
              (std::vector<std::string>(std::begin(UIScene::kSpriteSheets), std::end(UIScene::kSpriteSheets))));
    for (const char* sheet : UIScene::kSpriteSheets) EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(sheet)) << sheet;
    auto* navigator = dynamic_cast<TestNavigator*>(scene->getChildByTag(UI_TAG_NAVIGATOR));
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(scene->getNavLayer(), navigator);
    EXPECT_EQ(navigator->getLocalZOrder(), UIScene::kNavigatorZ);
    EXPECT_EQ(navigator->getScene(), scene);
    // The icons are checked after the set-up, when the navigator knows its scene; no other call is
    // expected.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"navigator set up", "navigator checks its icons"}));
    const auto music = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayMusic);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].file, "BGM_Main.mp3");
    EXPECT_EQ(scene->getScenePrepareDelegate(), nullptr) << "the scene switch was told";

    scene->shutDownScene();
    // Shutting down empties the cache completely, so no frame of the hub reaches the scene that
    // follows.
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    EXPECT_EQ(scene->getKeyboardListener(), nullptr);
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(host.callCount("deleteFrame"), 0u) << "the back key is no longer heard";
    // The loader captures a local list by reference, so it has to be removed before this test
    // returns.
    frames->setSheetLoader(nullptr);
}

// The waiting overlay pauses and resumes only a page with no dialog over it:
// a dialog's page keeps whatever state the dialog gave it.
TEST_F(UISceneTest, TheCurrentPageIsPausedAndResumedOnlyWhileNoDialogIsOpen) {
    struct Case {
        const char* name;
        bool dialog;
        bool pageRunning;  // before the call
        bool pause;
        bool pausedAfter;
    };
    // Under a dialog both calls must do nothing: a running page stays running after a pause, and a
    // paused one stays paused after a resume.
    const Case cases[] = {
        {"pause, no dialog", false, true, true, true},
        {"resume, no dialog", false, false, false, false},
        {"pause under a dialog", true, true, true, false},
        {"resume under a dialog", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScene* scene = hubWithPages();
        // Added without the usual preparation, which would pause the page and spoil the state the
        // row asks for.
        if (c.dialog) scene->addChild(AlertDialog::create(), UIScene::kDialogZ, UI_TAG_DIALOG);
        if (!c.pageRunning) page->pauseLayer();
        if (c.pause)
            scene->pauseCurrentLayer();
        else
            scene->resumeCurrentLayer();
        EXPECT_EQ(page->isPaused(), c.pausedAfter);
        EXPECT_TRUE(base->isPaused()) << "the base page is not the current page";
    }
}

TEST_F(UISceneTest, TheStoreOverlayIsSetUpWithTheScreenThatOpenedIt) {
    UIScene* scene = hubWithPages();
    scene->showInstantShop(page);
    auto* store = dynamic_cast<TestStore*>(scene->getChildByTag(UI_TAG_STORE));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->setups, 1);
    EXPECT_EQ(store->caller, page);
    EXPECT_EQ(store->getScene(), scene);
    EXPECT_EQ(store->getLocalZOrder(), UIScene::kStoreZ);
    EXPECT_FALSE(store->privilege);
    // Removed first, so the overlay found under the tag further down is a new one, with its own
    // caller and flag.
    scene->removeInstantShop();

    scene->showPrivilegeShop(nullptr);
    store = dynamic_cast<TestStore*>(scene->getChildByTag(UI_TAG_STORE));
    ASSERT_NE(store, nullptr);
    // A null opener is passed on as it is; the hub does not put the current page in its place.
    EXPECT_EQ(store->caller, nullptr);
    EXPECT_TRUE(store->privilege);
}
