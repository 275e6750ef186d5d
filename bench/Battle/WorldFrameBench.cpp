// Time per frame and heap allocations per steady frame of the battle world
// with six fighters and their bodies (Box2D's own allocator is not counted:
// it does not go through operator new).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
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

    void spawn(bool isMirror, int position, float x) {
        Character* character = Character::create();
        character->setGameLayer(this);
        character->setBodyOffsetY(28);
        addChild(character, position);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.allowSleep = false;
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
        world->spawn(false, i, 80.0f + 50 * i);
        world->spawn(true, i, 380.0f + 50 * i);
    }
    world->setupActionPoint(true);
    world->setupActionPoint(false);
    // Let the bodies settle and the turn machine run a few cycles.
    for (int i = 0; i < 600; ++i) world->update(1.0f / 60);

    const long before = g_allocations.load();
    for (auto _ : state) world->update(1.0f / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    director->reset();
}
BENCHMARK(BM_WorldFrameWithSixFighters);

}  // namespace

BENCHMARK_MAIN();
