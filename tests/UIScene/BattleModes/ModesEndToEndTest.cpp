// The mode roads end to end against the local game server, with the game as
// installed (hub, battle and result scenes): a rift fight from the rift page
// to its result and back, its hit points carried into the next fight; a
// challenge from the list to its success page and back to the list.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Battle/Scene/BaseResult.h"
#include "Battle/Scene/ChallengeResultLayer.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameLayerRift.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/RaidResultLayer.h"
#include "Battle/Scene/ResultScene.h"
#include "Battle/Scene/RiftResultLayer.h"
#include "Battle/Units/Brain.h"
#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LocalizationManager.h"
#include "Core/RandomSource.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/GameModeRecords.h"
#include "GameModes/RiftManager.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/StartupModule.h"
#include "StepInRealTime.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/BattleGroup/ChallengeLayer.h"
#include "UIScene/BattleGroup/RiftLayer.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderRiftLayer.h"
#include "UIScene/UIScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/testkit/HeadlessDirector.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

namespace {

using json = nlohmann::json;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Message id that the fixture answers itself. SetUp registers a handler that stores each request
// body in saves and sends back a default reply, so a test can count how often a team was saved.
constexpr uint32_t kSaveTeam = 5005;

// Each test plays a client against a DevServer in the same process, over loopback. The usual path
// is enterHub(), a page of the hub, battleRunning(), fightThenWin() and tapBack(), and the
// server's view is read through logic. The managers are singletons that outlive a test, so SetUp
// resets them and TearDown lets go of them again.
class ModesEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Default settings, whereas ModesTest turns start_threads off: here requests must really
        // reach the server and come back.
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(TransportSettings{}));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        // mkdtemp() writes the final name over the XXXXXX, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/modes_e2e_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        // The temporary directory comes first, so a file written by the test hides the installed
        // one of the same name. The built data is searched last.
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_BINARY_DIR) + "/data/"});
        AccountManager::sharedAccountManager()->resetState();
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
        LocalizationManager::getInstance()->setLocalName("en");
        // The signature stands for a static method that takes three Java strings and returns
        // nothing.
        host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        StartupModule::install();
        GameModeRecords::destroyForTest();
        RandomSource::getInstance()->reset();
        scenes = SceneManager::getInstance();
        net = NetManager::getInstance();
        net->setSceneEvents(scenes);
        net->resetNetManager();
        net->stopNotifyTimer();
        // The scene manager is shared by the tests, so a scene left from an earlier one is dropped
        // before this one starts.
        scenes->setNowScene(nullptr);
        scenes->setNeedShowNotice(false);
        scenes->setNeedShowBonus(false);
        TutorialManager::getInstance()->setIsTutorialRunning(false);

        // The server must be up before enterHub(), which asks it for tcp_port().
        ASSERT_TRUE(server.start());
        logic.install();
        // The team save is the stage builders' side of the server.
        server.on(kSaveTeam, [this](const json& request, devserver::DevSession&) {
            saves.push_back(request);
            return devserver::DevReply{};
        });
    }
    // The client side goes first: scene, connection state, then the transport itself, and only
    // then the server it talked to. The server is stopped while saves, which its handler writes
    // to, still exists.
    void TearDown() override {
        scenes->setNowScene(nullptr);
        net->resetNetManager();
        zq_sockets::set_singleton(nullptr);
        server.stop();
        GameModeRecords::destroyForTest();
        files().removeDirectory(_dir);
    }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static PlayerManager* player() { return PlayerManager::getInstance(); }

    // Frames with a little real time for the loopback traffic until done.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        // The result is false if the condition was not met in time, so callers assert on it or
        // turn it into a null result.
        return stepInRealTime(app, done, seconds);
    }
    // The clock holds until the server's answer is in: nothing on it goes
    // first.
    bool waitUntil(const std::function<bool()>& done) { return waitInRealTime(app, done); }
    // Connects, logs in and loads the player from the record's status, then
    // runs a hub.
    void enterHub(const json& record) {
        // Works on a copy, so the account can be added without touching the caller's record. The
        // userid and pwd set here must match those sent with MSG_LOGIN below.
        json full = record;
        full["account"] = {{"userid", 7}, {"pwd", "pw-modes"}};
        logic.loadRecord(full);
        net->setSocketIp("127.0.0.1");
        net->setSocketPort(std::to_string(server.tcp_port()));
        net->connectSocket();
        ASSERT_TRUE(waitUntil([&] { return net->getNetState() == NET_STATE_CONNECTED; }));
        ASSERT_EQ(net->sendMessage(MSG_LOGIN, {{"userid", 7}, {"pwd", "pw-modes"}}), 1);
        // Each exchange has the same three steps: send, wait until newMessage() reports the
        // answer, then take it with receieveMessage(). The body is read after that and before the
        // next request goes out.
        ASSERT_TRUE(waitUntil([&] { return net->newMessage(MSG_LOGIN) == 1; }));
        ASSERT_EQ(net->receieveMessage(MSG_LOGIN), 1);
        ASSERT_EQ(net->sendMessage(MSG_PLAYER_STATUS, {{"language", 1}}), 1);
        ASSERT_TRUE(waitUntil([&] { return net->newMessage(MSG_PLAYER_STATUS) == 1; }));
        ASSERT_EQ(net->receieveMessage(MSG_PLAYER_STATUS), 1);
        VariantMap status = net->getReceieveBody();
        player()->loadPlayerStatus(status);
        // Asked for in every test, also those without rift data, so that RiftManager is filled
        // before the hub and its pages are built.
        ASSERT_EQ(net->sendMessage(MSG_RIFT_TEAM_INFO), 1);
        ASSERT_TRUE(waitUntil([&] { return net->newMessage(MSG_RIFT_TEAM_INFO) == 1; }));
        ASSERT_EQ(net->receieveMessage(MSG_RIFT_TEAM_INFO), 1);
        RiftManager::getInstance()->loadTeamRiftInfo(net->getReceieveBody());
        scenes->changeScene(UIScene::create());
        // The new scene is looked up as the running one only after a frame has passed.
        app.step();
        ASSERT_NE(hub(), nullptr);
    }
    // Null while a battle or result scene is running; tapBack() uses this to notice the return.
    UIScene* hub() const { return dynamic_cast<UIScene*>(app.runningScene()); }
    template <class T>
    T* page() const {
        // Null without a hub, and also when the page under the tag is of another type. Tests call
        // it afresh after each page change, because a pointer kept from before may belong to a
        // page that is gone.
        return hub() ? dynamic_cast<T*>(hub()->getChildByTag(UI_TAG_LAYER)) : nullptr;
    }
    // A battle counts as running only when the world's update is scheduled, not as soon as its
    // scene is shown. Until then fightThenWin() would spend its frames on a world that does not
    // move.
    GameScene* battleRunning() {
        GameScene* scene = nullptr;
        const bool running = stepUntil([&] {
            scene = dynamic_cast<GameScene*>(app.runningScene());
            GameLayer* world = scene ? scene->getGameLayer() : nullptr;
            return world && world->getScheduler()->isUpdateScheduled(world);
        });
        // On a timeout scene may still point to a battle that has not started, so the outcome of
        // the wait decides, not the pointer.
        return running ? scene : nullptr;
    }
    // Fights some frames, then the enemy side falls; the result scene.
    ResultScene* fightThenWin(GameScene* scene, int frames) {
        // The fight may end by itself before the frames are used up. The loop then stops, and the
        // check after it keeps the old scene pointer from being used once another scene runs.
        for (int i = 0; i < frames && app.runningScene() == scene; ++i) app.step();
        if (app.runningScene() == scene) scene->getGameLayer()->playAllDead(true);
        ResultScene* result = nullptr;
        // The lambda assigns result on each poll, so it is the result scene on success and null
        // after thirty seconds without one.
        stepUntil([&] { return (result = dynamic_cast<ResultScene*>(app.runningScene())) != nullptr; }, 30.0);
        return result;
    }
    // Waits for the page to finish, taps it and waits for the hub.
    bool tapBack(BaseResult* resultPage) {
        // A null page never counts as finished, so it ends in false after the wait. The tap comes
        // only after the page reports that it is done.
        if (!stepUntil([&] { return resultPage && resultPage->getIsFinised(); }, 30.0)) return false;
        app.tap({284, 160});
        return stepUntil([&] { return hub() != nullptr; }, 10.0);
    }

    // A desc in wire order: id, exp, rare, star, equipment, skills, rage
    // skill, slots, UniqueID.
    static json animal(int id, int uniqueID, int exp) {
        // Seventeen values: id at index 0, exp at 1 and the unique id at 16. The rift test appends
        // two more, at 17 and 18, for the opponent's rows.
        return json::array({id, exp, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID});
    }
    // The level indexes the table directly and the entry is the number itself; in the player table
    // below each row is a map with a PlayerExp key.
    static int animalExp(int level) {
        return DataManager::getInstance()->getArrayByFileName(PlayerManager::kAnimalExpTable)[level].asInt();
    }
    static int playerExp(int level) {
        return DataManager::getInstance()
            ->getArrayByFileName("PlayerExpList.plist")[level]
            .asMap()
            .at("PlayerExp")
            .asInt();
    }

    // Members are destroyed in reverse order, so logic goes before the server it refers to,
    // scopedHost before host, and the director last.
    engine::HeadlessDirector app;
    // A task handed to the host runs at once on the calling thread, so no queue has to be pumped.
    host::SimulatedHost host{[](std::function<void()> task) { task(); }};
    host::ScopedHost scopedHost{host};
    devserver::DevServer server;
    devserver::GameLogic logic{server};
    std::vector<json> saves;
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;

private:
    std::string _dir;
};

TEST_F(ModesEndToEndTest, ARiftFightGoesFromTheRiftPageToItsResultAndBackCarryingHitPoints) {
    // One level above the rift's minimum, so the three animals are well within the entry limit.
    const int fit = animalExp(RiftManager::kMinRiftLevel + 1);
    json opponent = json::array();
    for (int i = 0; i < 3; ++i) {
        json row = animal(i, 900 + i, fit);
        // Only the first opponent gets a 1 in the first extra column; all three get 100 in the
        // second.
        row.push_back(i == 0 ? 1 : 0);
        row.push_back(100);
        opponent.push_back(row);
    }
    // Braces turn into a JSON object only where every pair starts with a string, so the pairs
    // under rift stay arrays of two numbers. Animal 502 starts at 60 and the others at 100, which
    // tells carried hit points from a full refill. Only the third team has members.
    enterHub(
        {{"status",
          {{"exp", playerExp(2)},
           {"gold", 100},
           {"energy", 30},
           {"riftcoin", 5},
           {"petlist", {animal(0, 501, fit), animal(1, 502, fit), animal(2, 503, fit)}},
           {"teamlist", {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {501, 502, 503, -1}}},
           {"leadlist", {-1, -1, 0}}}},
         {"rift", {{501, 100}, {502, 60}, {503, 100}}},
         {"riftinfo",
          {{"stageid", 0}, {"reset", 1}, {"userid", 42}, {"nickname", "Bo"}, {"userexp", 320}, {"petlist", opponent}}},
         {"riftloot", json::array()}});
    RiftManager* rift = RiftManager::getInstance();
    // Checks that enterHub() brought the server's value into RiftManager before any page is
    // opened.
    ASSERT_EQ(rift->getPlayerAnimalHpByUniqueID(502), 60);

    hub()->showRiftLayer();
    // The page can exist before its fighters do, so the wait covers both.
    ASSERT_TRUE(stepUntil([&] { return page<RiftLayer>() && page<RiftLayer>()->getFighterIcons().size() == 3u; }));
    EXPECT_EQ(rift->getCurrentStageID(), 0);
    page<RiftLayer>()->goButtonPress(nullptr);
    app.step();
    ASSERT_NE(page<TeamBuilderRiftLayer>(), nullptr);
    // Seeded just before the battle starts, so draws made earlier by the pages do not shift those
    // of the fight.
    RandomSource::getInstance()->seed(7);
    page<TeamBuilderRiftLayer>()->battlePress(nullptr);

    GameScene* scene = battleRunning();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(dynamic_cast<GameLayerRift*>(scene->getGameLayer()), nullptr);
    // One press of the battle button makes exactly one team save.
    ASSERT_EQ(saves.size(), 1u);
    // The 120 frames give both sides time to do damage before the enemy side is felled.
    ResultScene* result = fightThenWin(scene, 120);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getResultType(), 3);
    RiftResultLayer* holder = nullptr;
    // The result layer can be in place before its page is, so both are awaited before tapBack()
    // gets the page.
    ASSERT_TRUE(stepUntil(
        [&] {
            holder = dynamic_cast<RiftResultLayer*>(result->getChildByTag(ResultScene::kPageTag));
            return holder && holder->getPage() != nullptr;
        },
        10.0));
    ASSERT_TRUE(tapBack(holder->getPage()));

    // Back on a fresh rift page, one stage on; own hit points as the fight
    // left them, the same on the server.
    ASSERT_TRUE(stepUntil([&] { return page<RiftLayer>() && rift->getCurrentStageID() == 1; }));
    // One fight reports one result, although the page was opened and left in between.
    ASSERT_EQ(logic.riftResults().size(), 1u);
    // A copy, so the second fight cannot change the values it is compared with.
    const json pairs = logic.record()["rift"];
    ASSERT_EQ(pairs.size(), 3u);
    // No fixed numbers here, since the fight decides them; what must hold is that client and
    // server agree on each animal.
    for (const json& pair : pairs) EXPECT_EQ(rift->getPlayerAnimalHpByUniqueID(pair[0]), pair[1].get<int>()) << pair;

    // The next fight starts its fighters at those hit points.
    std::map<int, int> carried;
    for (const json& pair : pairs) carried[pair[0].get<int>()] = pair[1].get<int>();
    page<RiftLayer>()->goButtonPress(nullptr);
    app.step();
    ASSERT_NE(page<TeamBuilderRiftLayer>(), nullptr);
    // The later count of three fighters rests on this: all three must still be in the team.
    ASSERT_EQ(page<TeamBuilderRiftLayer>()->getCurMemberCount(), 3) << "nobody fell in the short fight";
    page<TeamBuilderRiftLayer>()->battlePress(nullptr);
    GameScene* next = battleRunning();
    ASSERT_NE(next, nullptr);
    int checked = 0;
    // False picks the player's side, as true in playAllDead() picks the enemy's.
    for (Brain* brain : next->getGameLayer()->getSideBrianList(false)) {
        const int uid = brain->getRiftID();
        ASSERT_TRUE(carried.count(uid)) << uid;
        // The life rate is a fraction and the stored value a whole percentage, so one point of
        // rounding is allowed: for 60, a rate from 0.59 to 0.61 passes.
        EXPECT_NEAR(brain->getLifeRate() * 100.0f, carried[uid], 1.0f) << uid;
        ++checked;
    }
    // Without this count an empty fighter list would skip the loop and pass.
    EXPECT_EQ(checked, 3);
    EXPECT_EQ(saves.size(), 2u);
}

TEST_F(ModesEndToEndTest, AChallengeGoesFromTheListToItsSuccessPageAndBackToTheList) {
    const int fit = animalExp(10);
    // The schedule row {1, 2, 0} puts stage 1 at level 2, which the first check below reads back
    // and the win later raises to 3.
    enterHub({{"status",
               {{"exp", playerExp(10)},
                {"gold", 1000},
                {"energy", 30},
                {"petlist", {animal(0, 501, fit)}},
                {"teamlist", {{501, -1, -1, -1}}},
                {"leadlist", {0}},
                {"challengeschedule", {{0, 3, 0}, {1, 2, 0}}}}},
              {"challengeloot", {{"normallist", {{0, 1}}}, {"bosslist", {{4, 2}}}}}});
    ChallengeManager* challenges = ChallengeManager::getInstance();
    ASSERT_EQ(challenges->getCurrentLevelOfStageID(1), 2);
    // A finished adventure sends no area message.
    AdventureManager::getInstance()->setupAdvWorldID(1);

    hub()->showChallengeLayer();
    app.step();
    ChallengeLayer* list = page<ChallengeLayer>();
    ASSERT_NE(list, nullptr);
    RandomSource::getInstance()->seed(11);
    list->pressItem(1);
    GameScene* scene = battleRunning();
    ASSERT_NE(scene, nullptr);
    const auto requests = logic.modeRequests();
    ASSERT_FALSE(requests.empty());
    // Stage 1 at level 2 goes out as stageid 102. Only the last request is compared, so earlier
    // ones do not matter.
    EXPECT_EQ(requests.back().second, json({{"stageid", 102}, {"partner", -1}, {"teamid", -1}, {"type", 5}}));

    ResultScene* result = fightThenWin(scene, 120);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getResultType(), 5);
    ChallengeResultLayer* holder = nullptr;
    ASSERT_TRUE(stepUntil(
        [&] {
            holder = dynamic_cast<ChallengeResultLayer*>(result->getChildByTag(ResultScene::kPageTag));
            return holder && holder->getPage() != nullptr;
        },
        10.0));
    // The level has already risen from 2 to 3 while the result page is still up, before any tap.
    EXPECT_EQ(challenges->getCurrentLevelOfStageID(1), 3) << "the level is won";
    ASSERT_TRUE(tapBack(holder->getPage()));
    ASSERT_TRUE(stepUntil([&] { return page<ChallengeLayer>() != nullptr; }));
    // Coming back to the list must also end the running state, and the level must not rise a
    // second time.
    EXPECT_FALSE(challenges->getIsRuningChallenge());
    EXPECT_EQ(challenges->getCurrentLevelOfStageID(1), 3);
}

TEST_F(ModesEndToEndTest, AThreeRunSweepGoesFromThePopUpToTheSweepPageAndBackToThePopUp) {
    // Five cards are enough for three runs and leave two. Each run pays 5 + 10 = 15 gold.
    enterHub({{"status",
               {{"exp", playerExp(10)},
                {"gold", 100},
                {"energy", 40},
                {"raidcard", 5},
                {"jewel", 20},
                {"petlist", {animal(0, 501, 0)}},
                {"teamlist", {{501, -1, -1, -1}}},
                {"leadlist", {0}}}},
              {"raidrun", {{"battlegold", 5}, {"stagegold", 10}}}});
    AccountManager::sharedAccountManager()->setCurrentWorld(1);
    hub()->showAdvStageLayer(1);
    app.step();
    StageLayer* popUp = page<StageLayer>();
    ASSERT_NE(popUp, nullptr);
    // Read now, because the pop-up is gone once the result scene takes over; the key is compared
    // with the new pop-up and the request at the end.
    const int key = popUp->getStageKey();
    popUp->raid3Press(nullptr);

    RaidResultLayer* sweep = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        auto* result = dynamic_cast<ResultScene*>(app.runningScene());
        // Set anew on each poll, and null as long as another scene or page is showing.
        sweep = result ? dynamic_cast<RaidResultLayer*>(result->getChildByTag(ResultScene::kPageTag)) : nullptr;
        return sweep != nullptr;
    }));
    EXPECT_EQ(player()->getRaidCard(), 2);
    // The first two runs advance by themselves; the last waits for the tap.
    ASSERT_TRUE(stepUntil(
        [&] { return sweep->getRunIndex() == 3 && sweep->getPage() && sweep->getPage()->getIsFinised(); }, 30.0));
    // Starting from 100 gold, three runs make 100 + 3 * 15 = 145.
    EXPECT_EQ(player()->getPlayerGold(), 100 + 3 * 15) << "every run credited when shown";
    app.tap({284, 160});
    ASSERT_TRUE(stepUntil([&] { return page<StageLayer>() != nullptr; }, 10.0));
    // This is a new pop-up, opened for the same stage as the one that started the sweep.
    EXPECT_EQ(page<StageLayer>()->getStageKey(), key);
    EXPECT_EQ(AccountManager::sharedAccountManager()->getLastNormalBattleStageID(), key);
    const auto requests = logic.modeRequests();
    // The three runs travel as one request with raid set to 3, not as three messages.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].second, json({{"stageid", key}, {"raid", 3}, {"type", 0}}));
}

}  // namespace
