/*
 * Runs mode screens against a client whose server side is played by the test. A screen's request
 * stays in the transport until sent() takes it out, and reply() puts an answer into the receive
 * queue and steps a frame so the client can handle it. What a screen asks of the hub or the
 * tutorial manager ends up as plain strings in two calls lists. SetUp needs its order: transport
 * and search paths first, then tables and loaders, then the hub, the connection and the player.
 */
#pragma once
// What the mode-screen tests share: a headless director (iphone5) with the
// game's layouts and sample tables on the search path, a transport without
// worker threads whose sends are parked, a hub that records what the screens
// ask of it, the tutorial hooks recorded, and a player of a chosen level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/Frame/HubScene.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "GameModes/GameModeRecords.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/BattleGroup/BattleModesModule.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/testkit/HeadlessDirector.h"

// A forward declaration is enough, since the hub only takes the pointer and never looks inside.
class StageLayer;

// The hub as the mode screens see it: every opener they call is recorded.
class ModesHub : public HubScene {
public:
    static ModesHub* create() { return engine::createAndInit<ModesHub>(); }
    void showHomeLayer() override { calls.push_back("home"); }
    void showBattleBaseLayer() override { calls.push_back("battle hub"); }
    void showRiftLayer() override { calls.push_back("rift"); }
    // The arguments become part of the entry, so kind 2 at level 3 reads "material stage 2 3" and
    // one string comparison checks them all.
    void showMaterialStageLayer(int kind, int level) override {
        calls.push_back("material stage " + std::to_string(kind) + " " + std::to_string(level));
    }
    void showEventStageLayer(int stage, int level) override {
        calls.push_back("event stage " + std::to_string(stage) + " " + std::to_string(level));
    }
    void showTeamBuildRiftLayer() override { calls.push_back("rift builder"); }
    void showRiftMarketLayer() override { calls.push_back("rift market"); }
    void showEnergyDialog(bool flag) override { calls.push_back(std::string("energy ") + (flag ? "true" : "false")); }
    void showEliteCountDialog() override { calls.push_back("elite count"); }
    void showEliteCountFullDialog() override { calls.push_back("elite count full"); }
    void showRiftResetConfirmDialog() override { calls.push_back("rift reset"); }
    // The stage type is written as its number, after the count and the key.
    void showLackRaidCardDialog(int count, int key, StageType type) override {
        calls.push_back("lack cards " + std::to_string(count) + " " + std::to_string(key) + " " +
                        std::to_string(static_cast<int>(type)));
    }
    // Only the key is recorded; the layer that asked is left out, as it is for the two shops.
    void showEliteRefreshDialog(int key, StageLayer*) override {
        calls.push_back("elite refresh " + std::to_string(key));
    }
    void showExchangeAlertDialog(const std::string& name, int count) override {
        calls.push_back("exchange alert " + name + " " + std::to_string(count));
    }
    void showInstantShop(UILayer*) override { calls.push_back("shop"); }
    void showPrivilegeShop(UILayer*) override { calls.push_back("privilege shop"); }
    void returnFromDialog() override { calls.push_back("return"); }
    void returnFromDialogToDialog() override { calls.push_back("return to dialog"); }
    void updateNavigatorState() override { calls.push_back("top bar"); }
    // In order of calling, and not cleared by the fixture. A test that cares only about later
    // calls has to clear it first.
    std::vector<std::string> calls;
};

// The feature introductions the mode screens ask the tutorial manager for,
// by name; no tutorial runs.
class RecordingModeTutorial {
public:
    // The observer keeps a pointer to this object, which is why the destructor takes it out again
    // and copying is deleted.
    RecordingModeTutorial() {
        TutorialManager* manager = TutorialManager::getInstance();
        manager->setIsTutorialRunning(false);
        manager->setFeatureObserver([this](const char* table, int) {
            // Turned into a string so that the comparisons look at the text and not at the
            // pointer.
            const std::string name = table;
            if (name == TutorialManager::kRiftTable)
                calls.push_back("rift tutorial");
            else if (name == TutorialManager::kMaterialTable)
                calls.push_back("material tutorial");
            else
                calls.push_back(name);
        });
    }
    ~RecordingModeTutorial() { TutorialManager::getInstance()->setFeatureObserver({}); }
    RecordingModeTutorial(const RecordingModeTutorial&) = delete;
    RecordingModeTutorial& operator=(const RecordingModeTutorial&) = delete;
    std::vector<std::string> calls;
};

class ModesTest : public ::testing::Test {
protected:
    // Runs anew for each test, since the managers are singletons and would carry state over from
    // the previous one.
    void SetUp() override {
        TransportSettings settings;
        // With no worker threads nothing leaves the process, and requests wait where sent() can
        // read them.
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        char pattern[] = "/tmp/battle_modes_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_BINARY_DIR) + "/data/"});
        AccountManager::sharedAccountManager()->resetState();
        // Effects must be on for sounds() to have something to report. The sound controller is
        // then told to read the switches again, as the setting itself lives in the account
        // manager.
        AccountManager::sharedAccountManager()->setMuteEffect(false);
        SoundController::getInstance()->reloadSwitches();
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
        LocalizationManager::getInstance()->setLocalName("en");
        // Both registrations must come before the first readScreen(), which builds its nodes
        // through these loaders.
        LayoutManager::getInstance()->registerNodeLoader();
        BattleModesModule::registerLoaders();

        scenes = SceneManager::getInstance();
        net = NetManager::getInstance();
        net->setSceneEvents(scenes);
        net->resetNetManager();
        scenes->setNowScene(nullptr);
        GameModeRecords::destroyForTest();
        engine::SimpleAudioEngine::getInstance()->reset();

        hub = ModesHub::create();
        scenes->changeScene(hub);
        // One frame makes the hub the running scene before the connection and the player are set
        // up.
        app.step();
        connect();
        loadPlayer(25);
    }

    void TearDown() override {
        scenes->setNowScene(nullptr);
        // Factories set by a test are replaced with empty ones, because the scene manager lives on
        // and they may refer to things of that test.
        scenes->setBattleSceneFactory({});
        scenes->setRaidResultSceneFactory({});
        net->resetNetManager();
        GameModeRecords::destroyForTest();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    zq_sockets& transport() { return zq_sockets::singleton(); }
    static PlayerManager* player() { return PlayerManager::getInstance(); }

    void connect() {
        net->setSocketIp("127.0.0.1");
        // No server has to listen here: the tests need a socket id, not a peer.
        net->setSocketPort("1");
        net->connectSocket();
        ASSERT_GE(net->getSocketId(), 1);
    }
    // A table as the data set ships it: enciphered, found first on the path.
    void writeTable(const std::string& name, const engine::Variant& root) {
        // Written to the temporary directory, which is first on the search path, so it wins over a
        // shipped table of the same name.
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
        // The same two calls as in SetUp, so that tables read before the write are not kept in
        // use.
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
    }

    // A player of that level (0-based, as the level table counts) with the
    // extra status keys.
    void loadPlayer(int level, engine::VariantMap extra = {}) {
        const engine::VariantList& levels = DataManager::getInstance()->getArrayByFileName("PlayerExpList.plist");
        // Guards the index below; a level equal to the table's size is already out of range.
        ASSERT_LT(level, static_cast<int>(levels.size()));
        // Exactly the experience listed for the level, and the last line checks that the player
        // manager arrives at the same level.
        engine::VariantMap status{{"exp", levels[level].asMap().at("PlayerExp").asInt()},
                                  {"gold", 1000},
                                  {"energy", 50},
                                  {"energytime", 300},
                                  {"friendmax", 20},
                                  {"tutoriallist", engine::VariantList{0, 0, 0, 0}},
                                  {"petlist", engine::VariantList{}},
                                  {"teamlist", engine::VariantList{}}};
        // Extra keys win over the defaults: passing gold as 5 replaces the 1000, and an unknown
        // key is added.
        for (auto& [key, value] : extra) status[key] = value;
        player()->loadPlayerStatus(status);
        ASSERT_EQ(player()->getPlayerLevel(), level);
    }

    // The requests parked so far, oldest first, as (id, body).
    std::vector<std::pair<uint32_t, engine::VariantMap>> sent() {
        std::vector<std::pair<uint32_t, engine::VariantMap>> all;
        message parked;
        // Reading takes each message out, so a second call returns only what was sent since the
        // first.
        while (transport().get_msg_of_send_error(parked))
            all.emplace_back(parked.get_id(), NetManager::jsonTextToMap(parked.body_text()));
        return all;
    }
    // Empties the same queue as sent(), so a test that needs the bodies too must call sent()
    // instead.
    std::vector<uint32_t> sentIds() {
        std::vector<uint32_t> ids;
        for (auto& [id, body] : sent()) ids.push_back(id);
        return ids;
    }
    // Goes the way of a real answer: encoded as a frame, numbered, queued as received, and handled
    // in the frame stepped at the end.
    void reply(_MsgEnum id, const engine::VariantMap& body) {
        message frame;
        frame.client_encode(NetManager::mapToRequestText(body), id);
        // The newest request of the id awaiting its reply, as the server
        // would echo it; a number no request has otherwise.
        const uint32_t awaited = zq_sockets::singleton().newest_awaited(id);
        // A result of 0 means that no request of this id is waiting. Only then is a number taken
        // from _seqno, which counts up so that two such messages never share one.
        frame.set_seqno(awaited != 0 ? awaited : _seqno++);
        transport().add_msg_of_receive(frame, MSG_RESULT_RECEIVED);
        app.step();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.step();
    }

    // Reads a screen with the hub as owner and adds it to the hub.
    template <class T>
    T* readScreen(const std::string& file) {
        // Null if the layout could not be read as a T. Nothing is added to the hub then, and the
        // test has to check the result.
        auto* screen = dynamic_cast<T*>(LayoutManager::readNodeGraph(file, hub));
        if (screen) hub->addChild(screen);
        return screen;
    }
    static std::string lastTimeline(engine::Node* node) {
        // A node without timelines gives an empty string, just like one whose last name is empty.
        engine::TimelineManager* timelines = engine::TimelineManager::fromNode(node);
        return timelines ? timelines->getLastRunTimelineName() : "";
    }
    static std::string text(engine::Node* parent, int tag) {
        // A missing parent reads as empty text, so a failed lookup shows up as a wrong string and
        // not as a crash.
        return parent ? LabelText::get(parent->getChildByTag(tag)) : "";
    }
    static std::vector<std::string> sounds() {
        std::vector<std::string> files;
        // Collects played effects only, in journal order. The journal is cleared afterwards, so
        // each call covers the time since the last one.
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        return files;
    }
    int fatalErrors() {
        int count = 0;
        // Looks at direct children of the hub only, not at layers nested deeper.
        for (engine::Node* child : hub->getChildren())
            if (dynamic_cast<FatalErrorLayer*>(child)) ++count;
        return count;
    }

    static constexpr const char* kOk = "SE_button_confirm.mp3";
    static constexpr const char* kCancel = "SE_button_cancel.mp3";

    // Declared first and so destroyed last, after the tutorial recorder has removed its observer.
    engine::HeadlessDirector app;
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    ModesHub* hub = nullptr;
    // Built before SetUp runs and destroyed after TearDown, so requests made while the hub and
    // player are set up are recorded as well.
    RecordingModeTutorial tutorial;

private:
    std::string _dir;
    // Starts at 1073741824, far above the numbers a test's own requests would reach.
    uint32_t _seqno = 1u << 30;
};
