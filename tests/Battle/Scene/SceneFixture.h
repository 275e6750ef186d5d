#pragma once
// The battle scene as the scene switch runs it, with the world of a test (or
// the scene's own world of the running mode), the result scenes and hubs it
// hands over to recorded, and an adventure level of a given number of areas.

#include <string>
#include <utility>
#include <vector>

#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/LoadingLayerBattle.h"
#include "BattleFixture.h"
#include "Core/Frame/HubScene.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

class TestScene : public GameScene {
public:
    static TestScene* create() { return engine::createAndInit<TestScene>(); }

    GameLayer* createWorld() override {
        if (useModeWorld) return GameScene::createWorld();
        TestWorld* made = TestWorld::create();
        world = made;
        if (configure) configure(made);
        return made;
    }

    bool useModeWorld = false;
    TestWorld* world = nullptr;
    std::function<void(TestWorld*)> configure;
};

class RecordingHub : public HubScene {
public:
    static RecordingHub* create() { return engine::createAndInit<RecordingHub>(); }
    void showHomeLayer() override { calls.push_back("home"); }
    std::vector<std::string> calls;
};

class PerfectRecorder : public GameDeathRecorder {
public:
    static PerfectRecorder* create() { return engine::createAndInit<PerfectRecorder>(); }
    unsigned getPerfectDamage(bool isMirror) override { return isMirror ? 0u : 7u; }
};

class SceneTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battleScenes;
            TestScene* scene = TestScene::create();
            scene->configure = configure;
            return scene;
        });
        scenes->setResultSceneFactory([this](int type, bool win) -> engine::Scene* {
            results.emplace_back(type, win);
            return engine::Scene::create();
        });
        scenes->setHubSceneFactory([this]() -> HubScene* {
            hub = RecordingHub::create();
            return hub;
        });
        host.registerStatic(host::kEngineActivityClass, "deleteFrame",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    }

    // An adventure of that many areas in world, stage 1, level 1.
    void runAdventure(int world, int areas, StageType type = STAGE_TYPE_NORMAL) {
        engine::VariantList steps;
        for (int i = 0; i < areas; ++i) {
            engine::VariantMap step;
            step["GroupID"] = engine::Variant(0);
            steps.push_back(engine::Variant(step));
        }
        engine::VariantMap level;
        level["EventList"] = engine::Variant(steps);
        writeTable(AdventureManager::getLevelFileName(type, world, 1, 1), engine::Variant(level));
        AdventureManager* adventure = AdventureManager::getInstance();
        adventure->setupAdvWorldID(world);
        adventure->setupAdvStageID(1);
        adventure->setupAdvLevelID(1);
        adventure->setupAdvStageType(type);
        adventure->setupAdvGroupID(0);
        adventure->setupAreaID(0);
        adventure->setupBattleStatus();
    }
    // The adventure record as a finished world-1 adventure leaves it: the
    // other modes then send no area message.
    static void afterAnAdventure() { AdventureManager::getInstance()->setupAdvWorldID(1); }
    // One fighter a side that never fills its gauge: the battle waits.
    static void standingSides(TestWorld* world) {
        world->playerGroup = [](TestWorld* w) {
            FixtureBrain* brain = w->spawn(false, 0, 150);
            brain->recover = 0;
            brain->attacks = false;
        };
        world->aiGroup = [](TestWorld* w) {
            FixtureBrain* brain = w->spawn(true, 0, 400);
            brain->recover = 0;
            brain->attacks = false;
        };
    }
    // The battle scene made current by the scene switch and prepared.
    TestScene* startBattle() {
        scenes->changeBattleScene();
        app.step();
        return dynamic_cast<TestScene*>(app.runningScene());
    }
    static bool loadingShown(GameScene* scene) {
        return scene->getLoadingLayerBattle() && scene->getLoadingLayerBattle()->isVisible();
    }
    // Steps until the loading screen is hidden (at most limit frames).
    bool loadFully(GameScene* scene, int limit = 120) {
        for (int i = 0; i < limit && loadingShown(scene); ++i) app.step();
        return !loadingShown(scene);
    }
    // The name of the pad shown (tag 999 for a victory), "" when none.
    static std::string padName(engine::Node* scene) {
        for (engine::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == GameScene::kPadZ && child->getName().rfind("pad_", 0) == 0)
                return child->getName();
        return std::string();
    }

    host::SimulatedHost host{[](std::function<void()>) {}};
    host::ScopedHost scopedHost{host};
    std::function<void(TestWorld*)> configure = standingSides;
    int battleScenes = 0;
    std::vector<std::pair<int, bool>> results;
    RecordingHub* hub = nullptr;
};
