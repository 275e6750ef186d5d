/*
 * Pins down when scheduled callbacks fire and when they must keep quiet. A table of intervals,
 * repeats and delays is run frame by frame with a fixed time step, and the other tests cover
 * pausing, priorities and changes made from inside a callback. Nodes keep their schedules but run
 * them only between enter and exit, while targets given straight to the scheduler carry their own
 * paused flag. Time moves only when a test steps the application, so the counts are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// The repeat value counts extra firings after the first, so 0 fires once and 1 fires twice.
struct ScheduleCase {
    float interval;
    float dt;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> firing;  // 1-based frame numbers
};

class ScheduleTable : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTable, FiresOnExactlyTheExpectedFrames) {
    const ScheduleCase& c = GetParam();
    HeadlessDirector app;
    Node* node = app.runScene(Scene::create());
    std::vector<int> fired;
    int frame = 0;
    // The callback holds frame by reference and the loop below counts with that same variable, so
    // each firing records the frame it happened in.
    node->schedule([&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay, "probe");
    for (frame = 1; frame <= c.frames; ++frame) app.stepWithDelta(c.dt);
    EXPECT_EQ(fired, c.firing);
}

// An interval of 1 at 0.25 per frame fires on frames 4 and 8. A delay replaces the first interval:
// with delay 1, interval 0.5 and repeat 2 the firings are at 1.0, 1.5 and 2.0 seconds, frames 4, 6
// and 8. The rows with steps of 1/60 demand frame 60 and 120 exactly, so rounding in the summed
// time must not push a firing to the next frame or let it drift.
INSTANTIATE_TEST_SUITE_P(
    Intervals, ScheduleTable,
    ::testing::Values(ScheduleCase{0.0f, 1.0f / 60, Scheduler::REPEAT_FOREVER, 0.0f, 3, {1, 2, 3}},
                      ScheduleCase{1.0f, 0.25f, Scheduler::REPEAT_FOREVER, 0.0f, 9, {4, 8}},
                      ScheduleCase{0.1f, 0.05f, Scheduler::REPEAT_FOREVER, 0.0f, 6, {2, 4, 6}},
                      ScheduleCase{0.05f, 1.0f / 60, Scheduler::REPEAT_FOREVER, 0.0f, 9, {3, 6, 9}},
                      ScheduleCase{1.0f, 1.0f / 60, Scheduler::REPEAT_FOREVER, 0.0f, 120, {60, 120}},
                      ScheduleCase{60.0f, 0.5f, Scheduler::REPEAT_FOREVER, 0.0f, 240, {120, 240}},
                      ScheduleCase{0.5f, 0.25f, 1, 0.0f, 12, {2, 4}}, ScheduleCase{0.5f, 0.25f, 0, 1.0f, 12, {4}},
                      ScheduleCase{0.5f, 0.25f, 2, 1.0f, 12, {4, 6, 8}},
                      // A frame longer than the interval fires once, not twice.
                      ScheduleCase{0.1f, 0.25f, Scheduler::REPEAT_FOREVER, 0.0f, 3, {1, 2, 3}}));

struct Ticker : Node {
    int updates = 0;
    int ticks = 0;
    void update(float) override { ++updates; }
    void tick(float) { ++ticks; }
};

// Counts both kinds of schedule, the per-frame update and a selector without an interval, which
// also fires every frame. The two steps before addChild add nothing, the two after it give 2, and
// frames spent exited are not made up later: one step after onEnter gives 3, not 5.
TEST(Schedules, AreHeldUntilEnterAndSuspendedBetweenExitAndEnter) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    auto* node = createAndInit<Ticker>();
    RefPtr<Ticker> keep(node);
    node->scheduleUpdate();
    node->schedule(schedule_selector(Ticker::tick));
    app.step(2);
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(node->ticks, 0);

    scene->addChild(node);
    app.step(2);
    EXPECT_EQ(node->updates, 2);
    EXPECT_EQ(node->ticks, 2);

    node->onExit();  // how a page is paused
    app.step(2);
    EXPECT_EQ(node->ticks, 2);
    node->onEnter();
    app.step();
    EXPECT_EQ(node->updates, 3);
    EXPECT_EQ(node->ticks, 3);

    // The schedule survives this removal, so adding the node again resumes it without a new
    // schedule call and the count goes from 3 to 4.
    scene->removeChild(node, false);  // no clean-up: kept but not running
    app.step();
    scene->addChild(node);
    app.step();
    EXPECT_EQ(node->ticks, 4);
}

TEST(Schedules, PausingANodeStopsItsCallbacksButNotItsChildren) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    auto* parent = createAndInit<Ticker>();
    auto* child = createAndInit<Ticker>();
    parent->addChild(child);
    scene->addChild(parent);
    parent->scheduleUpdate();
    child->scheduleUpdate();
    // Pause touches the parent's own callbacks only. The child collects 3 updates meanwhile, and
    // the parent begins at 1 after resume.
    parent->pause();
    app.step(3);
    EXPECT_EQ(parent->updates, 0);
    EXPECT_EQ(child->updates, 3);
    parent->resume();
    app.step();
    EXPECT_EQ(parent->updates, 1);
}

TEST(Schedules, ATargetOutsideEverySceneRunsNotPaused) {
    HeadlessDirector app;
    auto* manager = createAndInit<Ticker>();
    // The node is in no tree, so without this reference it would be freed with the release pool at
    // the end of the first frame.
    RefPtr<Ticker> keep(manager);
    // The last argument is the paused flag. With false the callback runs although the node never
    // enters a scene, once per second for three seconds.
    app.director()->getScheduler()->schedule(schedule_selector(Ticker::tick), manager, 1.0f, false);
    app.stepSeconds(3.0);
    EXPECT_EQ(manager->ticks, 3);
    app.director()->getScheduler()->unschedule(schedule_selector(Ticker::tick), manager);
    app.stepSeconds(2.0);
    EXPECT_EQ(manager->ticks, 3);
}

TEST(Schedules, ACallbackMayUnscheduleItselfAndOthersAndAddNewOnes) {
    HeadlessDirector app;
    Node* node = app.runScene(Scene::create());
    std::vector<std::string> calls;
    // The callback drops its own schedule and then goes on using what it captured, so the
    // scheduler has to keep the function alive until it returns. "second" was due in this same
    // frame but is removed before its turn, and "added" waits for the next frame.
    node->schedule(
        [&](float) {
            calls.push_back("first");
            node->unschedule("first");
            node->unschedule("second");
            node->schedule([&](float) { calls.push_back("added"); }, "added");
        },
        "first");
    node->schedule([&](float) { calls.push_back("second"); }, "second");
    app.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    app.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Schedules, ANodeThatRemovesItselfInItsCallbackStaysValidUntilItReturns) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    Node* node = Node::create();
    scene->addChild(node);
    bool after = false;
    node->schedule(
        [&](float) {
            node->removeFromParentAndCleanup(true);
            // Reads the node after its parent has let go of it, so the object must still exist
            // until the callback ends.
            after = node->getParent() == nullptr && !node->isRunning();
        },
        "suicide");
    app.step(2);
    EXPECT_TRUE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST(Schedules, UpdatesRunByPriorityBeforeTimedCallbacks) {
    HeadlessDirector app;
    Node* node = app.runScene(Scene::create());
    Node* a = Node::create();
    Node* b = Node::create();
    node->addChild(a);
    node->addChild(b);
    std::vector<std::string> order;
    Scheduler* scheduler = app.director()->getScheduler();
    // Scheduled before the two updates but expected last, since timed callbacks run after all
    // updates. Among updates the lower priority goes first, so a at -5 beats b at 5 although b was
    // added earlier.
    node->schedule([&](float) { order.push_back("timer"); }, "timer");
    scheduler->scheduleUpdate([&](float) { order.push_back("b"); }, b, 5, false);
    scheduler->scheduleUpdate([&](float) { order.push_back("a"); }, a, -5, false);
    app.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "timer"}));
}

TEST(Schedules, UnschedulingOutsideAnUpdateLetsGoOfWhatTheCallbackHoldsAtOnce) {
    HeadlessDirector app;
    Node* node = app.runScene(Scene::create());
    auto held = std::make_shared<int>(0);
    node->schedule([held](float) { ++*held; }, "holder");
    node->scheduleUpdate();
    // One owner is the local variable, the other the copy inside the scheduled callback.
    EXPECT_EQ(held.use_count(), 2);
    node->unschedule("holder");
    // Checked with no frame in between: the callback is destroyed during unschedule itself, even
    // though the node still has its update scheduled.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(node->isScheduled("holder"));
    node->unscheduleUpdate();
    EXPECT_FALSE(app.director()->getScheduler()->isUpdateScheduled(node));
    app.step();
    EXPECT_EQ(*held, 0);
}

TEST(Schedules, ManyTargetsComingAndGoingKeepEachOnesCallbacksApart) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    std::vector<int> fired(300, 0);
    std::vector<Node*> nodes;
    for (int i = 0; i < 300; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        // The index is copied so that each callback marks its own slot; by reference they would
        // all follow the loop variable.
        node->schedule([&fired, i](float) { ++fired[static_cast<std::size_t>(i)]; }, "tick");
        nodes.push_back(node);
    }
    // Every other node leaves; the same key scheduled again on a survivor
    // keeps its one callback.
    for (int i = 0; i < 300; i += 2) nodes[static_cast<std::size_t>(i)]->removeFromParentAndCleanup(true);
    // Node 1 survives, being odd. The empty callback does not replace the one already stored under
    // "tick", otherwise fired[1] would stay 0 instead of reaching 1.
    nodes[1]->schedule([](float) {}, "tick");
    app.step();
    // Even nodes were removed before the step and stay at 0, odd ones fire once, which is just i %
    // 2.
    for (int i = 0; i < 300; ++i) EXPECT_EQ(fired[static_cast<std::size_t>(i)], i % 2) << "node " << i;
}

}  // namespace
}  // namespace engine
