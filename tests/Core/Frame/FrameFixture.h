/*
 * Gives the frame tests a common base: before a test the process-wide managers are put into a
 * known state, with a temporary folder as the writable path, and afterwards the scene, the hooks
 * and the hub factory are withdrawn. The scene switch builds its hub through that factory, so a
 * test gets a RecordingHub, whose overrides append short texts to one list in call order.
 * FakeGameModes answers what the switch asks about the place a battle was started from. A scene
 * change takes effect on the next frame, so the helpers that start a scene step the director once
 * before they return.
 */
#pragma once
// A headless director (1136 x 640, UI class "iphone5") with the game's
// layouts on the search path, a transport without worker threads and the
// scene switch put back to its first-use state. RecordingHub stands in for
// the hub scene and keeps what it was asked to do.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/GameModeHooks.h"
#include "Core/Frame/HubScene.h"
#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "engine/platform/FileUtils.h"
#include "engine/testkit/HeadlessDirector.h"

class RecordingHub : public HubScene {
public:
    static RecordingHub* create() { return engine::createAndInit<RecordingHub>(); }

    // The entry is written before the delegate is told, so "prepare" stands ahead of the pages the
    // delegate opens from scenePrepared(). Without a delegate the call leaves just the entry.
    void prepareScene() override {
        calls.push_back("prepare");
        if (_prepareDelegate) _prepareDelegate->scenePrepared();
    }
    void shutDownScene() override { calls.push_back("shutdown"); }
    void pauseCurrentLayer() override { calls.push_back("pause"); }
    void resumeCurrentLayer() override { calls.push_back("resume"); }
    void showHomeLayer() override { calls.push_back("home"); }
    void showBattleBaseLayer() override { calls.push_back("battle base"); }
    void showEmptyDuelLayer() override { calls.push_back("empty duel"); }
    void showBattleLayer(int world) override { calls.push_back("world map " + std::to_string(world)); }
    void showEliteBattleLayer(int world) override { calls.push_back("elite map " + std::to_string(world)); }
    void showAdvStageLayer(int stage) override { calls.push_back("stage " + std::to_string(stage)); }
    void showEliteStageLayer(int stage) override { calls.push_back("elite stage " + std::to_string(stage)); }
    void showMaterialStageBaseLayer(int tag) override { calls.push_back("material list " + std::to_string(tag)); }
    void showArenaLayer() override { calls.push_back("arena"); }
    void showRiftLayer() override { calls.push_back("rift"); }
    void showChallengeLayer() override { calls.push_back("challenge"); }
    // The numbers go into the entry in parameter order and the flag as a word: id 5, a 4, b -1 and
    // keep false give "equip 5 4 -1 close", which the tests compare as one string.
    void showEquipDetailDialogByEquipID(int id, int a, int b, bool keep) override {
        calls.push_back("equip " + std::to_string(id) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                        (keep ? "keep" : "close"));
    }
    void showMaterialDetailDialogWithMaterialID(int id, bool keep) override {
        calls.push_back("material " + std::to_string(id) + (keep ? " keep" : " close"));
    }
    void returnFromDialog() override { calls.push_back("return"); }
    void returnFromDialogToDialog() override { calls.push_back("return to dialog"); }
    void showHelpLayer(const std::string& key) override { calls.push_back("help " + key); }
    void checkDailyQuestLayer() override { calls.push_back("quest page"); }
    void checkNewAchievementIcon(bool rebuild) override { calls.push_back(rebuild ? "achievement icon" : "icon"); }
    void updateNavigatorState() override { calls.push_back("top bar"); }
    void playMailNotify() override { calls.push_back("mail"); }
    void playFriendNotify() override { calls.push_back("friend"); }

    std::vector<std::string> calls;
};

// The adventure record's answers, set per test.
class FakeGameModes : public GameModeHooks {
public:
    int getAdvBackEquipID() override { return backEquip; }
    int getAdvBackMaterialID() override { return backMaterial; }
    int getAdvBackStageID() override { return backStage; }
    // Puts the three targets back to -1, the value that stands for no target, and counts the call.
    // The counter shows a reset even when the targets were -1 already.
    void resetAdvBack() override {
        backEquip = backMaterial = backStage = -1;
        ++backResets;
    }
    int getAdvStageID() override { return stageId; }
    int getAdvStageType() override { return stageType; }
    void resetAdvManager() override { calls.push_back("reset adventure"); }
    void resetTutorialManager() override { calls.push_back("reset tutorial"); }

    int backEquip = -1;
    int backMaterial = -1;
    int backStage = -1;
    int stageId = -1;
    int stageType = 0;
    int backResets = 0;
    std::vector<std::string> calls;
};

inline std::string frameLayoutDir() { return std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"; }

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        TransportSettings settings;
        settings.start_threads = false;
        // The singleton is replaced with a new transport, so queued replies and unanswered
        // requests of an earlier test don't carry over. start_threads has to be set before the
        // construction, which takes the settings.
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });

        // mkdtemp writes the folder name over the six X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/core_frame_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        // The temporary folder comes first, so a file written there during a test is found ahead
        // of one with the same name among the layouts.
        files().setSearchPaths({_dir, frameLayoutDir()});
        // Every test starts from a fresh settings store, whatever ran before.
        AccountManager::sharedAccountManager()->resetState();

        scenes = SceneManager::getInstance();
        net = NetManager::getInstance();
        net->setSceneEvents(scenes);
        net->resetNetManager();
        // The scene switch is a singleton and outlives the test, so its scene, hooks, factories
        // and flags are set explicitly from here on.
        scenes->setNowScene(nullptr);
        scenes->setGameModeHooks(&modes);
        scenes->setStartupSceneFactory({});
        scenes->setHubSceneFactory([] { return RecordingHub::create(); });
        scenes->setNeedShowNotice(true);
        scenes->setNeedShowBonus(true);
        scenes->setCanLocalNotify(false);
        scenes->setM_ResultType(-1);
        scenes->setRaidStageID(-1);
        scenes->setRaidStageType(-1);
    }

    void TearDown() override {
        scenes->setNowScene(nullptr);
        // modes is a member of the fixture and is destroyed with it, so the singleton must let go
        // of the pointer first.
        scenes->setGameModeHooks(nullptr);
        scenes->setHubSceneFactory({});
        net->resetNetManager();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    const std::string& dir() const { return _dir; }
    zq_sockets& transport() { return zq_sockets::singleton(); }

    // A hub scene running and known to the scene switch.
    RecordingHub* runHub() {
        RecordingHub* hub = RecordingHub::create();
        scenes->changeScene(hub);
        app.step();
        // Preparing the hub at the swap already leaves an entry; dropping it lets a test compare
        // calls with just what it triggered itself.
        hub->calls.clear();
        return hub;
    }
    engine::Scene* runPlainScene() {
        engine::Scene* scene = engine::Scene::create();
        scenes->changeScene(scene);
        app.step();
        return scene;
    }

    // Gives the facade a game connection; requests are parked (no login),
    // which counts as sent.
    void connect() {
        net->setSocketIp("127.0.0.1");
        net->setSocketPort("1");
        net->connectSocket();
        ASSERT_GE(net->getSocketId(), 1);
    }
    // Queues a reply frame as the connection would after reading it.
    void queueReply(_MsgEnum id, const std::string& body, uint32_t seqno = 100) {
        message reply;
        reply.client_encode(body, id);
        // The frame carries number 100 unless a caller passes another; the reset test passes 0 for
        // a push that answers no request.
        reply.set_seqno(seqno);
        transport().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    }

    engine::HeadlessDirector app;
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    FakeGameModes modes;

private:
    std::string _dir;
};
