// A whole adventure battle, loading to the request for the result scene:
// the sample stage of three areas (world 0, stage 0, level 0) fought by
// three sample animals and an assisting friend against the stage's groups,
// both sides played by their AIs with auto battle on, at fixed 1/60 s
// frames. The server's area replies are queued as the battle asks. Reports
// the frames of a battle, the time per battle and per frame, how many times
// faster than real time the battle runs (floor 1000), the time Box2D's own
// steps took in the same battles (its profile, summed) and the ratio of the
// whole battle to it (ceiling 2). The battle is timed from the scene switch;
// ms/battle_and_setup adds the player's status and the adventure's set-up
// that come before it. The first battle after the bench's set-up, which
// also reads the data tables, is timed apart. Every second battle starts as
// the stage button starts it, after the settings are saved (through the
// store's atomic file): ms/battle_after_save, beside ms/battle.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Battle/Scene/BattleModule.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/GameModeRecords.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

constexpr int kFrameCap = 60000;
constexpr float kFrame = 1.0f / 60;

VariantList animalDesc(int animalID, int uniqueID, int exp) {
    return VariantList{animalID, exp, 0, 0, -1, -1, -1, 10, 5, 5, 2, 0, 0, 0, 0, 0, uniqueID};
}

int expForLevel(const char* table, const char* key, int level, bool player) {
    for (const Variant& row : DataManager::getInstance()->getArrayByFileName(table)) {
        const int exp = player ? row.at(key).asInt() : row.asInt();
        const int reached = player ? PlayerManager::getInstance()->getPlayerLevelByExp(exp)
                                   : PlayerManager::getInstance()->getAnimalLevelByAnimalID(0, exp);
        if (reached >= level) return exp;
    }
    return 0;
}

class AdventureBench {
public:
    AdventureBench() {
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        char pattern[] = "/tmp/adventure_bench_XXXXXX";
        if (mkdtemp(pattern)) _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_BINARY_DIR) + "/data/"});
        AccountManager::sharedAccountManager()->resetState();
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
        LayoutManager::getInstance()->registerNodeLoader();
        BattleModule::registerLoaders();
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
        _host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        _scenes = SceneManager::getInstance();
        _net = NetManager::getInstance();
        _net->setSceneEvents(_scenes);
        _scenes->setBattleSceneFactory([]() -> engine::Scene* { return GameScene::create(); });
        _scenes->setResultSceneFactory([this](int, bool) -> engine::Scene* {
            _resultAsked = true;
            return engine::Scene::create();
        });
    }
    ~AdventureBench() {
        _scenes->setNowScene(nullptr);
        _scenes->setBattleSceneFactory({});
        _scenes->setResultSceneFactory({});
        _net->resetNetManager();
        GameModeRecords::destroyForTest();
        files().removeDirectory(_dir);
    }

    // One battle from the scene switch to the result; its frame count, or
    // -1 when it did not end. Adds the battle's physics step time to
    // physicsMs and its time from the scene switch to battleSeconds. With
    // saveFirst the stage's settings are saved before the switch, untimed.
    int fight(long seed, double& physicsMs, double& battleSeconds, bool saveFirst = false) {
        GameModeRecords::destroyForTest();
        _net->resetNetManager();
        _net->setSocketIp("127.0.0.1");
        _net->setSocketPort("1");
        _net->connectSocket();
        const int animalExp = expForLevel("ExpList_0.plist", "", 30, false);
        VariantList pets{animalDesc(0, 11, animalExp), animalDesc(1, 12, animalExp), animalDesc(2, 13, animalExp)};
        VariantMap status{{"exp", expForLevel("PlayerExpList.plist", "PlayerExp", 10, true)},
                          {"petlist", pets},
                          {"petmax", 50},
                          {"teamlist", VariantList{VariantList{11, 12, 13}}},
                          {"leadlist", VariantList{0}}};
        PlayerManager::getInstance()->loadPlayerStatus(status);
        AdventureManager* adventure = AdventureManager::getInstance();
        adventure->setupAdvFriendDesc(VariantMap{{"petdesc", animalDesc(3, 99, animalExp)}});
        adventure->setupAdvWorldID(0);
        adventure->setupAdvStageID(0);
        adventure->setupAdvLevelID(0);
        adventure->setupAdvStageType(STAGE_TYPE_NORMAL);
        adventure->setupAdvGroupID(0);
        adventure->setupAreaID(0);
        adventure->setupBattleStatus();
        adventure->setEnableAutoBattle(true);
        if (saveFirst) {
            AccountManager* account = AccountManager::sharedAccountManager();
            account->setLastNormalBattleStageID(0);
            account->saveData();
        }
        _app.clock().set(1000.0);
        RandomSource::getInstance()->seed(seed);
        _resultAsked = false;
        _battlePhysicsMs = 0.0;
        const auto start = std::chrono::steady_clock::now();
        _scenes->changeBattleScene();
        _app.step();
        int frames = 0;
        message parked;
        while (!_resultAsked && frames < kFrameCap) {
            _app.step();
            ++frames;
            // The world lives from the scene switch to the result, through
            // every area.
            if (auto* scene = dynamic_cast<GameScene*>(_app.runningScene()))
                if (GameLayer* world = scene->getGameLayer()) _battlePhysicsMs = world->getPhysicsStepMilliseconds();
            while (zq_sockets::singleton().get_msg_of_send_error(parked)) {
                if (parked.get_id() != static_cast<uint32_t>(MSG_ENTER_AREA)) continue;
                message reply;
                reply.client_encode("{}", MSG_ENTER_AREA);
                reply.set_seqno(_seqno++);
                zq_sockets::singleton().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
            }
        }
        battleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        physicsMs += _battlePhysicsMs;
        return _resultAsked ? frames : -1;
    }

private:
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    engine::HeadlessDirector _app{engine::HeadlessDirector::Options{{1136, 640}, {568, 320}, 0, "bench"}};
    host::SimulatedHost _host{[](std::function<void()>) {}};
    host::ScopedHost _scopedHost{_host};
    SceneManager* _scenes = nullptr;
    NetManager* _net = nullptr;
    std::string _dir;
    uint32_t _seqno = 100;
    bool _resultAsked = false;
    double _battlePhysicsMs = 0.0;  // the physics step time of the battle so far, ms
};

void BM_WholeAdventureBattleOfThreeAreas(benchmark::State& state) {
    AdventureBench bench;
    // The first battle after the set-up also reads the data tables it uses
    // (the set-up empties them), and the first of a process its sprite
    // sheets and layouts; the game reads these at start-up or keeps them from
    // its battle before, so that battle is timed apart, as ms/first_battle.
    double firstSeconds = 0.0;
    double firstPhysicsMs = 0.0;
    if (bench.fight(7, firstPhysicsMs, firstSeconds) < 0) {
        state.SkipWithError("the first battle did not reach its result");
        return;
    }
    long frames = 0;
    long battles = 0;
    double seconds = 0.0;
    double withSetupSeconds = 0.0;
    double physicsMs = 0.0;
    long savedBattles = 0;
    double savedSeconds = 0.0;
    double savedPhysicsMs = 0.0;
    bool saveFirst = false;
    for (auto _ : state) {
        saveFirst = !saveFirst;
        if (saveFirst) {
            if (bench.fight(7, savedPhysicsMs, savedSeconds, true) < 0) {
                state.SkipWithError("the battle after a save did not reach its result");
                return;
            }
            ++savedBattles;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const int run = bench.fight(7, physicsMs, seconds);
        withSetupSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (run < 0) {
            state.SkipWithError("the battle did not reach its result");
            return;
        }
        frames += run;
        ++battles;
    }
    if (battles == 0 || seconds <= 0.0) return;
    const double perBattle = seconds / static_cast<double>(battles);
    const double framesPerBattle = static_cast<double>(frames) / static_cast<double>(battles);
    state.counters["frames"] = framesPerBattle;
    state.counters["ms/battle"] = perBattle * 1e3;
    if (savedBattles > 0)
        state.counters["ms/battle_after_save"] = savedSeconds / static_cast<double>(savedBattles) * 1e3;
    state.counters["ms/first_battle"] = firstSeconds * 1e3;
    state.counters["ms/battle_and_setup"] = withSetupSeconds / static_cast<double>(battles) * 1e3;
    state.counters["us/frame"] = perBattle / framesPerBattle * 1e6;
    state.counters["x_realtime"] = framesPerBattle * kFrame / perBattle;
    state.counters["x_realtime_floor"] = 1000;
    const double physicsPerBattle = physicsMs / static_cast<double>(battles);
    state.counters["physics_ms"] = physicsPerBattle;
    if (physicsPerBattle > 0.0) state.counters["x_physics"] = perBattle * 1e3 / physicsPerBattle;
    state.counters["x_physics_ceiling"] = 2;
}
BENCHMARK(BM_WholeAdventureBattleOfThreeAreas)->Unit(benchmark::kMillisecond);

}  // namespace
