// Time per frame and heap allocations per steady frame of the battle world
// with six fighters and their bodies (Box2D's own allocator is not counted:
// it does not go through operator new): standing fixture fighters, and six
// real fighters from the sample rows with sprites, parts, bodies, triggers
// and the whole fighter logic.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "Battle/Scene/BattleModule.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "GameModes/AdventureManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {
// Counts heap allocations by replacing the global operator new, and times GameLayer::update at
// 1/60 s steps in two worlds of six fighters. Both benchmarks follow one path: reset the director,
// build a view and a scene, add a paused world, fill it, run 600 updates by hand, then measure.
// The first fills its world with direct spawn calls, the second through the world's own loading
// steps. The counter is shared by the whole process, so only the difference between two readings
// is used.
std::atomic<long> g_allocations{0};
}

// The default array and nothrow forms of new end up here as well, so they are counted too; the
// over-aligned forms are not.
void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure, so a size of 0 asks for 1 byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The operator new above takes its memory from malloc, so both forms of delete must give it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A fighter that stands and lends its side action points; the turn machine
// cycles wait, turn, buff and item states around it.
class StandingBrain : public Brain {
public:
    static StandingBrain* create() { return engine::createAndInit<StandingBrain>(); }
    int getActionPointProvide() override { return 60; }
    float getActionPointRecover() override { return 30.0f; }
    int getActionPointCost() override { return 20; }
};

class BenchWorld : public GameLayer {
public:
    static BenchWorld* create() { return engine::createAndInit<BenchWorld>(); }

    // Builds a fighter without a data row. It creates a body, so initPhysics has to run before the
    // first call.
    void spawn(bool isMirror, int position, float x) {
        Character* character = Character::create();
        character->setGameLayer(this);
        character->setBodyOffsetY(28);
        addChild(character, position);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        // Box2D skips bodies that have fallen asleep; kept awake, the standing fighters still cost
        // their physics step in each measured frame.
        def.allowSleep = false;
        // Box2D works in metres, hence the division. The body starts 29 pixels above the floor,
        // one more than the offset of 28, and settles during the warm-up.
        def.position.Set(x / kPixelsPerMetre, (getFloorHeight() + 29) / kPixelsPerMetre);
        b2Body* body = generateRectCollision(def, 20, 28, isMirror ? COLLISION_MIRROR_BODY : COLLISION_NORMAL_BODY,
                                             COLLISION_FLOOR | COLLISION_WALL, false);
        setBodyOwner(body, character);
        StandingBrain* brain = StandingBrain::create();
        brain->setCharacter(character);
        character->setBrain(brain);
        brain->setIsMirror(isMirror);
        brain->setPositionID(position);
        brain->setIsAlive(true);
        brain->setCurrentBrainState(BRAIN_STATE_IDLE);
        registerBrain(brain);
    }
};

void BM_WorldFrameWithSixFighters(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::GLView* view = engine::GLView::createWithRect("bench", engine::Rect(0, 0, 1136, 640));
    // 1136 by 640 over a design size of 568 by 320 is a factor of 2 on both axes, so EXACT_FIT
    // does not distort.
    view->setDesignResolutionSize(568, 320, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->stepFrame(1.0f / 60);
    BenchWorld* world = BenchWorld::create();
    world->pause();  // its own loading steps are not part of the frame measured
    scene->addChild(world);
    world->initPhysics();
    for (int i = 0; i < 3; ++i) {
        // Spread over the design width of 568: x is 80, 130 and 180 here, and 380, 430 and 480 for
        // the mirrored side.
        world->spawn(false, i, 80.0f + 50 * i);
        world->spawn(true, i, 380.0f + 50 * i);
    }
    world->setupActionPoint(true);
    world->setupActionPoint(false);
    // Let the bodies settle and the turn machine run a few cycles.
    for (int i = 0; i < 600; ++i) world->update(1.0f / 60);

    // The 600 updates above cover 10 simulated seconds; reading the counter after them leaves
    // set-up and warm-up out.
    const long before = g_allocations.load();
    for (auto _ : state) world->update(1.0f / 60);
    // For example, 300 allocations over 100 iterations give 3 per frame. The counter is read
    // before the reset below, so tearing down the scene is not included.
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    director->reset();
}
BENCHMARK(BM_WorldFrameWithSixFighters);

// Six fighters from the sample rows, built as the side set-up builds them;
// the player's three are commanded through their HUD icons.
class SampleWorld : public GameLayer {
public:
    static SampleWorld* create() { return engine::createAndInit<SampleWorld>(); }

    void setupPlayerGroup() override {
        spawn("BramblefoxA.plist", 0, false, 0, 120);
        spawn("StonehornA.plist", 1, false, 1, 170);
        spawn("EmberwingA.plist", 2, false, 2, 220);
    }
    void setupAIGroup() override {
        spawn("GloomjawA.plist", 3, true, 0, 330);
        spawn("BramblefoxB.plist", 0, true, 1, 390);
        spawn("StonehornB.plist", 1, true, 2, 450);
    }

private:
    void spawn(const char* table, int animalID, bool isMirror, int position, float x) {
        engine::VariantMap row = DataManager::getInstance()->getDictionaryByFileName(table);
        auto* character =
            dynamic_cast<Character*>(GameFactory::CreateClass(engine::lookup(row, "CharacterClassName").asString()));
        auto* brain = dynamic_cast<Brain*>(GameFactory::CreateClass(engine::lookup(row, "BrainClass").asString()));
        // A row without usable classes leaves its fighter out silently; the benchmark's check for
        // six brains catches it.
        if (!character || !brain) return;
        character->setGameLayer(this);
        character->setPosition(x, getFloorHeight() + 1.0f);
        character->setupWithProp(row, isMirror ? 2 : 0, isMirror, 0);
        addChild(character, position);
        brain->setCharacter(character);
        character->setBrain(brain);
        // IDs run from 0 to 5 over both sides, whereas position restarts at 0 for each side.
        brain->setBrainID(_nextID++);
        brain->setPositionID(position);
        brain->setIsMirror(isMirror);
        BehaviourTrigger* trigger = nullptr;
        if (isMirror) {
            trigger = BehaviourTriggerAI::create();
        } else {
            auto* button = BehaviourTriggerButton::create();
            auto* icon = dynamic_cast<RageIconItem*>(LayoutManager::readNodeGraph("Elm_RageIconItem.uilx", this));
            // Without its icon the fighter still gets a button trigger, just with no icon set.
            if (icon) {
                icon->setupIconItem(engine::lookup(row, "ButtonDesc").asMap(),
                                    engine::lookup(row, "AnimalType").asInt(), animalID, false);
                getIconNode()->addChild(icon);
                button->setIconItem(icon);
            }
            trigger = button;
        }
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(this);
        registerBehaviour(trigger);
        brain->setMainBehaviourTrigger(trigger);
        brain->setAuxiBehaviorTrigger(nullptr);
        registerBrain(brain);
        brain->setupAttributeWithAnimalID(animalID, 9, isMirror, 0, 0);
        brain->setupSkillLevel(1, 0, 0, 0);
        brain->setupRageSkillLevel(0);
        brain->setupWithProp(row);
        // A row without SkillDefend skips the defend skill.
        if (row.count("SkillDefend")) brain->setupDefendSkill(row["SkillDefend"].asList());
        brain->updateBuff();
        brain->setLifeWithRate(1.0f);
        brain->setActionPointCost(brain->getActionPointCost());
    }

    int _nextID = 0;
};

// The search paths, tables, loaders and sprite sheets must be in place before the world loads,
// because spawn reads its rows and layouts through them.
void BM_WorldFrameWithSixSampleFighters(benchmark::State& state) {
    engine::FileUtils::getInstance().setSearchPaths(
        {std::string(GAME_BINARY_DIR) + "/data/", std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"});
    DataManager::getInstance()->resetDefaultConfigFiles();
    DataManager::getInstance()->loadGlobalParameter(0);
    // A world above 0 sends no area message, so loading runs through.
    AdventureManager::getInstance()->setupAdvWorldID(1);

    engine::Director* director = engine::Director::getInstance();
    director->reset();
    LayoutManager::getInstance()->registerNodeLoader();
    BattleModule::registerLoaders();
    engine::SpriteFrameCache::getInstance()->setSheetLoader(
        [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
    // Sheets are read through the loader set just above, so this must come after it.
    for (const char* sheet : {"Vfx.plist", "Hud.plist", "General_AnimalFace.plist", "LootItem.plist"})
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    engine::GLView* view = engine::GLView::createWithRect("bench", engine::Rect(0, 0, 1136, 640));
    view->setDesignResolutionSize(568, 320, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->stepFrame(1.0f / 60);
    SampleWorld* world = SampleWorld::create();
    world->pause();  // its loading steps run by hand below, not as part of a frame
    scene->addChild(world);
    // The paused world gets no frames of its own, so its loading is driven here, one call per
    // step; this is what runs the two group set-ups.
    for (int step = 0; step < GameLayer::kLoadingSteps; ++step) world->updateLoading(1.0f / 60);
    // Spawns end, bodies settle and the turn machine runs a few cycles.
    for (int i = 0; i < 600; ++i) world->update(1.0f / 60);
    bool ready = world->getBrainList().size() == 6;
    // One brain that is not idle, or whose character has no body, keeps ready false for the rest
    // of the loop.
    for (Brain* brain : world->getBrainList())
        ready = ready && brain->getCurrentBrainState() == BRAIN_STATE_IDLE && brain->getCharacter()->getBody();
    // An error set before the timed loop makes it run no iterations, so a world that is not ready
    // is reported instead of timed.
    if (!ready) state.SkipWithError("the sample fighters did not spawn, land and go Idle");

    const long before = g_allocations.load();
    for (auto _ : state) world->update(1.0f / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    director->reset();
}
BENCHMARK(BM_WorldFrameWithSixSampleFighters);

}  // namespace

// Defines main, so it has to stand at global scope, outside the unnamed namespace.
BENCHMARK_MAIN();
