/*
 * Counts destructor calls to pin down when created nodes die: at the end of the frame if nobody
 * took them, at removal if a parent did, and at once if init fails. Stepping the application ends
 * a frame and drains the release pool.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

struct Counted : Node {
    static int destroyed;
    bool initResult = true;
    ~Counted() override { ++destroyed; }
};
int Counted::destroyed = 0;

struct FailingInit : Counted {
    bool init() override { return false; }
};

TEST(Lifetime, AnUnheldCreatedNodeIsFreedAtTheEndOfTheFrameAndAnAddedOneSurvives) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    // The counter is static and shared by these tests, so each one resets it before creating
    // objects.
    Counted::destroyed = 0;
    createAndInit<Counted>();
    Counted* kept = createAndInit<Counted>();
    scene->addChild(kept);
    EXPECT_EQ(Counted::destroyed, 0);
    app.step();
    EXPECT_EQ(Counted::destroyed, 1);
    // The pool's reference went with the frame; the one left is the parent's, so removeChild
    // destroys the node immediately.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    scene->removeChild(kept);
    EXPECT_EQ(Counted::destroyed, 2);
}

TEST(Lifetime, CreateWithAFailingInitReturnsNullAndDestroysTheObjectOnce) {
    HeadlessDirector app;
    Counted::destroyed = 0;
    EXPECT_EQ(createAndInit<FailingInit>(), nullptr);
    EXPECT_EQ(Counted::destroyed, 1);
    app.step();
    EXPECT_EQ(Counted::destroyed, 1);
}

TEST(Lifetime, TheReleasePoolCopesWithTenThousandObjectsInOneFrame) {
    HeadlessDirector app;
    Counted::destroyed = 0;
    for (int i = 0; i < 10000; ++i) createAndInit<Counted>();
    app.step();
    EXPECT_EQ(Counted::destroyed, 10000);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

}  // namespace
}  // namespace engine
