/*
 * Runs scene actions under a headless director, one chosen time step at a time, and checks what
 * they did to their node. Each test starts an action on a node in the running scene, steps the app
 * and compares positions, opacity, call order or object lifetime. A table covers the simple
 * property actions; the tests after it cover stopping, reuse, removal from inside a step, stepping
 * order and animations. New objects start out in an autorelease pool that a frame drains, so
 * anything needed after a step must be held by the scene, the action manager or a RefPtr.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ActionManager.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/CallFuncN.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/Hide.h"
#include "engine/scene/JumpTo.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Place.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateBy.h"
#include "engine/scene/RotateTo.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "engine/scene/Spawn.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TintTo.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// Supplies a running scene with one sprite in it. A node outside the running scene would not have
// its actions stepped.
class Actions : public ::testing::Test {
protected:
    void SetUp() override {
        scene = app.runScene(Scene::create());
        node = Sprite::create();
        // From here the scene keeps the sprite alive, so the raw pointer stays good for as long as
        // the sprite is its child.
        scene->addChild(node);
    }
    HeadlessDirector app;
    Scene* scene = nullptr;
    Sprite* node = nullptr;
};

struct PropertyCase {
    std::string name;
    // A function rather than an action, because the table is built when the tests are registered,
    // before any fixture or director exists. It also gives each run an action of its own.
    std::function<Action*()> make;
    // May be null when the new sprite's own state is the right start.
    std::function<void(Node*)> prepare;
    int frames;  // at dt 0.25
    std::function<bool(const Node*)> check;
};

class ActionTable : public Actions, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(ActionTable, ReachesTheExpectedStateAfterTheGivenFrames) {
    const PropertyCase& c = GetParam();
    if (c.prepare) c.prepare(node);
    node->runAction(c.make());
    // A step of 0.25 has an exact binary form, so halves and quarters of a duration come out exact
    // and the checks can compare floats with ==.
    for (int i = 0; i < c.frames; ++i) app.stepWithDelta(0.25f);
    EXPECT_TRUE(c.check(node)) << c.name << " at " << node->getPositionX() << "," << node->getPositionY();
}

// Expected values follow from frames times 0.25 s. MoveToHalfway goes from (0, 10) towards (100,
// 50) and is at (50, 30) after 0.5 s. The hop makes two jumps in 1 s, so 0.25 s is the top of the
// first: x 25, y 40. Half of a fade from 255 is 127.5, which rounds to 128. A turn from 0 to 350
// goes 10 degrees backwards, so halfway is -5. The parallel moves give 100 / 4 and 10 / 2, so (25,
// 5).
INSTANTIATE_TEST_SUITE_P(
    Properties, ActionTable,
    ::testing::Values(
        PropertyCase{"MoveToHalfway", [] { return MoveTo::create(1.0f, Vec2(100, 50)); },
                     [](Node* n) { n->setPosition(0, 10); }, 2,
                     [](const Node* n) { return n->getPosition() == Vec2(50, 30); }},
        PropertyCase{
            "MoveToEnd", [] { return MoveTo::create(1.0f, Vec2(100, 50)); }, nullptr, 4,
            [](const Node* n) { return n->getPosition() == Vec2(100, 50) && n->getNumberOfRunningActions() == 0; }},
        PropertyCase{"MoveByEnd", [] { return MoveBy::create(0.5f, Vec2(-10, 5)); },
                     [](Node* n) { n->setPosition(1, 1); }, 2,
                     [](const Node* n) { return n->getPosition() == Vec2(-9, 6); }},
        PropertyCase{"JumpToLandsExactlyOnTheTarget", [] { return JumpTo::create(0.75f, Vec2(33.3f, 7.7f), 40, 3); },
                     [](Node* n) { n->setPosition(-5, 2); }, 3,
                     [](const Node* n) { return n->getPosition() == Vec2(33.3f, 7.7f); }},
        PropertyCase{"JumpToIsInTheAirMidHop", [] { return JumpTo::create(1.0f, Vec2(100, 0), 40, 2); }, nullptr, 1,
                     [](const Node* n) { return n->getPosition() == Vec2(25, 40); }},
        PropertyCase{"PlaceAndHideAtOnce", [] { return Sequence::create(Place::create(Vec2(3, 4)), Hide::create()); },
                     nullptr, 1, [](const Node* n) { return n->getPosition() == Vec2(3, 4) && !n->isVisible(); }},
        PropertyCase{"Show", [] { return Show::create(); }, [](Node* n) { n->setVisible(false); }, 1,
                     [](const Node* n) { return n->isVisible(); }},
        PropertyCase{"FadeOutHalfway", [] { return FadeOut::create(1.0f); }, nullptr, 2,
                     [](const Node* n) { return n->getOpacity() == 128; }},
        PropertyCase{"FadeInEnd", [] { return FadeIn::create(0.5f); }, [](Node* n) { n->setOpacity(0); }, 2,
                     [](const Node* n) { return n->getOpacity() == 255; }},
        PropertyCase{"FadeTo", [] { return FadeTo::create(0.25f, 100); }, nullptr, 1,
                     [](const Node* n) { return n->getOpacity() == 100; }},
        PropertyCase{"ScaleToMirrored", [] { return ScaleTo::create(0.5f, -1.0f, 2.0f); }, nullptr, 2,
                     [](const Node* n) { return n->getScaleX() == -1.0f && n->getScaleY() == 2.0f; }},
        PropertyCase{"RotateBy", [] { return RotateBy::create(0.5f, 90); }, [](Node* n) { n->setRotation(10); }, 1,
                     [](const Node* n) { return n->getRotation() == 55.0f; }},
        PropertyCase{"RotateToTakesTheShortWay", [] { return RotateTo::create(0.5f, 350); }, nullptr, 1,
                     [](const Node* n) { return n->getRotation() == -5.0f; }},
        PropertyCase{"DelayThenMove",
                     [] { return Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, Vec2(10, 0))); },
                     nullptr, 3, [](const Node* n) { return n->getPosition() == Vec2(5, 0); }},
        PropertyCase{"SpawnRunsSideBySide",
                     [] { return Spawn::create(MoveTo::create(1.0f, Vec2(100, 0)), FadeTo::create(0.5f, 0)); }, nullptr,
                     2, [](const Node* n) { return n->getPosition() == Vec2(50, 0) && n->getOpacity() == 0; }},
        PropertyCase{
            "ParallelRelativeMovesAddUp",
            [] { return Spawn::create(MoveBy::create(1.0f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 10))); },
            nullptr, 1, [](const Node* n) { return n->getPosition() == Vec2(25, 5); }},
        PropertyCase{
            "ParallelRelativeMovesEndAtTheSumOfTheirOffsets",
            [] { return Spawn::create(MoveBy::create(1.0f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 10))); },
            nullptr, 4, [](const Node* n) { return n->getPosition() == Vec2(100, 10); }},
        PropertyCase{
            "RepeatAddsUp", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3); }, nullptr, 6,
            [](const Node* n) { return n->getPosition() == Vec2(30, 0) && n->getNumberOfRunningActions() == 0; }}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

// Notes each colour and passes it on to the base, so the sprite still changes as usual.
struct TintRecorder : Sprite {
    std::vector<Color3B> seen;
    void setColor(const Color3B& color) override {
        seen.push_back(color);
        Sprite::setColor(color);
    }
};

TEST_F(Actions, TintToGoesThroughTheVirtualColourSetter) {
    auto* tinted = createAndInit<TintRecorder>();
    scene->addChild(tinted);
    tinted->runAction(TintTo::create(0.5f, 255, 0, 0));
    app.stepWithDelta(0.25f);
    app.stepWithDelta(0.25f);
    // One call for each step and none for the start, so the first colour is already the halfway
    // one: 255 falls to 127.5, rounded to 128.
    ASSERT_EQ(tinted->seen.size(), 2u);
    EXPECT_EQ(tinted->seen[0], Color3B(255, 128, 128));
    EXPECT_EQ(tinted->seen[1], Color3B(255, 0, 0));
}

TEST_F(Actions, SequenceRunsItsPartsInOrder) {
    std::vector<std::string> order;
    // The lambdas write to a local list by reference, which works because the sequence runs
    // entirely inside this test.
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back("a"); }), DelayTime::create(0.25f),
                                     CallFunc::create([&] { order.push_back("b"); }),
                                     CallFunc::create([&] { order.push_back("c"); }), nullptr));
    app.stepWithDelta(0.125f);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    // This step completes the 0.25 s delay, and both calls after it run within the same step:
    // parts that take no time do not wait for another frame.
    app.stepWithDelta(0.125f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Actions, TagsStopTheRightAction) {
    Action* move = MoveBy::create(1.0f, Vec2(100, 0));
    move->setTag(27);
    Action* fade = FadeOut::create(1.0f);
    fade->setTag(14);
    node->runAction(move);
    node->runAction(fade);
    EXPECT_EQ(node->getActionByTag(27), move);
    EXPECT_EQ(node->getActionByTag(14), fade);
    // No action here has tag 1, so the lookup gives null.
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    node->stopActionByTag(27);
    node->stopActionByTag(99);  // absent: nothing
    app.stepWithDelta(0.5f);
    // The move was stopped before its first step, so it never touched the node, while the fade ran
    // its half second.
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getActionByTag(27), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, AStoredActionRunsAgainAfterItWasStoppedOrFinished) {
    // The reference keeps the action alive between runs. The manager lets go of it when it stops
    // or ends, and the pool has let go by then too.
    RefPtr<Action> stored(MoveBy::create(0.5f, Vec2(10, 0)));
    node->runAction(stored.get());
    app.stepWithDelta(0.25f);
    node->stopAction(stored.get());
    node->runAction(stored.get());  // restarts from the current place
    app.stepWithDelta(0.5f);
    // The first run got to x = 5 before the stop. The second starts there with its full offset and
    // duration, giving 5 + 10 = 15; resuming the old run would have ended at 10.
    EXPECT_EQ(node->getPosition(), Vec2(15, 0));
    // This time the action had finished by itself, and it runs again just the same: 15 + 10 = 25.
    node->runAction(stored.get());
    app.stepWithDelta(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(25, 0));
}

TEST_F(Actions, ACallFuncNMayRemoveItsNodeWithCleanUpInsideTheStep) {
    int destroyedAfter = 0;
    // The destructor writes through the pointer, so flag must be set before the node can be
    // destroyed.
    struct Watched : Node {
        int* flag = nullptr;
        ~Watched() override { *flag = 1; }
    };
    auto* watched = createAndInit<Watched>();
    watched->flag = &destroyedAfter;
    scene->addChild(watched);
    bool laterPartRan = false;
    // The move ends in the first step and the removal follows in that same step, while the
    // sequence is still running on the node being removed.
    watched->runAction(Sequence::create(MoveBy::create(0.25f, Vec2(5, 0)),
                                        CallFuncN::create([](Node* n) { n->removeFromParentAndCleanup(true); }),
                                        CallFunc::create([&] { laterPartRan = true; })));
    // A second, endless action on the same node: the clean-up has to drop this one too, although
    // the manager is in the middle of stepping the node.
    watched->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
    app.stepWithDelta(0.25f);
    EXPECT_EQ(destroyedAfter, 1);
    // The clean-up stopped the sequence, so it must not go on to its next part.
    EXPECT_FALSE(laterPartRan);
    // Only the fixture's sprite is left.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // Another step after the node is gone would reach any entry that the manager had kept for it.
    app.stepWithDelta(0.25f);
}

TEST_F(Actions, AnActionStoppedInsideItsOwnStepLivesUntilTheStepReturnsAndThenGoes) {
    // Reports the destruction of whatever holds it. The callback captures the only lasting
    // reference, so this goes when the action does.
    struct Watch {
        bool* destroyed = nullptr;
        ~Watch() { *destroyed = true; }
    };
    for (bool runAgainElsewhere : {false, true}) {
        SCOPED_TRACE(runAgainElsewhere ? "run again elsewhere and stopped there too" : "stopped");
        Node* other = Node::create();
        scene->addChild(other);
        bool destroyed = false;
        bool destroyedInside = false;
        auto watch = std::make_shared<Watch>();
        watch->destroyed = &destroyed;
        // Declared before the sequence is made and captured by reference, since the callback needs
        // a pointer that create has yet to return.
        Action* self = nullptr;
        self = Sequence::create(DelayTime::create(0.5f), CallFunc::create([&, watch] {
                                    node->stopAction(self);
                                    if (runAgainElsewhere) {
                                        // Starting and stopping the action on another node in the
                                        // middle of its step must not release it early, nor leave
                                        // behind a reference that keeps it alive.
                                        other->runAction(self);
                                        other->stopAction(self);
                                    }
                                    // Read after the stop but still inside the callback, so it
                                    // shows whether the action was destroyed beneath its own
                                    // running code.
                                    destroyedInside = destroyed;
                                }));
        // Drops the test's own share, which would otherwise keep the watch alive and hide the
        // destruction.
        watch.reset();
        node->runAction(self);
        app.stepWithDelta(0.25f);  // the pool lets go: only the manager holds it
        // Reaches the 0.5 s of the delay, so the callback runs in this step.
        app.stepWithDelta(0.25f);
        EXPECT_FALSE(destroyedInside);
        EXPECT_TRUE(destroyed);
    }
}

// Releasing a removed action may destroy another node whose own actions are
// then removed from inside the first removal.
TEST_F(Actions, ARemovedActionThatDestroysANodeWithActionsLeavesEveryOtherActionStoppedAndReleased) {
    // Shared by all the actions of one case, so missing or doubled stops and releases both show in
    // the totals.
    struct Counts {
        int stops = 0;
        int destroyed = 0;
    };
    // An action that never finishes and does nothing in a step, so only a removal can end it. Each
    // one should be stopped once and destroyed once.
    struct Watched : Action {
        Counts* counts = nullptr;
        // When set, destroying this action may release the last reference to a node and so start a
        // second removal inside the first.
        RefPtr<Node> holds;
        Action* clone() const override { return nullptr; }
        bool isDone() const override { return false; }
        void step(float) override {}
        void stop() override {
            ++counts->stops;
            Action::stop();
        }
        ~Watched() override { ++counts->destroyed; }
    };
    auto watched = [](Counts& counts, Node* on, Node* holds = nullptr, int tag = 7) {
        auto* action = new Watched();
        // Leaves the first reference to the pool. Once a frame has drained it, only the manager
        // holds the action, and a removal destroys it at once.
        action->autorelease();
        action->counts = &counts;
        action->holds = RefPtr<Node>(holds);
        action->setTag(tag);
        on->runAction(action);
    };
    struct Case {
        const char* name;
        std::function<void(HeadlessDirector&, Node* doomed)> remove;
        int kept;  // the node's last action, of another tag
    };
    // Four ways into the manager's removal code. Removal by tag 7 spares the one action with tag
    // 8, so it alone keeps 1.
    const Case cases[] = {
        {"all of the node's", [](HeadlessDirector&, Node* doomed) { doomed->stopAllActions(); }, 0},
        {"all of the node's by tag", [](HeadlessDirector&, Node* doomed) { doomed->stopAllActionsByTag(7); }, 1},
        {"every node's", [](HeadlessDirector& app, Node*) { app.director()->getActionManager()->removeAllActions(); },
         0},
        {"the node's clean-up inside another node's step",
         [](HeadlessDirector& app, Node* doomed) {
             // The remover's callback runs while the manager is stepping, which makes this
             // clean-up a removal in the middle of that walk.
             Node* remover = Node::create();
             doomed->getParent()->addChild(remover);
             remover->runAction(CallFunc::create([doomed] { doomed->removeFromParentAndCleanup(true); }));
             app.step();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counts counts;
        Node* doomed = Node::create();
        scene->addChild(doomed);
        // Keeps the node alive after the case that takes it out of the scene, since the checks
        // below still use it.
        RefPtr<Node> keepDoomed(doomed);
        // Not added to the scene: after the pool drains, only the first action's reference keeps
        // this node alive.
        Node* held = Node::create();
        // The first holds the last reference to a node with three actions;
        // five after it spill past the in-place slots.
        watched(counts, doomed, held);
        // With the first action these make 1 + 3 + 4 + 1 = 9 in all, which is the 9 in the checks
        // below.
        for (int i = 0; i < 3; ++i) watched(counts, held);
        for (int i = 0; i < 4; ++i) watched(counts, doomed);
        watched(counts, doomed, nullptr, 8);
        app.step();  // the pool lets go: the manager holds the actions, the first action the node
        // Nothing may go before the removal, or the counts below would prove nothing.
        ASSERT_EQ(counts.destroyed, 0);

        c.remove(app, doomed);
        EXPECT_EQ(counts.stops, 9 - c.kept);
        // Includes the three actions of the held node, which nobody stopped directly: they go
        // because its last reference went. Removal by tag gives 9 - 1 = 8.
        EXPECT_EQ(counts.destroyed, 9 - c.kept);
        EXPECT_EQ(doomed->getNumberOfRunningActions(), static_cast<std::size_t>(c.kept));

        // The manager's books still work for the node and the rest.
        if (!doomed->getParent()) scene->addChild(doomed);
        doomed->setPosition(Vec2(0, 0));
        // A new action must run normally at once: halfway through 0.5 s the node is at x = 5.
        doomed->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
        app.stepWithDelta(0.25f);
        EXPECT_EQ(doomed->getPosition(), Vec2(5, 0));
        // Also ends the spared action while counts still exists, because its destructor writes
        // there.
        doomed->removeFromParentAndCleanup(true);
    }
}

TEST_F(Actions, ActionsStepInTheOrderAddedAndNodesInTheOrderTheyLastStartedHavingAny) {
    std::vector<std::string> log;
    // Writes its name at each step and never finishes, so the log shows the stepping order and
    // nothing drops out by itself.
    struct Recorder : Action {
        std::vector<std::string>* log = nullptr;
        std::string name;
        Action* clone() const override { return nullptr; }
        bool isDone() const override { return false; }
        void step(float) override { log->push_back(name); }
    };
    auto record = [&](Node* on, const std::string& name) {
        auto* recorder = new Recorder();
        recorder->autorelease();
        recorder->log = &log;
        recorder->name = name;
        on->runAction(recorder);
        return recorder;
    };
    Node* first = Node::create();
    Node* second = Node::create();
    Node* third = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    scene->addChild(third);
    std::vector<Recorder*> actions;
    for (const char* name : {"a", "b", "c", "d"}) actions.push_back(record(first, name));
    record(second, "s");
    // Takes out "b" and then "a", so the rest have to close up in order. The new "e" then goes to
    // the end, not into a freed place.
    first->stopAction(actions[1]);
    first->stopAction(actions[0]);
    record(first, "e");
    app.stepWithDelta(0.25f);
    // The first node kept some actions throughout, so it still steps before the second, even
    // though "e" was started after "s".
    EXPECT_EQ(log, (std::vector<std::string>{"c", "d", "e", "s"}));

    // The first node runs out of actions; a node that starts one later steps
    // before the first node's next one.
    first->stopAllActions();
    // A step in which the first node has nothing to run, so that it really gives up its place.
    app.stepWithDelta(0.25f);
    record(third, "t");
    record(first, "f");
    // Drops the "s" written by the step above.
    log.clear();
    app.stepWithDelta(0.25f);
    // The second node never ran out and now leads. The third started before the first came back,
    // so "t" precedes "f".
    EXPECT_EQ(log, (std::vector<std::string>{"s", "t", "f"}));
}

TEST_F(Actions, ActionsWaitWhileTheNodeIsNotRunningOrPaused) {
    Node* loose = Node::create();
    // This node has no parent yet, so without this reference it would be gone once the pool
    // drains.
    RefPtr<Node> keep(loose);
    loose->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    node->pause();
    app.stepWithDelta(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    node->resume();
    app.stepWithDelta(0.25f);
    // The step spent paused does not count: after the resume, 0.25 s of 0.5 s gives half of the
    // 10.
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
    scene->addChild(loose);
    app.stepWithDelta(0.25f);
    // Two steps passed while the node was outside the scene, yet its move is only halfway. Time
    // starts to count once the node runs.
    EXPECT_EQ(loose->getPosition(), Vec2(5, 0));
}

TEST_F(Actions, RepeatForeverLoopsAnAnimationCarryingTheLeftoverTime) {
    auto* cache = SpriteFrameCache::getInstance();
    // Each picture's x is its number times 10, so the checks can read the shown frame from its
    // rectangle.
    for (int i = 0; i < 3; ++i)
        cache->addSpriteFrame(SpriteFrame::create("t.png", Rect(i * 10.0f, 0, 10, 20)), formatText("Run_%02d.png", i));
    // Picks up the cached frames named Run_00.png to Run_02.png, so they have to be in the cache
    // first.
    Animation* animation = Animation::createWithNumberedFrames("Run");
    ASSERT_EQ(animation->getFrameCount(), 3u);
    auto* animate = Animate::create(animation);
    node->runAction(RepeatForever::create(animate));
    std::vector<float> shown;
    for (int frame = 0; frame < 8; ++frame) {
        app.step();  // two engine frames per picture at 1/30 s
        shown.push_back(node->getSpriteFrame()->getRect().origin.x);
    }
    // The picture changes on every second step: 10 at the second, 20 at the fourth and back to 0
    // at the sixth. The last 10, at the eighth, keeps that rhythm in the second pass, so no time
    // was lost at the wrap.
    EXPECT_EQ(shown, (std::vector<float>{0, 10, 10, 20, 20, 0, 0, 10}));
    // The sprite takes its size from the frame it shows.
    EXPECT_EQ(node->getContentSize(), Size(10, 20));
}

// Notes each frame set on the sprite and still passes it to the base.
struct FrameRecorder : Sprite {
    std::vector<SpriteFrame*> seen;
    void setSpriteFrame(SpriteFrame* frame) override {
        seen.push_back(frame);
        Sprite::setSpriteFrame(frame);
    }
};

TEST_F(Actions, AFrameAddedToARunningAnimationShowsFromTheNextPass) {
    SpriteFrame* a = SpriteFrame::create("t.png", Rect(0, 0, 1, 1));
    SpriteFrame* b = SpriteFrame::create("t.png", Rect(1, 0, 1, 1));
    // Held: the frame joins the animation only after a frame has drained the pool.
    RefPtr<SpriteFrame> c(SpriteFrame::create("t.png", Rect(2, 0, 1, 1)));
    // Two frames of 0.25 s each make a pass of 0.5 s.
    Animation* animation = Animation::createWithSpriteFrames({a, b}, 0.25f);
    auto* sprite = createAndInit<FrameRecorder>();
    scene->addChild(sprite);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    app.stepWithDelta(0.25f);
    // Added halfway through the first pass, whose frames are already fixed.
    animation->addSpriteFrame(c.get());
    // The pass keeps its two frames; the next shows three in the same time.
    for (int i = 0; i < 3; ++i) app.stepWithDelta(0.25f);
    // The first step shows b. The second ends the pass, where b already stands, and starts the
    // next with a. That pass fits three frames into 0.5 s, about 0.167 s each, so 0.25 s falls on
    // b. The fourth step shows the final c and then a for the pass after it.
    EXPECT_EQ(sprite->seen, (std::vector<SpriteFrame*>{b, a, b, c.get(), a}));
}

TEST_F(Actions, AnAnimationOnANodeThatIsNoSpriteRunsItsTimeAndLeavesTheNodeAlone) {
    Animation* animation = Animation::createWithSpriteFrames(
        {SpriteFrame::create("t.png", Rect(0, 0, 1, 1)), SpriteFrame::create("t.png", Rect(1, 0, 1, 1))}, 0.25f);
    // A plain node that hides the fixture's sprite of the same name inside this test.
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(animation));
    // Three steps make 0.75 s, past the 0.5 s of the animation, so it has to have ended and left
    // the manager.
    for (int i = 0; i < 3; ++i) app.stepWithDelta(0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
