/*
 * Sends simulated touches and keys through a headless application and checks which listeners hear
 * them and in what order. The fixture starts a scene before each touch test and hands out
 * listeners that append their name and phase to one shared log. A test registers those listeners
 * by fixed priority or on a node, injects a touch, then compares the log with the expected
 * sequence. The keyboard test stands apart and builds its own application, scene and record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so the log starts empty and registrations do not
// carry over. SetUp has the scene running before a test body adds nodes, so child() gives nodes
// that are already in a live tree.
class TouchDispatch : public ::testing::Test {
protected:
    void SetUp() override { scene = app.runScene(Scene::create()); }

    // A listener that records "<name> <phase>" and claims when told to.
    EventListenerTouchOneByOne* listener(const std::string& name, bool claims, bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // Name and claims are copied into the callback because it runs long after listener() has
        // returned; log is reached through this, so the fixture has to outlive any dispatch. The
        // return value is the claim: a listener that returns false hears no moved or ended for
        // that touch.
        l->onTouchBegan = [=, this](Touch*, Event*) {
            log.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [=, this](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [=, this](Touch*, Event*) { log.push_back(name + " ended"); };
        return l;
    }
    EventDispatcher* dispatcher() { return app.director()->getEventDispatcher(); }
    Node* child(int z) {
        Node* n = Node::create();
        scene->addChild(n, z);
        return n;
    }

    HeadlessDirector app;
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

// No listener claims or swallows, so the one touch reaches all five and the log shows the pure
// order. The registrations are shuffled on purpose: -1008 is added fourth yet runs first, and z 5
// runs before z 0 because the node in front is asked first. The two listeners at priority 1 tie
// and keep the order in which they were added.
TEST_F(TouchDispatch, FixedNegativeGoesBeforeTheSceneGraphWhichGoesBeforeFixedPositive) {
    dispatcher()->addEventListenerWithFixedPriority(listener("plus1", false, false), 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("back", false, false), child(0));
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("front", false, false), child(5));
    dispatcher()->addEventListenerWithFixedPriority(listener("minus1008", false, false), -1008);
    dispatcher()->addEventListenerWithFixedPriority(listener("plus1b", false, false), 1);
    app.touchBegan({10, 10});
    EXPECT_EQ(
        log, (std::vector<std::string>{"minus1008 began", "front began", "back began", "plus1 began", "plus1b began"}));
}

struct SwallowCase {
    bool firstClaims;
    bool firstSwallows;
    std::vector<std::string> expected;
};

class SwallowTable : public TouchDispatch, public ::testing::WithParamInterface<SwallowCase> {};

// The second listener always claims and never swallows, so whether it appears in the log depends
// on the first one alone. Priorities -1 and 1 fix who is asked first.
TEST_P(SwallowTable, DecidesWhoSeesTheTouch) {
    const SwallowCase& c = GetParam();
    dispatcher()->addEventListenerWithFixedPriority(listener("first", c.firstClaims, c.firstSwallows), -1);
    dispatcher()->addEventListenerWithFixedPriority(listener("second", true, false), 1);
    app.touchBegan({1, 1});
    app.touchMoved({2, 2});
    app.touchEnded({2, 2});
    EXPECT_EQ(log, c.expected);
}

// Swallowing takes effect only together with a claim. With true and true the second listener is
// shut out of all three phases; with true and false both follow the touch, first before second in
// each phase; with false and true the first logs its began and drops out, leaving the second to
// get the move and the end.
INSTANTIATE_TEST_SUITE_P(
    Claims, SwallowTable,
    ::testing::Values(
        SwallowCase{true, true, {"first began", "first moved", "first ended"}},
        SwallowCase{
            true, false, {"first began", "second began", "first moved", "second moved", "first ended", "second ended"}},
        // A swallowing listener that does not claim lets the touch pass.
        SwallowCase{false, true, {"first began", "second began", "second moved", "second ended"}}));

// Scene graph listeners hear touches only while their node is running. One node has been exited
// and the other never entered a scene, so the first tap logs nothing. After onEnter the first node
// answers again, while the loose one stays silent although its listener would claim.
TEST_F(TouchDispatch, APausedOrLeftNodesListenerGetsNothing) {
    Node* paused = child(1);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("paused", true, false), paused);
    Node* loose = Node::create();
    RefPtr<Node> keep(loose);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener("loose", true, false), loose);
    paused->onExit();  // how a page is paused
    app.tap({1, 1});
    EXPECT_TRUE(log.empty());
    paused->onEnter();
    app.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"paused began", "paused ended"}));
}

// All calls use touch id 3. The move comes before any began, so no listener has claimed that id
// and nothing is logged. The cancel and the end that follow it produce a single "l ended" between
// them, so a touch is finished once however many closing events arrive.
TEST_F(TouchDispatch, CancelledCountsAsEndedAndUnknownTouchesAreIgnored) {
    dispatcher()->addEventListenerWithFixedPriority(listener("l", true, true), -1);
    app.touchMoved({1, 1}, 3);
    app.touchBegan({1, 1}, 3);
    app.touchCancelled({1, 1}, 3);
    app.touchEnded({1, 1}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"l began", "l ended"}));
}

TEST_F(TouchDispatch, RemovalAndDisablingStopDelivery) {
    Node* owner = child(0);
    auto* a = listener("a", true, false);
    auto* b = listener("b", true, false);
    dispatcher()->addEventListenerWithSceneGraphPriority(a, owner);
    dispatcher()->addEventListenerWithFixedPriority(b, 2);
    // Disabling leaves the listener registered, which is why setEnabled(true) is enough to bring b
    // back for the second tap.
    b->setEnabled(false);
    app.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a ended"}));
    log.clear();
    b->setEnabled(true);
    // Removes what is bound to the owner node, here a; b has a fixed priority and no node, so it
    // stays.
    dispatcher()->removeEventListenersForTarget(owner);
    app.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"b began", "b ended"}));
}

TEST_F(TouchDispatch, AListenerRemovedInsideADispatchAndAddedToAnotherNodeAnswersOnceForItsNewNode) {
    Node* first = child(0);
    Node* second = child(1);
    auto* moving = listener("moving", false, false);
    // The dispatcher lets go of the listener before taking it again, so the test holds its own
    // reference to keep it alive in between.
    RefPtr<EventListenerTouchOneByOne> keep(moving);
    auto* mover = EventListenerTouchOneByOne::create();
    // The mover sits at fixed priority -1 and so runs before the scene graph listeners, which
    // means moving changes node while the same touch is still being dispatched. What that tap logs
    // is not checked; only the state it leaves behind is.
    mover->onTouchBegan = [&](Touch*, Event*) {
        dispatcher()->removeEventListener(moving);
        dispatcher()->addEventListenerWithSceneGraphPriority(moving, second);
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(mover, -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(moving, first);
    app.tap({1, 1});
    // Without this the next tap would move the listener once more and hide a wrong binding.
    dispatcher()->removeEventListener(mover);
    log.clear();
    // Pausing the old node no longer reaches it; pausing the new one does.
    dispatcher()->pauseEventListenersForTarget(first);
    app.tap({1, 1});
    // One entry shows that no second registration was left on the old node. There is no ended
    // because this listener does not claim.
    EXPECT_EQ(log, (std::vector<std::string>{"moving began"}));
    log.clear();
    dispatcher()->pauseEventListenersForTarget(second);
    app.tap({1, 1});
    EXPECT_TRUE(log.empty());
    // A paused listener still counts as registered, so the count is 1 and not 0.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
}

TEST_F(TouchDispatch, AListenerMayRemoveItsNodeInsideItsCallback) {
    Node* owner = child(0);
    auto* l = EventListenerTouchOneByOne::create();
    // The callback destroys the tie between its own node and the tree while the dispatcher is
    // still calling it, then claims the touch, so the end of the tap arrives for a listener whose
    // node has left. The step afterwards lets the frame's deferred releases happen.
    l->onTouchBegan = [owner](Touch*, Event*) {
        owner->removeFromParentAndCleanup(true);
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, owner);
    app.tap({1, 1});
    app.step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TouchDispatch, TouchesArriveAtWorldPointsThatNodesConvert) {
    Node* button = child(0);
    button->setPosition(100, 50);
    Vec2 local;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* touch, Event*) {
        local = button->convertTouchToNodeSpace(touch);
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    // The view is twice the 480x320 design size, so x is 220 / 2 = 110 and y is (640 - 540) / 2 =
    // 50. Taking away the button's position (100,50) leaves (10,0).
    app.view()->handleTouchBegin(0, 220, 540);  // pixels of a 960x640 view, y down
    EXPECT_EQ(local, Vec2(10, 0));
}

TEST(Keyboard, TheBackKeyArrivesAsCodeSixOnRelease) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    std::vector<std::string> seen;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode code, Event*) { seen.push_back("released " + std::to_string(int(code))); };
    app.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    // A press alone logs nothing, since only onKeyReleased is set. The 6 in the log comes from the
    // next call, which presses and releases the key.
    app.keyPressed(KeyCode::KEY_BACK);
    app.pressKey(KeyCode::KEY_BACK);
    app.keyReleased(KeyCode::KEY_MENU);
    EXPECT_EQ(seen, (std::vector<std::string>{"released 6", "released 15"}));
}

}  // namespace
}  // namespace engine
