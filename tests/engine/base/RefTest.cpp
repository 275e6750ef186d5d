#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

struct Probe : engine::Ref {
    static int alive;
    static int destroyed;
    bool initResult = true;
    int value;
    Probe() { ++alive; }
    ~Probe() override {
        --alive;
        ++destroyed;
    }
    bool init(bool ok) {
        value = 7;
        return ok;
    }
    static Probe* create(bool ok) { return engine::createAndInit<Probe>(ok); }
};
int Probe::alive = 0;
int Probe::destroyed = 0;

}  // namespace

TEST(Ref, AnUnretainedCreatedObjectIsFreedWhenThePoolDrains) {
    engine::AutoreleasePool::instance().drain();
    Probe::alive = 0;
    Probe* kept = Probe::create(true);
    Probe* dropped = Probe::create(true);
    kept->retain();
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(dropped));
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, CreateWithFailingInitReturnsNullAndDestroysOnce) {
    Probe::destroyed = 0;
    EXPECT_EQ(Probe::create(false), nullptr);
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(engine::AutoreleasePool::instance().size(), 0u);
}

TEST(Ref, RetainingVectorRetainsOnAppendAndReleasesOnErase) {
    Probe::alive = 0;
    engine::RefVector<Probe> vector;
    Probe* a = Probe::create(true);
    Probe* b = Probe::create(true);
    vector.pushBack(a);
    vector.pushBack(b);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 2);
    EXPECT_TRUE(vector.eraseObject(a));
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_FALSE(vector.eraseObject(a));
    {
        engine::RefPtr<Probe> holder(b);
        vector.clear();
        EXPECT_EQ(Probe::alive, 1);
    }
    EXPECT_EQ(Probe::alive, 0);
}
