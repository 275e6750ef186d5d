/*
 * Checks that the scheduler, the action manager and the event dispatcher keep track of one
 * long-lived node while thousands of others are added and removed around it. Detaching the node
 * without cleanup must pause its callback, action and listeners, and adding it back must resume
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// A node with a callback, an action and a touch listener, as a list cell has.
Node* busyNode(Node* parent, int* ticks) {
    // The parent keeps the node alive, so a caller that detaches it and still needs it must hold a
    // reference. The tick counter is used through a plain pointer and has to outlive the node's
    // callback.
    Node* node = Node::create();
    parent->addChild(node);
    node->schedule([ticks](float) { ++*ticks; }, "tick");
    // At 100 units in 100 seconds the move is still running when the tests end their few steps.
    node->runAction(MoveBy::create(100.0f, Vec2(100.0f, 0.0f)));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return node;
}

TEST(TargetBookkeeping, ANodeThatOutlivedThousandsOfOthersStillPausesAndResumesAll) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    int survivorTicks = 0;
    int othersTicks = 0;
    RefPtr<Node> survivor(busyNode(scene, &survivorTicks));
    // Enough nodes come and go for the scheduler, the action manager and the
    // dispatcher to rebuild what they know of their targets.
    for (int round = 0; round < 3; ++round) {
        std::vector<Node*> others;
        for (int i = 0; i < 2500; ++i) others.push_back(busyNode(scene, &othersTicks));
        // Removed with cleanup and before the step, so none of their callbacks gets to run; the
        // tick count of 0 below relies on this order.
        for (Node* other : others) other->removeFromParentAndCleanup(true);
        app.step();
    }
    EXPECT_EQ(othersTicks, 0);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    ActionManager* actions = Director::getInstance()->getActionManager();
    EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(survivor.get()), 1u);
    EXPECT_TRUE(scheduler->isScheduled("tick", survivor.get()));

    // Without cleanup the callback and the action stay attached but paused, which is what allows
    // them to resume later.
    survivor->removeFromParentAndCleanup(false);
    const int ticksWhenLeaving = survivorTicks;
    const Vec2 positionWhenLeaving = survivor->getPosition();
    app.step();
    EXPECT_EQ(survivorTicks, ticksWhenLeaving);
    EXPECT_EQ(survivor->getPosition(), positionWhenLeaving);
    EXPECT_TRUE(scheduler->isTargetPaused(survivor.get()));
    EXPECT_TRUE(actions->isTargetPaused(survivor.get()));

    scene->addChild(survivor.get());
    app.step();
    // Exactly one more tick: time spent detached is not made up for.
    EXPECT_EQ(survivorTicks, ticksWhenLeaving + 1);
    EXPECT_GT(survivor->getPosition().x, positionWhenLeaving.x);
    EXPECT_FALSE(scheduler->isTargetPaused(survivor.get()));
    EXPECT_FALSE(actions->isTargetPaused(survivor.get()));
}

TEST(TargetBookkeeping, ATouchListenerOfANodeThatOutlivedThousandsOfOthersFollowsItsNode) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    int ticks = 0;
    RefPtr<Node> survivor(busyNode(scene, &ticks));
    // A second listener beside the one from busyNode, because that one is not handed back and its
    // state could not be asked.
    auto* listener = EventListenerTouchOneByOne::create();
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, survivor.get());
    for (int i = 0; i < 5000; ++i) busyNode(scene, &ticks)->removeFromParentAndCleanup(true);
    survivor->removeFromParentAndCleanup(false);
    // No step runs in this test, so pausing, resuming and removal must take effect within the
    // calls themselves.
    EXPECT_TRUE(listener->isPaused());
    scene->addChild(survivor.get());
    EXPECT_FALSE(listener->isPaused());
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(survivor.get());
    EXPECT_FALSE(listener->isRegistered());
}

}  // namespace
}  // namespace engine
