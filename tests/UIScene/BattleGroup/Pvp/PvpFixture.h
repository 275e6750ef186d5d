/*
 * Builds a complete game environment around a hub for each test and takes it down afterwards.
 * Requests from the screens pass through the net manager into the transport, where sent() drains
 * them. Answers go the other way: queueReply encodes a body and puts it in the receive queue, and
 * stepping the director lets the screens take it. Much of the state lives in singletons that
 * outlive a test, so SetUp resets them before the hub is created, and the order of its steps
 * matters. The remaining helpers read the hub's slots, labels, timelines and sounds, or build
 * sample records.
 */
#pragma once
// What the PvP screen tests share: a headless director of the iphone5 class
// with the game's layouts and sample tables on the search path, a transport
// without worker threads whose requests are parked, the PvP loaders, a
// running hub, the tutorial hooks recorded, and a recording dialog for the
// animal detail that a later subsystem builds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "GameModes/DualManager.h"
#include "GameModes/GameModeRecords.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/BattleGroup/PvpLoaders.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLayerModule.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/UIScene.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

// Counts the duel introductions the PvP hub asks the tutorial manager for;
// no tutorial runs.
class PvpTutorial {
public:
    PvpTutorial() {
        TutorialManager* manager = TutorialManager::getInstance();
        manager->setIsTutorialRunning(false);
        // The observer captures this object's address. The destructor therefore has to remove it
        // from the singleton, and copying is forbidden because a copy would not be the object the
        // manager calls.
        manager->setFeatureObserver([this](const char* table, int) {
            if (std::string(table) == TutorialManager::kDuelTable) ++duelPages;
        });
    }
    ~PvpTutorial() { TutorialManager::getInstance()->setFeatureObserver({}); }
    PvpTutorial(const PvpTutorial&) = delete;
    PvpTutorial& operator=(const PvpTutorial&) = delete;
    int duelPages = 0;
};

// The animal detail of a later subsystem, by its class name (the hub checks
// it): counts its duel-desc set-ups.
namespace pvptest {
class AnimalDetailLayer : public AlertDialog, public AnimalDetailSetup {
public:
    static AnimalDetailLayer* create() { return engine::createAndInit<AnimalDetailLayer>(); }
    void setCurrentPanelIndex(int) override {}
    // The plain set-ups hand the scene to AlertDialog and count nothing. The counter and the
    // stored desc change only in the duel-desc variant, so a test can tell which way the dialog
    // was opened.
    void setupWithScene(HubScene* scene, int, int) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantMap&) override { AlertDialog::setupWithScene(scene); }
    void setupWithSceneWithDuelDesc(HubScene* scene, const engine::VariantList& desc) override {
        AlertDialog::setupWithScene(scene);
        ++setups;
        shown = desc;
    }
    void setupWithSceneWithPreviewAnimalDesc(HubScene* scene, const engine::VariantList&) override {
        AlertDialog::setupWithScene(scene);
    }
    // Static, so that tests can read both after the dialog has closed. SetUp sets the counter back
    // to zero; the stored desc stays until the next duel-desc set-up replaces it.
    static inline int setups = 0;
    static inline engine::VariantList shown;
};
}  // namespace pvptest
using StandInDialog = pvptest::AnimalDetailLayer;

// Lets a layout file create a class of the tests: the library finds the loader by the registered
// class name, and createNode answers with a new Made, ignoring the parent and the reader.
template <class Made>
class StandInLoader : public engine::ColorLayerLoader {
public:
    static StandInLoader* loader() {
        auto* made = new StandInLoader();
        // The loader is handed out autoreleased, so whoever wants to keep it must retain it.
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Made::create(); }
};

// The top bar: counts its redraws.
class CountingNavigator : public UILayer, public HubNavigator {
public:
    static CountingNavigator* create() { return engine::createAndInit<CountingNavigator>(); }
    void hideDetail() override {}
    void checkNewIcon() override {}
    void updateAllState() override { ++redraws; }
    int redraws = 0;
};

class PvpTest : public ::testing::Test {
protected:
    // The first size is the same 1136 by 640 that SetUp reports to DataManager as the frame size.
    // The two have to agree, or the engine and the game would work with different screens.
    PvpTest() : app(engine::HeadlessDirector::Options{{1136, 640}, {568, 320}, engine::kTargetPlatformPhone, "pvp"}) {}

    void SetUp() override {
        TransportSettings settings;
        settings.start_threads = false;
        // Installed before the net manager is touched, so that its traffic goes to this transport.
        // Without worker threads nothing is sent in the background, and a test sees its requests
        // at a moment it chooses.
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal. Each test gets a directory of its own.
        char pattern[] = "/tmp/pvp_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        // The test's own directory is listed first, so a layout written there is looked for before
        // the game's exported ones.
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_BINARY_DIR) + "/data/"});
        AccountManager::sharedAccountManager()->resetState();
        AccountManager::sharedAccountManager()->setPlayerID(kPlayerID);
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
        LocalizationManager::getInstance()->setLocalName("en");
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        LayoutManager::getInstance()->registerNodeLoader();
        registerPvpLoaders(library);
        TeamLayerModule::registerLoaders();
        // The name has to equal the root class in the layout written below. That match is what
        // makes loading the file produce the recording dialog.
        library->registerNodeLoader("AnimalDetailLayer", StandInLoader<StandInDialog>::loader());
        // The counter is static and would otherwise carry over from the previous test.
        StandInDialog::setups = 0;
        // The detail of a later subsystem, by its real file name.
        writeLayout("Dialog_AnimalDetail_iphone5.uilx", "AnimalDetailLayer");
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
        scenes = SceneManager::getInstance();
        net = NetManager::getInstance();
        net->setSceneEvents(scenes);
        net->resetNetManager();
        // No scene is current until the new hub runs, so nothing that happens during the set-up is
        // passed to a hub of an earlier test.
        scenes->setNowScene(nullptr);
        GameModeRecords::destroyForTest();
        ThirdPartySDKManager::setVarnokVersionForTest(false);
        // Empties the journal that effects() and okSounds() read, so their results start with this
        // test.
        engine::SimpleAudioEngine::getInstance()->reset();
        AccountManager::sharedAccountManager()->setMuteEffect(false);
        SoundController::getInstance()->reloadSwitches();
        host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        engine::VariantMap status{{"exp", 0}, {"gold", 1000}, {"jewel", 200}};
        // Every test starts with the same player: no experience, 1000 gold and 200 jewels. It is
        // loaded before the hub is created, so the hub's first drawing can already use it.
        PlayerManager::getInstance()->loadPlayerStatus(status);
        PlayerManager::getInstance()->setDuelTutorialStep(1);
        // The connection is opened before the hub exists, so a request made while the hub starts
        // already has a socket.
        connect();
        hub = app.runScene(UIScene::create());
        scenes->setNowScene(hub);
    }
    void TearDown() override {
        ThirdPartySDKManager::setVarnokVersionForTest(false);
        // The scene manager lets go of the hub first, because the director that runs it is
        // destroyed with the fixture right after this method.
        scenes->setNowScene(nullptr);
        net->resetNetManager();
        GameModeRecords::destroyForTest();
        files().removeDirectory(_dir);
    }

    static constexpr int kPlayerID = 5001;

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    // Writes the smallest layout that names a root class. For "AnimalDetailLayer" the file reads
    // {"root": {"class": "AnimalDetailLayer"}}, with no properties and no children.
    void writeLayout(const std::string& name, const std::string& rootClass) const {
        ASSERT_TRUE(files().writeStringToFile(R"({"root": {"class": ")" + rootClass + R"("}})", _dir + name));
    }
    static PlayerManager* player() { return PlayerManager::getInstance(); }
    static DualManager* duel() { return DualManager::getInstance(); }
    zq_sockets& transport() { return zq_sockets::singleton(); }

    void connect() {
        net->setSocketIp("127.0.0.1");
        net->setSocketPort("1");
        net->connectSocket();
        // An id of 1 or more means that the net manager holds a socket. The address is only a
        // placeholder for a transport that runs no threads.
        ASSERT_GE(net->getSocketId(), 1);
    }
    void queueReply(_MsgEnum id, const engine::VariantMap& body) {
        message reply;
        reply.client_encode(NetManager::mapToRequestText(body), id);
        // The newest request of the id awaiting its reply, as the server
        // would echo it; a number no request has otherwise.
        const uint32_t awaited = zq_sockets::singleton().newest_awaited(id);
        // Zero means that no request of this id is waiting, as with a message the server sends
        // unasked. Such a reply takes the next number of the fixture's own series.
        reply.set_seqno(awaited != 0 ? awaited : _seqno++);
        transport().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    }
    // Queues the reply and steps until the screens took it.
    void reply(_MsgEnum id, const engine::VariantMap& body, int frames = 3) {
        queueReply(id, body);
        // Queueing alone does not reach the screens; they take the reply while frames run. Use
        // queueReply directly when several replies should arrive together.
        app.step(frames);
    }
    // The requests parked since the last call, oldest first, as (id, body).
    std::vector<std::pair<uint32_t, engine::VariantMap>> sent() {
        std::vector<std::pair<uint32_t, engine::VariantMap>> all;
        message parked;
        // Reading takes the messages out of the queue, so a second call returns just what was
        // parked in between. A test can also call this to discard earlier requests before the
        // action it wants to check.
        while (transport().get_msg_of_send_error(parked))
            all.emplace_back(parked.get_id(), NetManager::jsonTextToMap(parked.body_text()));
        return all;
    }
    // Drains the same queue as sent(), so the bodies are gone afterwards. Call sent() instead when
    // a test needs both ids and bodies.
    std::vector<uint32_t> sentIds() {
        std::vector<uint32_t> ids;
        for (auto& [id, body] : sent()) ids.push_back(id);
        return ids;
    }

    // Null means either an empty slot or a node of another type. The same holds for basePage() and
    // dialog(), which look at the hub's other two slots.
    template <class T>
    T* page() const {
        return dynamic_cast<T*>(hub->getChildByTag(UI_TAG_LAYER));
    }
    template <class T>
    T* basePage() const {
        return dynamic_cast<T*>(hub->getChildByTag(UI_TAG_BASE_LAYER));
    }
    template <class T>
    T* dialog() const {
        return dynamic_cast<T*>(hub->getChildByTag(UI_TAG_DIALOG));
    }
    // A missing parent gives an empty string instead of a crash, so comparing with "" does not
    // prove that the parent exists.
    static std::string text(engine::Node* parent, int tag) {
        return parent ? LabelText::get(parent->getChildByTag(tag)) : "";
    }
    static std::string lastTimeline(engine::Node* root) {
        engine::TimelineManager* timelines = engine::TimelineManager::fromNode(root);
        return timelines ? timelines->getLastRunTimelineName() : "";
    }
    static std::vector<std::string> effects() {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event : engine::SimpleAudioEngine::getInstance()->journal())
            files.push_back(event.file);
        return files;
    }
    // Counts over the whole journal since SetUp. To check a single press, compare the count before
    // it with the count after it.
    static int okSounds() {
        int count = 0;
        for (const std::string& file : effects())
            if (file == "SE_button_confirm.mp3") ++count;
        return count;
    }

    // An animal desc in wire order with the leader flag appended.
    static engine::VariantList animal(int id, int uniqueID, bool leader, int exp = 0) {
        // 18 values: the id is at index 0, the experience at 1, the unique id at 16 and the leader
        // flag at 17.
        return engine::VariantList{id, exp, 1, 1, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID, leader};
    }
    // The same order without the flag, so 17 values, with the experience fixed at 0.
    static engine::VariantList desc(int id, int uniqueID) {
        return engine::VariantList{id, 0, 1, 1, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID};
    }
    // The animal is the same in every entry, and there is no server id; tests of friend rows add
    // one.
    static engine::VariantMap rankingEntry(int userID, const std::string& name, int group, int cup) {
        return engine::VariantMap{
            {"userid", userID}, {"nickname", name}, {"pvpgroup", group}, {"cup", cup}, {"petpartdesc", desc(0, 1)}};
    }

    // Members are built in this order and destroyed in reverse. The director therefore exists
    // before everything below it and outlives it, and the host is there before scopedHost refers
    // to it.
    engine::HeadlessDirector app;
    // The function given to the host ignores the work it receives, so tasks passed to it are
    // dropped and never run.
    host::SimulatedHost host{[](std::function<void()>) {}};
    host::ScopedHost scopedHost{host};
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    PvpTutorial tutorial;
    // Not owned here: the director runs the scene, and the pointer is set at the end of SetUp.
    UIScene* hub = nullptr;

private:
    std::string _dir;
    // Starts at 1073741824, far above the numbers a test's few requests reach, so a reply nobody
    // asked for is not taken for the answer to one of them.
    uint32_t _seqno = 1u << 30;
};
