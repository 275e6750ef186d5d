// Time per frame and heap allocations per steady frame of the scene core.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateBy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"

namespace {
// Atomic because the replaced operator new below can be entered from several threads at once.
std::atomic<long> g_allocations{0};
}

// Replaces the global allocator for the whole program, so allocations inside the engine count too.
// A request for zero bytes becomes one byte: malloc(0) may return null, which would otherwise be
// taken for running out of memory.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The memory came from malloc, so both delete forms must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

struct Busy : Node {
    float sum = 0;
    void update(float dt) override { sum += dt; }
};

// Resets the director first, so a benchmark does not start from what an earlier one left in it.
void setUpDirector() {
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 960, 640));
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
}

void BM_FrameOfThousandNodesWithActions(benchmark::State& state) {
    setUpDirector();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < 1000; ++i) {
        auto* node = createAndInit<Busy>();
        node->setPosition(static_cast<float>(i % 480), static_cast<float>(i % 320));
        scene->addChild(node, i % 7);
        node->scheduleUpdate();
        // The two moves cancel out, +10 over half a second and then -10, so nodes do not drift
        // away however many frames run.
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)))));
        node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
    }
    // These frames run before the count is read, which keeps allocations made only by the first
    // frames out of the steady figure.
    for (int i = 0; i < 3; ++i) director->stepFrame(1.0f / 60);
    long before = g_allocations.load();
    for (auto _ : state) director->stepFrame(1.0f / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    director->reset();
}
BENCHMARK(BM_FrameOfThousandNodesWithActions);

void BM_ReleasePoolTenThousandObjectsPerFrame(benchmark::State& state) {
    setUpDirector();
    Director* director = Director::getInstance();
    // No warm-up here: whatever the first frame allocates is part of the average.
    long before = g_allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) Node::create();
        director->stepFrame(1.0f / 60);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    director->reset();
}
BENCHMARK(BM_ReleasePoolTenThousandObjectsPerFrame);

}  // namespace
}  // namespace engine
BENCHMARK_MAIN();
