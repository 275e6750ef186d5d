/*
 * Follows scenes through the director's deferred switch and checks the frame clock, the view's
 * coordinates and the queue for the main thread. A recording scene writes each step of its life
 * into one global list, so a test can compare the exact order of enter, prepare, exit and release.
 * Asking for a scene only stores the request; the step that follows carries it out.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// Global because scenes held by the director may be destroyed after a test's own locals, and their
// destructors still write here. Such late entries are also why the scene tests clear the list
// first.
std::vector<std::string> g_events;

struct RecordingScene : Scene {
    std::string name;
    int setupValue = 0;
    // Starts at -1, a value the tests do not assign, so a scene that was never prepared differs
    // from one prepared with the default setup value 0.
    int valueSeenByPrepare = -1;
    int prepared = 0;
    static RecordingScene* make(const std::string& name) {
        auto* scene = createAndInit<RecordingScene>();
        scene->name = name;
        return scene;
    }
    ~RecordingScene() override { g_events.push_back(name + " freed"); }
    // The base class runs first here and in onExit, so an entry means that the step has already
    // happened.
    void onEnter() override {
        Scene::onEnter();
        g_events.push_back(name + " enter");
    }
    void onExit() override {
        Scene::onExit();
        g_events.push_back(name + " exit");
    }
    void prepareScene() override {
        ++prepared;
        valueSeenByPrepare = setupValue;
        g_events.push_back(name + " prepare");
    }
};

TEST(SceneSwitch, TheFirstSceneEntersAndPreparesOnceAtTheNextFrame) {
    HeadlessDirector app;
    g_events.clear();
    auto* first = RecordingScene::make("A");
    app.director()->runWithScene(first);
    // Written after the scene was handed over, yet prepareScene reads 7, because entering and
    // preparing wait for the next frame. Callers rely on this gap to pass values to a new scene.
    first->setupValue = 7;
    EXPECT_EQ(app.director()->getRunningScene(), nullptr);
    EXPECT_TRUE(g_events.empty());
    // Three frames rather than one, to show that later frames do not prepare the scene again.
    app.step(3);
    EXPECT_EQ(app.director()->getRunningScene(), first);
    EXPECT_EQ(first->prepared, 1);
    EXPECT_EQ(first->valueSeenByPrepare, 7);
    EXPECT_EQ(g_events, (std::vector<std::string>{"A enter", "A prepare"}));
}

TEST(SceneSwitch, OldSceneStaysAliveUntilTheEndOfTheSwapFrame) {
    HeadlessDirector app;
    g_events.clear();
    auto* a = app.runScene(RecordingScene::make("A"));
    auto* b = RecordingScene::make("B");
    app.director()->replaceScene(b);
    b->setupValue = 42;  // written after the replace, before the next frame
    // The old scene still gets its callbacks in the swap frame, since the scheduler runs before
    // the swap; the tick therefore comes ahead of the exit.
    a->schedule([&](float) { g_events.push_back("A tick"); }, "tick");
    EXPECT_EQ(app.director()->getRunningScene(), a);

    app.step();
    // A still ran its callbacks in the swap frame, then left before B came.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A enter", "A prepare", "A tick", "A exit", "B enter", "B prepare",
                                                  "A freed"}));
    EXPECT_EQ(app.director()->getRunningScene(), b);
    EXPECT_EQ(b->valueSeenByPrepare, 42);
    app.step(2);
    EXPECT_EQ(b->prepared, 1);
}

TEST(SceneSwitch, ASceneReplacedBeforeItRanIsFreedWithoutEntering) {
    HeadlessDirector app;
    g_events.clear();
    app.runScene(RecordingScene::make("A"));
    app.director()->replaceScene(RecordingScene::make("B"));
    app.director()->replaceScene(RecordingScene::make("C"));
    app.step();
    // B never became the running scene, so it has neither enter nor exit, only its release. Both
    // releases come after C is prepared, at the end of the frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A enter", "A prepare", "A exit", "C enter", "C prepare", "B freed",
                                                  "A freed"}));
}

TEST(Director, NoFrameRunsWhileAnimationIsStopped) {
    HeadlessDirector app;
    int ticks = 0;
    Node* holder = Node::create();
    app.director()->getScheduler()->schedule([&](float) { ++ticks; }, holder, 0.0f, false, "count");
    app.director()->stopAnimation();
    // While stopped, stepFrame returns false and leaves the scheduler alone, so the count stays 0
    // even though the callback is due on every frame.
    EXPECT_FALSE(app.director()->stepFrame(1.0f / 60));
    EXPECT_EQ(ticks, 0);
    app.director()->startAnimation();
    app.director()->mainLoop();  // first frame after a restart has dt 0
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(app.director()->getDeltaTime(), 0.0f);
    app.director()->getScheduler()->unscheduleAllForTarget(holder);
}

TEST(Director, MainLoopTakesItsFrameTimeFromTheClock) {
    HeadlessDirector app;
    // The first call only sets the starting time. The second measures from there and finds the
    // 0.25 seconds by which the test moved the clock.
    app.director()->mainLoop();
    app.clock().advance(0.25);
    app.director()->mainLoop();
    EXPECT_FLOAT_EQ(app.director()->getDeltaTime(), 0.25f);
}

TEST(Director, ViewGivesDesignSizeFrameSizeAndPlatform) {
    HeadlessDirector::Options options;
    options.frameSize = Size(1024, 768);
    options.designSize = Size(512, 384);
    options.targetPlatform = kTargetPlatformTablet;
    HeadlessDirector app(options);
    EXPECT_EQ(app.director()->getWinSize(), Size(512, 384));
    EXPECT_EQ(app.director()->getWinSizeInPixels(), Size(1024, 768));
    EXPECT_EQ(app.director()->getTargetPlatform(), 5);
    EXPECT_EQ(Scene::create()->getContentSize(), Size(512, 384));
    // Host pixels (y down) become world points (y up).
    EXPECT_EQ(app.view()->viewToWorld(1024, 0), Vec2(512, 384));
    EXPECT_EQ(app.view()->viewToWorld(0, 768), Vec2(0, 0));
}

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnTheMainThreadAtTheNextFrame) {
    HeadlessDirector app;
    std::atomic<int> posted{0};
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                // Captures t by value because the loop goes on changing it. The vector is shared
                // without a lock, which works because the queued functions run on the main thread
                // alone.
                app.director()->getScheduler()->performFunctionInMainThread([&ran, t] { ran.push_back(t); });
                ++posted;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // All threads have finished posting by now, so an empty vector proves that nothing ran on the
    // posting side. One step then runs all 4 * 25 = 100 functions.
    EXPECT_TRUE(ran.empty());
    app.step();
    EXPECT_EQ(ran.size(), 100u);
}

}  // namespace
}  // namespace engine
