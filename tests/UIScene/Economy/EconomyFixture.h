#pragma once
// A running hub (1136 x 640, "iphone5") built by its own preparation with the
// real top bar, the sample data tables, a player loaded from a status reply
// and stand-in pages for the screens the top bar and the home page open
// (fixtures/: a TestPage named after the screen).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/AlertDialogNet.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Frame/UILayerNet.h"
#include "Core/LabelText.h"
#include "GameModes/ChallengeManager.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "Platform/ShopManager.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialRecorder.h"
#include "UIScene/Economy/EconomyLoaders.h"
#include "UIScene/Economy/HomeLayer.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "UIScene/HubPageHooks.h"
#include "UIScene/HubPurchaseState.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"
#include "engine/ui/MenuItem.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

namespace economy_test {

// Every call the stand-ins below are told of, in order.
inline std::vector<std::string>& hubCalls() {
    // The inline function has one static vector for the whole program, shared by all test files
    // that include this header. It outlives a test, so SetUp has to empty it.
    static std::vector<std::string> calls;
    return calls;
}

// Stand-ins for the screens of later issues, named as their classes (the
// hub's openers check the root class of a layout); the fixture layouts also
// give each a name.
#define ECONOMY_STAND_IN(Name, ...)                                     \
    class Name : public __VA_ARGS__ {                                   \
    public:                                                             \
        static Name* create() { return engine::createAndInit<Name>(); } \
    }
// The macro's variadic parameter lets a base list contain commas. Each class gets its own
// create(), since an inherited one would build the base type and fail a check on the root class.
ECONOMY_STAND_IN(TestPage, UILayer);
ECONOMY_STAND_IN(TestNetPage, UILayerNet);
ECONOMY_STAND_IN(TestNetDialog, AlertDialogNet);
ECONOMY_STAND_IN(DuelLayer, UILayerNet);
ECONOMY_STAND_IN(ChallengeLayer, UILayerNet);
ECONOMY_STAND_IN(AchievementLayer, UILayerNet);
ECONOMY_STAND_IN(GoldExchangeDialog, AlertDialogNet);
ECONOMY_STAND_IN(FeatExchangeDialog, AlertDialogNet);
ECONOMY_STAND_IN(NoticeLayer, AlertDialogNet);
ECONOMY_STAND_IN(TotalBonusLayer, AlertDialogNet);
#undef ECONOMY_STAND_IN

// The store page or overlay with its purchase flag.
class TestStore : public UILayer, public HubPurchaseState {
public:
    static TestStore* create() { return engine::createAndInit<TestStore>(); }
    bool getIsPurchase() const override { return purchasing; }
    // Tests set this directly to play a purchase in progress; getIsPurchase reports it unchanged.
    bool purchasing = false;
};
class ShopLayer : public TestStore {
public:
    // Hides TestStore::create, which would return a plain TestStore without the ShopLayer type.
    static ShopLayer* create() { return engine::createAndInit<ShopLayer>(); }
};

// Both setup overloads end in the one-argument base setup, so the int is dropped and leaves no
// trace. Only sendSummonMessage is recorded.
class SummonDiamondLayer : public UILayerNet, public SummonLayerSetup {
public:
    static SummonDiamondLayer* create() { return engine::createAndInit<SummonDiamondLayer>(); }
    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int) override { UILayerNet::setupWithScene(scene); }
    void sendSummonMessage() override { hubCalls().push_back("summon message"); }
};
class SummonGoldLayer : public SummonDiamondLayer {
public:
    static SummonGoldLayer* create() { return engine::createAndInit<SummonGoldLayer>(); }
};

// Only the overload with a list number is recorded: opening with list 2 adds "warehouse list 2",
// while the plain setup adds nothing. A test can therefore tell which overload an opener used.
class WareHouseLayerGeneral : public UILayerNet, public ScreenSetupInt {
public:
    static WareHouseLayerGeneral* create() { return engine::createAndInit<WareHouseLayerGeneral>(); }
    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int list) override {
        UILayerNet::setupWithScene(scene);
        hubCalls().push_back("warehouse list " + std::to_string(list));
    }
};

class MailLayer : public UILayerNet, public ScreenSetupFloat {
public:
    static MailLayer* create() { return engine::createAndInit<MailLayer>(); }
    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, float) override { UILayerNet::setupWithScene(scene); }
};

// The text recorded shows the flag: true gives "energy from battle" and false gives "energy". The
// plain setup records nothing, so an empty list means the bool overload was not reached.
class EnergyAlertDialog : public AlertDialogNet, public ScreenSetupBool {
public:
    static EnergyAlertDialog* create() { return engine::createAndInit<EnergyAlertDialog>(); }
    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, bool fromBattle) override {
        AlertDialogNet::setupWithScene(scene);
        hubCalls().push_back(fromBattle ? "energy from battle" : "energy");
    }
};

class AnimalDetailLayer : public AlertDialog {
public:
    static AnimalDetailLayer* create() { return engine::createAndInit<AnimalDetailLayer>(); }
    // Records the press without calling AlertDialog's own closePress, so this override does not
    // close the dialog itself.
    void closePress(engine::Ref*) override { hubCalls().push_back("detail closed"); }
};

class SoicalLayer : public UILayer, public HubSocialPage {
public:
    static SoicalLayer* create() { return engine::createAndInit<SoicalLayer>(); }
    void checkNewMail() override { hubCalls().push_back("social mail"); }
};

// Both hub callbacks only add a line, so a test sees how often and in which order they came, not a
// changed page.
class DailyQuestLayer : public UILayerNet, public HubQuestPage {
public:
    static DailyQuestLayer* create() { return engine::createAndInit<DailyQuestLayer>(); }
    void refreshLayer() override { hubCalls().push_back("quests refreshed"); }
    void checkNewIcon() override { hubCalls().push_back("quest icons"); }
};

class FriendPage : public UILayerNet, public HubFriendPage {
public:
    static FriendPage* create() { return engine::createAndInit<FriendPage>(); }
    void refreshScrollView() override { hubCalls().push_back("friends refreshed"); }
};

template <class T>
class Loader : public engine::ColorLayerLoader {
public:
    static Loader* loader() {
        auto* made = new Loader();
        // The new loader belongs to the autorelease pool, so whoever keeps it beyond the pool's
        // next clearing must hold a reference.
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
};

// Level 1 (150 experience: 50 of 220 inside the level), energy 20 of 31
// with 125 s to the next point, no VIP, nothing new, every feature locked.
inline engine::VariantMap baseStatus() {
    // Returned by value, so a test can take the map, change single entries and pass it to
    // loadPlayer without affecting other tests. Gold, jewel and feat differ, which makes a label
    // showing the wrong one stand out.
    engine::VariantMap status;
    status["nickname"] = "Mira";
    status["exp"] = 150;
    status["energy"] = 20;
    status["energytime"] = 125;
    status["gold"] = 1234;
    status["jewel"] = 56;
    status["feat"] = 78;
    status["vipexp"] = 0;
    status["cdlist"] = engine::VariantList{100, 100};
    status["eventtime"] = engine::VariantList{0, 0, 0, 0};
    status["tutorialsteplist"] = engine::VariantList{1, 1, 1, 1, 1, 0, 1};
    return status;
}

// Experience at the first level above each unlock.
constexpr int kExpBlackMarket = 5220;  // level 9
// This is total experience, not a level: put it in the "exp" entry of a status before loading the
// player.
constexpr int kExpPvp = 22420;         // level 19

}  // namespace economy_test

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace economy_test;
        // No transport threads: they would sleep on the test clock.
        TransportSettings settings;
        // Must be set before the socket singleton is built from these settings, as the constructor
        // receives them once.
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        // mkdtemp overwrites the six X characters in place, so this must be a writable array and
        // not a pointer to a literal. If it fails, the assertion leaves SetUp and the test body
        // does not run.
        char pattern[] = "/tmp/economy_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Economy/fixtures/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_BINARY_DIR) + "/data/"});
        // The lambda captures nothing, so the singleton can keep it after this fixture is gone.
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        AccountManager::sharedAccountManager()->resetState();
        // The hub's sheets are plain property lists on the search path.
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });

        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        registerEconomyLoaders(library);
        UISceneModule::registerLoaders();
        // The string is the class name a layout asks for. Nothing ties it to the template argument
        // at compile time, so change the two together.
        registerStandIn<TestPage>(library, "TestPage");
        registerStandIn<TestNetPage>(library, "TestNetPage");
        registerStandIn<TestNetDialog>(library, "TestNetDialog");
        registerStandIn<TestStore>(library, "TestStore");
        registerStandIn<ShopLayer>(library, "ShopLayer");
        registerStandIn<DuelLayer>(library, "DuelLayer");
        registerStandIn<ChallengeLayer>(library, "ChallengeLayer");
        registerStandIn<AchievementLayer>(library, "AchievementLayer");
        registerStandIn<GoldExchangeDialog>(library, "GoldExchangeDialog");
        registerStandIn<FeatExchangeDialog>(library, "FeatExchangeDialog");
        registerStandIn<NoticeLayer>(library, "NoticeLayer");
        registerStandIn<TotalBonusLayer>(library, "TotalBonusLayer");
        registerStandIn<SummonDiamondLayer>(library, "SummonDiamondLayer");
        registerStandIn<WareHouseLayerGeneral>(library, "WareHouseLayerGeneral");
        registerStandIn<MailLayer>(library, "MailLayer");
        registerStandIn<EnergyAlertDialog>(library, "EnergyAlertDialog");
        registerStandIn<DailyQuestLayer>(library, "DailyQuestLayer");
        registerStandIn<SoicalLayer>(library, "SoicalLayer");
        hubCalls().clear();

        scenes = SceneManager::getInstance();
        // The scene manager is a singleton, so the current scene and the notice and bonus flags
        // are reset here rather than carried over from an earlier test.
        scenes->setNowScene(nullptr);
        scenes->setNeedShowNotice(false);
        scenes->setNeedShowBonus(false);
        // The signature describes a static method that takes three strings and returns nothing.
        host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");

        // Must come before loadPlayer, which works through this member.
        player = PlayerManager::getInstance();
        loadPlayer(baseStatus());
        // Empty lists here and below replace whatever an earlier test left in these singletons.
        player->setupMailList({});
        player->setIsFirstLogin(false);
        player->refreshReformableAnimalArray();
        AchievementManager::getInstance()->setupAchievementStep({});
        AchievementManager::getInstance()->setupRewardStep({});
        DailyQuestManager::getInstance()->setupQuestInfoList({});
        NetManager::getInstance()->setupGameNoticeList({});
        ChallengeManager::getInstance()->loadChallengeInfo({});
        ShopManager::getInstance()->setShopDirty(false);
    }

    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the manager drops its scene pointer
        // while the director still exists.
        scenes->setNowScene(nullptr);
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    template <class T>
    static void registerStandIn(engine::NodeLoaderLibrary* library, const char* name) {
        library->registerNodeLoader(name, economy_test::Loader<T>::loader());
    }

    // Takes the map by value, so the caller's map stays as it was whatever loading does with it.
    void loadPlayer(engine::VariantMap status) { player->loadPlayerStatus(status); }

    // The hub after its preparation, with its top bar.
    UIScene* runHub() {
        hub = app.runScene(UIScene::create());
        // The cast gives null if the layer has another type. EXPECT is used because ASSERT cannot
        // return from a non-void function; the test is marked failed but carries on with a null
        // nav.
        nav = dynamic_cast<NavigatorLayer*>(hub->getNavLayer());
        EXPECT_NE(nav, nullptr);
        return hub;
    }

    std::string label(engine::Node* parent, int tag) const { return LabelText::get(parent->getChildByTag(tag)); }
    bool visible(engine::Node* parent, int tag) const {
        engine::Node* node = parent->getChildByTag(tag);
        // A missing child fails the test as well as returning false, so a check that something is
        // hidden cannot pass on a mistyped tag.
        EXPECT_NE(node, nullptr) << "no child " << tag;
        return node && node->isVisible();
    }
    // Needs runHub first, and a container tag that exists, because the result of the first lookup
    // is used directly.
    engine::Node* navChild(int container, int tag) const { return nav->getChildByTag(container)->getChildByTag(tag); }
    engine::MenuItem* navTab(int tab) const {
        // Null when the tab is absent or is not a menu item.
        return dynamic_cast<engine::MenuItem*>(navChild(NavigatorLayer::kTabs, tab));
    }
    // The name of the screen at a hub tag, "" for none.
    std::string screenAt(int tag) const {
        engine::Node* node = hub->getChildByTag(tag);
        // A screen without a name also gives "", so an empty result alone does not prove that the
        // tag is free.
        return node ? node->getName() : std::string();
    }
    static std::vector<std::string> soundsHeard() {
        std::vector<std::string> files;
        // Effects only, in journal order; an effect played twice appears twice.
        for (const auto& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        return files;
    }

    // A screen added at a hub tag as the openers would.
    template <class T>
    T* put(int tag, const std::string& name = "") {
        T* screen = T::create();
        screen->setName(name);
        screen->setupWithScene(hub);
        // The tag doubles as the draw order, except that the base layer goes to 0: a screen at tag
        // 30 gets order 30. Nothing already at that tag is removed.
        hub->addChild(screen, tag == UI_TAG_BASE_LAYER ? 0 : tag, tag);
        return screen;
    }

    // Members are destroyed in reverse order, so the director, declared first, outlives all the
    // others.
    engine::HeadlessDirector app;
    // The callback discards each function it is given, so work handed to it never runs.
    host::SimulatedHost host{[](std::function<void()>) {}};
    // Holds a reference to host and so must be declared after it.
    host::ScopedHost scopedHost{host};
    TutorialRecorder tutorial;
    SceneManager* scenes = nullptr;
    PlayerManager* player = nullptr;
    // Null until runHub; the fixture never deletes it.
    UIScene* hub = nullptr;
    NavigatorLayer* nav = nullptr;

private:
    engine::LogCapture _quiet;
    // Set in SetUp with a trailing slash and removed in TearDown, so files written in one test do
    // not reach the next.
    std::string _dir;
};
