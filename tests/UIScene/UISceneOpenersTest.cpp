// The hub's openers: what each builds, with which arguments, under which tag
// and draw order, and what an opener that cannot show its screen leaves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Frame/UILayer.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/DualManager.h"
#include "Network/zq_sockets.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/HelpLayer.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/PlainPageLayer.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

// One line for each set-up call, in the order the openers made them. It is global because the
// loaders create the recording pages and the test has no pointer to them beforehand; SetUp clears
// it.
std::vector<std::string> g_opened;

// Serves as navigator, base page and ordinary page alike, since the tests look at its place in the
// stack and its paused state and not at its content.
class OpenerPage : public UILayer {
public:
    static OpenerPage* create() { return engine::createAndInit<OpenerPage>(); }
};

// The stage team builder: records what the opener hands it, in order.
class TeamBuilderFacebookFriendLayer : public UILayer, public TeamBuilderSetup {
public:
    static TeamBuilderFacebookFriendLayer* create() { return engine::createAndInit<TeamBuilderFacebookFriendLayer>(); }
    void setupWithScene(HubScene* scene, int team, int limit) override {
        // The call needs its qualifier: the three-argument override hides the inherited
        // one-argument form inside this class.
        UILayer::setupWithScene(scene);
        g_opened.push_back("setup team " + std::to_string(team) + " limit " + std::to_string(limit));
    }
    void setLevelChooseID(int key) override {
        // The tag is recorded with the key to show when the opener calls this. A page that is not
        // yet in the scene would not have the layer tag, so "tag 11" proves that it was added
        // first.
        g_opened.push_back("stage " + std::to_string(key) + " tag " + std::to_string(getTag()));
    }
    void setStageType(StageType type) override { g_opened.push_back("type " + std::to_string(type)); }
    void initScrollViewAnimal() override { g_opened.push_back("grid"); }
    void setDuelUserID(int id) override { g_opened.push_back("duel " + std::to_string(id)); }
};

// The dialog has three set-up forms. Each record starts with a word for its form, so a test sees
// which one the opener chose as well as the order of the numbers.
class MaterialDetailDialog : public AlertDialog, public MaterialDetailSetup {
public:
    static MaterialDetailDialog* create() { return engine::createAndInit<MaterialDetailDialog>(); }
    void setupWithSceneWithListID(HubScene* scene, int a, int b) override { record(scene, "list", {a, b}); }
    void setupWithSceneWithMatID(HubScene* scene, int a, int b) override { record(scene, "material", {a, b}); }
    void setupWithScene(HubScene* scene, int a, int b, int c, int d) override { record(scene, "four", {a, b, c, d}); }

private:
    void record(HubScene* scene, const std::string& form, const std::vector<int>& values) {
        // The base set-up gives the dialog its scene, which closing it relies on; the qualifier is
        // needed because the five-argument form hides this one.
        AlertDialog::setupWithScene(scene);
        std::string line = form;
        for (int value : values) line += " " + std::to_string(value);
        g_opened.push_back(line);
    }
};

// This class and the social one below are siblings under AlertDialog, so a cast to one fails on
// the other and a test can tell which was built.
class DuelPlayerInfoLayer : public AlertDialog {
public:
    static DuelPlayerInfoLayer* create() { return engine::createAndInit<DuelPlayerInfoLayer>(); }
};
class FacebookDuelPlayerInfoLayer : public AlertDialog {
public:
    static FacebookDuelPlayerInfoLayer* create() { return engine::createAndInit<FacebookDuelPlayerInfoLayer>(); }
};
class GoldExchangeDialog : public AlertDialog {
public:
    static GoldExchangeDialog* create() { return engine::createAndInit<GoldExchangeDialog>(); }
};

// Connects a class name in a layout to a test class. The parent and the reader are ignored, and
// each call builds a new node, so opening a screen twice never hands out the same page.
template <class Made>
class Loader : public engine::LayerLoader {
public:
    static Loader* loader() {
        auto* made = new Loader();
        // The loader is handed back autoreleased, so the library it is registered with has to hold
        // its own reference.
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Made::create(); }
};

}  // namespace

class UISceneOpenersTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_opened.clear();
        // Requests are parked: no transport threads on the test clock.
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        char pattern[] = "/tmp/hub_openers_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // The file utilities are shared by the whole process, so the old search paths are kept
        // here and put back in TearDown.
        _paths = files.getSearchPaths();
        files.setWritablePath(_dir);
        // The order matters: a file written to the temporary directory hides a fixture layout, and
        // a fixture layout hides the shipped one. The test of unbuilt screens uses this to break
        // two shipped layouts.
        files.setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/tests/UIScene/fixtures/openers/",
                              std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        DataManager::getInstance()->resetDefaultConfigFiles();
        AccountManager::sharedAccountManager()->resetState();
        AdventureManager::getInstance()->resetAdvBack();
        // An empty description has no server id, so no opponent of an earlier test decides which
        // duel dialog is built.
        DualManager::getInstance()->setDuelInfoDesc({});
        UISceneModule::registerLoaders();
        // Layouts name the class of their root; these entries make the names build the recording
        // classes above. HelpLayer is the exception, as the game's own class is under test there.
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("TestPage", Loader<OpenerPage>::loader());
        library->registerNodeLoader("TeamBuilderFacebookFriendLayer", Loader<TeamBuilderFacebookFriendLayer>::loader());
        library->registerNodeLoader("MaterialDetailDialog", Loader<MaterialDetailDialog>::loader());
        library->registerNodeLoader("DuelPlayerInfoLayer", Loader<DuelPlayerInfoLayer>::loader());
        library->registerNodeLoader("FacebookDuelPlayerInfoLayer", Loader<FacebookDuelPlayerInfoLayer>::loader());
        library->registerNodeLoader("GoldExchangeDialog", Loader<GoldExchangeDialog>::loader());
        library->registerNodeLoader("HelpLayer", Loader<HelpLayer>::loader());

        scene = app.runScene(UIScene::create());
        // Navigator and base page are placed by hand, so the tests hold pointers to them and can
        // ask for their paused state directly.
        nav = OpenerPage::create();
        scene->setNavLayer(nav);
        scene->addChild(nav, UIScene::kNavigatorZ, UI_TAG_NAVIGATOR);
        base = OpenerPage::create();
        base->setupWithScene(scene);
        scene->addChild(base, 0, UI_TAG_BASE_LAYER);
    }
    void TearDown() override {
        // The config tables are dropped as well, so a later test does not go on with tables loaded
        // under this test's paths.
        DataManager::getInstance()->resetDefaultConfigFiles();
        engine::FileUtils::getInstance().setSearchPaths(_paths);
        engine::FileUtils::getInstance().removeDirectory(_dir);
    }

    // A plain page over the base page.
    OpenerPage* openPage() {
        // Follows the order of a real opener: the stack is prepared first, which pauses the base
        // page, and the new page is added after it.
        scene->prepareShowLayer();
        auto* made = OpenerPage::create();
        made->setupWithScene(scene);
        scene->addChild(made, 0, UI_TAG_LAYER);
        return made;
    }
    AlertDialog* openDialog() {
        // The plain preparation is for a first dialog; it pauses what lies below and parks
        // nothing.
        scene->showDialogPrepare();
        AlertDialog* dialog = AlertDialog::create();
        dialog->setupWithScene(scene);
        scene->addChild(dialog, UIScene::kDialogZ, UI_TAG_DIALOG);
        return dialog;
    }
    // Holds what a failed opener must leave alone. The child pointers are compared and not
    // followed, but the list keeps child order, so a reordered stack counts as a change too.
    struct Snapshot {
        std::vector<engine::Node*> children;
        bool basePaused, navPaused, pagePaused;
        std::size_t parked;
    };
    Snapshot snapshot(UILayer* page) const {
        // A null page is recorded as not paused, so the snapshot can be used without a page.
        Snapshot shot{{}, base->isPaused(), nav->isPaused(), page && page->isPaused(), scene->getParkedDialogCount()};
        for (engine::Node* child : scene->getChildren()) shot.children.push_back(child);
        return shot;
    }
    void expectUnchanged(const Snapshot& before, UILayer* page) const {
        // Reads the page again, so the caller must keep it alive with a RefPtr if the opener might
        // have removed it.
        const Snapshot after = snapshot(page);
        EXPECT_EQ(after.children, before.children);
        EXPECT_EQ(after.basePaused, before.basePaused);
        EXPECT_EQ(after.navPaused, before.navPaused);
        EXPECT_EQ(after.pagePaused, before.pagePaused);
        EXPECT_EQ(after.parked, before.parked);
    }

    engine::HeadlessDirector app;
    UIScene* scene = nullptr;
    OpenerPage* nav = nullptr;
    OpenerPage* base = nullptr;
    std::string _dir;
    std::vector<std::string> _paths;
};

TEST_F(UISceneOpenersTest, StagePopUpOpenersPassWorldStageLevelAndKindAsPages) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // what they need comes from the scene argument and the singletons.
        void (*open)(UIScene*);
        int world, stage, level, type;
    };
    // The elite row shows the stored world and the page's world apart: opening map 1 stores 101,
    // and the stage page is still expected to report 1. The material and event rows run after it
    // and expect world 0, so a page that took over the stored 101 would fail.
    const Case cases[] = {
        {"adventure stage in world 2",
         [](UIScene* s) {
             AccountManager::sharedAccountManager()->setCurrentWorld(2);
             s->showAdvStageLayer(5);
         },
         2, 5, 0, 0},
        {"elite stage after the elite map of world 1",
         [](UIScene* s) {
             s->showEliteBattleLayer(1);
             EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 101);
             s->showEliteStageLayer(5);
         },
         1, 5, 0, 1},
        {"material stage", [](UIScene* s) { s->showMaterialStageLayer(4, 2); }, 0, 4, 2, 2},
        {"event stage", [](UIScene* s) { s->showEventStageLayer(7, 1); }, 0, 7, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(scene);
        auto* stage = dynamic_cast<StageLayer*>(scene->getChildByTag(UI_TAG_LAYER));
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->getLocalZOrder(), 0);
        EXPECT_EQ(stage->getWorld(), c.world);
        EXPECT_EQ(stage->getStage(), c.stage);
        EXPECT_EQ(stage->getLevel(), c.level);
        EXPECT_EQ(stage->getStageType(), c.type);
        EXPECT_TRUE(base->isPaused());
        // A stage pop-up leaves the navigator usable, unlike the team builder, which pauses it.
        EXPECT_FALSE(nav->isPaused());
        // Closes the page so that the next row starts from the bare base page.
        scene->returnHomeLayer();
    }
}

TEST_F(UISceneOpenersTest, TheWorldMapsStoreTheirWorldAndTheEliteOneAHundredMore) {
    scene->showBattleLayer(1);
    auto* map = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->getIsElitType());
    EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 1);

    // World 0 is used here because it gives exactly 100, the offset alone. It opens over the first
    // map without going home, so the tag must now lead to the new map.
    scene->showEliteBattleLayer(0);
    map = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getIsElitType());
    EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 100);
}

TEST_F(UISceneOpenersTest, TheStageTeamBuilderCoversThePausedNavigatorAndLearnsItsStageAfterItsTag) {
    OpenerPage* stage = openPage();
    // The opener takes this page out of the scene, and its parent is read afterwards; without this
    // reference the page could be freed by then.
    engine::RefPtr<OpenerPage> keep(stage);
    scene->showTeamBuildPVELayer(20305, STAGE_TYPE_NORMAL, 0, -1);
    engine::Node* builder = scene->getChildByTag(UI_TAG_LAYER);
    ASSERT_NE(dynamic_cast<TeamBuilderFacebookFriendLayer*>(builder), nullptr);
    // At the draw order of a dialog the builder lies over the navigator, which is why the
    // navigator has to be paused with the base page.
    EXPECT_EQ(builder->getLocalZOrder(), UIScene::kDialogZ);
    EXPECT_EQ(stage->getParent(), nullptr) << "the pop-up is replaced";
    EXPECT_TRUE(nav->isPaused());
    EXPECT_TRUE(base->isPaused());
    // The exact list also shows what the opener leaves out: no "grid" line, so building the animal
    // list is not the opener's work.
    EXPECT_EQ(g_opened, (std::vector<std::string>{"setup team 0 limit -1", "stage 20305 tag 11", "type 0"}));
}

TEST_F(UISceneOpenersTest, TheMaterialDialogParksTheOpenDialogAndSwapsItsFirstTwoArguments) {
    openPage();
    AlertDialog* first = openDialog();
    engine::RefPtr<AlertDialog> keep(first);
    scene->showMaterialDialog(1, 2, 3, 4);
    auto* dialog = dynamic_cast<MaterialDetailDialog*>(scene->getChildByTag(UI_TAG_DIALOG));
    ASSERT_NE(dialog, nullptr);
    // The call passed 1, 2, 3, 4 and the dialog received 2, 1, 3, 4: the first two change places
    // and the last two keep theirs.
    EXPECT_EQ(g_opened, (std::vector<std::string>{"four 2 1 3 4"}));
    EXPECT_EQ(scene->getParkedDialogCount(), 1u);
    EXPECT_EQ(first->getParent(), nullptr);
    // This flag tells the closing code that a parked dialog is waiting; without it the dialog
    // would close as if it had been the first.
    EXPECT_TRUE(dialog->getFromDialog());

    dialog->cancelPress(nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), first) << "closing it brings the parked dialog back";
}

TEST_F(UISceneOpenersTest, ADialogThatMayOpenOverADialogIsAPlainDialogWhenNoneIsOpen) {
    openPage();
    // The argument allows opening over another dialog, but with none open there is nothing to
    // park, so the dialog must not be marked as coming from one.
    scene->showGoldExchangeDialog(true);
    auto* dialog = dynamic_cast<GoldExchangeDialog*>(scene->getChildByTag(UI_TAG_DIALOG));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getFromDialog());
    EXPECT_EQ(scene->getParkedDialogCount(), 0u);
    // Closing must leave the slot empty; a wrong mark would send it looking for a parked dialog.
    dialog->okPress(nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
}

TEST_F(UISceneOpenersTest, TheDuelPlayerInfoIsTheSocialVariantExactlyWhenTheOpponentHasAServerId) {
    struct Case {
        const char* name;
        engine::VariantMap opponent;
        bool social;
    };
    // The presence of the key decides and not its value: a server id of 0 or null still gives the
    // social dialog.
    const Case cases[] = {
        {"no server id", {{"userid", 9}}, false},
        {"server id 0", {{"userid", 9}, {"serverid", 0}}, true},
        {"server id null", {{"serverid", engine::Variant()}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DualManager::getInstance()->setDuelInfoDesc(c.opponent);
        scene->showDuelPlayerInfoLayer();
        engine::Node* dialog = scene->getChildByTag(UI_TAG_DIALOG);
        // A cast of a null node gives null, so if no dialog opened, one of these two checks fails
        // in every row.
        EXPECT_EQ(dynamic_cast<FacebookDuelPlayerInfoLayer*>(dialog) != nullptr, c.social);
        EXPECT_EQ(dynamic_cast<DuelPlayerInfoLayer*>(dialog) != nullptr, !c.social);
        scene->returnFromDialog();
    }
}

TEST_F(UISceneOpenersTest, ABasePageForgetsThePageABattleWouldReturnTo) {
    // Values other than -1, so that the reset checked below can be seen.
    AdventureManager::getInstance()->setAdvBackStageID(3);
    AdventureManager::getInstance()->setAdvBackMaterialID(4);
    scene->showBattleBaseLayer();
    // Proves that a new base page was built; the opener must have got that far for the reset to
    // belong to it.
    ASSERT_NE(scene->getChildByTag(UI_TAG_BASE_LAYER), base);
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackStageID(), -1);
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackMaterialID(), -1);
}

// A screen that cannot be shown (no layout, or a root of another class, as
// for screens still to be built) changes nothing, whatever its kind.
TEST_F(UISceneOpenersTest, AnUnbuiltScreenLeavesTheStackAsItWas) {
    struct Case {
        const char* name;
        void (*open)(UIScene*);
        const char* logged;
    };
    // Two kinds of failure are covered: a layout that cannot be read, and one that is read but
    // whose root is not the class the opener needs. The last column tells them apart by the
    // message logged.
    const Case cases[] = {
        {"base page", [](UIScene* s) { s->showShopLayer(); }, "cannot be read"},
        {"summon page of a kind", [](UIScene* s) { s->showSummonLayer(1); }, "cannot be read"},
        {"page", [](UIScene* s) { s->showOptionNotificationLayer(); }, "cannot be read"},
        {"page of another class", [](UIScene* s) { s->showLeagueLayer(); }, "is not a LeagueLayer"},
        {"world map of a world without layout", [](UIScene* s) { s->showBattleLayer(9); }, "cannot be read"},
        {"covering page", [](UIScene* s) { s->showBlackMarketLayer(); }, "cannot be read"},
        {"dialog", [](UIScene* s) { s->showEnergyDialog(true); }, "cannot be read"},
        {"dialog over a dialog", [](UIScene* s) { s->showExchangeAlertDialog("GoldExchangeTimes", 2); },
         "cannot be read"},
    };
    // Screens built since: a broken layout keeps their openers' cases.
    for (const char* built : {"Layer_SummonGoldLayer_iphone5.uilx", "Layer_OptionNotificationLayer_iphone5.uilx"}) {
        // The temporary directory is searched before the shipped layouts, so these two unreadable
        // files are found in their place.
        std::ofstream broken(_dir + built);
        broken << "{ not a layout";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenerPage* page = openPage();
        engine::RefPtr<OpenerPage> keepPage(page);
        // With a page and a dialog open, base page, navigator and page are all paused, so an
        // opener that resumed or removed one too early would show in the snapshot.
        AlertDialog* dialog = openDialog();
        engine::RefPtr<AlertDialog> keepDialog(dialog);
        // A known world, because the world map opener must not store its 9 before it knows that
        // the map can be shown.
        AccountManager::sharedAccountManager()->setCurrentWorld(1);
        const Snapshot before = snapshot(page);
        // Cleared for each row, so the message found below comes from this opener and not from an
        // earlier one.
        app.log().clear();

        c.open(scene);
        expectUnchanged(before, page);
        EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 1);
        EXPECT_TRUE(app.log().contains(c.logged));
        scene->returnHomeLayer();
    }
}

TEST_F(UISceneOpenersTest, OpenersThatShowNothingRunNoPreparationAndAnUnknownSummonKindNothing) {
    OpenerPage* page = openPage();
    // The open page is running at this point. A preparation for a dialog would pause it and one
    // for a page would remove it, so either would break the comparison.
    const Snapshot before = snapshot(page);
    scene->showFriendExpentDialog();
    scene->showTeamDetailLayer({}, 0, false, {});
    scene->showTeamLeaderAlert(nullptr);
    scene->showTeamFriendAlert(nullptr);
    scene->showRecastAnimalConfirmDialog(1);
    scene->showFuseBookResultDialogWithMaterialID(1, 2);
    scene->showWareHouseAnimalTargetLayer(0);
    // 4 and -1 lie on both sides of the kinds the hub knows; neither may open a page or fall back
    // to another kind.
    scene->showSummonLayer(4);
    scene->showSummonLayer(-1);
    expectUnchanged(before, page);
    EXPECT_FALSE(page->isPaused());
}

TEST_F(UISceneOpenersTest, TheStoreFullNoticesAndTheFuseBookArePlainPagesThatCloseHome) {
    const char* const names[] = {"animal store full", "equipment store full", "fuse book"};
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(names[which]);
        OpenerPage* page = openPage();
        // The notice replaces this page, and its parent is read afterwards, so the test must hold
        // on to it.
        engine::RefPtr<OpenerPage> keepPage(page);
        if (which == 0) scene->showAnimalFullAlert(false);
        if (which == 1) scene->showEquipFullAlert(true);
        if (which == 2) scene->showFuseBookLayer(3);
        auto* plain = dynamic_cast<PlainPageLayer*>(scene->getChildByTag(UI_TAG_LAYER));
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(page->getParent(), nullptr);
        EXPECT_TRUE(base->isPaused());

        // These pages have no code of their own in the test: the back key alone must close them
        // and bring base page and navigator back.
        app.pressKey(engine::KeyCode::KEY_BACK);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), nullptr);
        EXPECT_FALSE(base->isPaused()) << "back on the base page";
        EXPECT_FALSE(nav->isPaused());
    }
}

TEST_F(UISceneOpenersTest, AnyTouchRemovesTheHelpOverlayAndReachesNothingBelow) {
    OpenerPage* page = openPage();
    int pageTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, so each touch that gets as far as the page counts once.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++pageTouches;
        return true;
    };
    // With scene graph priority, what is drawn on top hears a touch first, so the help overlay can
    // swallow it before this listener.
    page->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, page);

    scene->showHelpLayer("Help_Test");
    auto* help = dynamic_cast<HelpLayer*>(scene->getChildByTag(UI_TAG_HELP));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), UIScene::kHelpZ);
    EXPECT_EQ(help->getUIScene(), scene);
    EXPECT_FALSE(page->isPaused()) << "nothing below is paused";

    // The first tap removes the overlay and must be used up by it, so the count stays 0; the same
    // tap again finds no overlay and makes it 1.
    app.tap({100, 100});
    EXPECT_EQ(scene->getChildByTag(UI_TAG_HELP), nullptr);
    EXPECT_EQ(pageTouches, 0);
    app.tap({100, 100});
    EXPECT_EQ(pageTouches, 1) << "the page hears touches again";
}

TEST_F(UISceneOpenersTest, OpeningAPageRemovesTheHelpOverlay) {
    scene->showHelpLayer("Help_Test");
    ASSERT_NE(scene->getChildByTag(UI_TAG_HELP), nullptr);
    scene->showBattleLayer(0);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_HELP), nullptr);
    EXPECT_NE(dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER)), nullptr);
}

TEST_F(UISceneOpenersTest, AHelpKeyThatIsAPathOpensNothing) {
    // "Help_Test" alone opens an overlay in the tests above, so here the empty key and the path
    // parts are what must be refused.
    for (const char* key : {"", "../Help_Test", "openers/Help_Test"}) {
        SCOPED_TRACE(key);
        scene->showHelpLayer(key);
        EXPECT_EQ(scene->getChildByTag(UI_TAG_HELP), nullptr);
    }
}
