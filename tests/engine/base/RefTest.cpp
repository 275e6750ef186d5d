/*
 * Checks reference counting, where a created object belongs to the autorelease pool and outlives
 * the next drain only if something else has retained it. Probe counts its live and destroyed
 * instances in statics shared by the tests, so a test resets the counter it reads before creating
 * probes.
 */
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
    // The flag becomes init's result, so passing false takes the failure path.
    static Probe* create(bool ok) { return engine::createAndInit<Probe>(ok); }
};
int Probe::alive = 0;
int Probe::destroyed = 0;

}  // namespace

TEST(Ref, AnUnretainedCreatedObjectIsFreedWhenThePoolDrains) {
    // Draining comes before zeroing, since a leftover probe dying later would push the count below
    // its true value.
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

TEST(Ref, AnObjectPooledWhileThePoolDrainsWaitsForTheNextDrain) {
    // Each probe pools the next one as it dies.
    struct Chain : engine::Ref {
        // A pointer to the test's counter, because a local class cannot have static data members.
        int* alive = nullptr;
        int left = 0;
        ~Chain() override {
            --*alive;
            if (left == 0) return;
            auto* next = new Chain();
            ++*alive;
            next->alive = alive;
            next->left = left - 1;
            next->autorelease();
        }
    };
    engine::AutoreleasePool& pool = engine::AutoreleasePool::instance();
    pool.drain();
    int alive = 0;
    // Some dozens pooled at once, so the buffers have grown when the chains die.
    for (int i = 0; i < 40; ++i) {
        auto* chain = new Chain();
        ++alive;
        chain->alive = &alive;
        chain->left = 2;
        chain->autorelease();
    }
    // Each chain lives for three generations, with left at 2, 1 and 0. The first two drains
    // replace 40 objects with 40 new ones, and the third leaves none.
    for (int expected : {40, 40, 0}) {
        pool.drain();
        EXPECT_EQ(alive, expected);
        EXPECT_EQ(pool.size(), static_cast<std::size_t>(expected));
    }
}

TEST(Ref, CreateWithFailingInitReturnsNullAndDestroysOnce) {
    Probe::destroyed = 0;
    EXPECT_EQ(Probe::create(false), nullptr);
    EXPECT_EQ(Probe::destroyed, 1);
    // A failed object must not stay pooled, or a later drain would release it after its
    // destruction.
    EXPECT_EQ(engine::AutoreleasePool::instance().size(), 0u);
}

TEST(Ref, RetainingVectorRetainsOnAppendAndReleasesOnErase) {
    Probe::alive = 0;
    engine::RefVector<Probe> vector;
    Probe* a = Probe::create(true);
    Probe* b = Probe::create(true);
    vector.pushBack(a);
    vector.pushBack(b);
    // After this drain the vector holds the only references, so erasing a destroys it at once.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 2);
    EXPECT_TRUE(vector.eraseObject(a));
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_FALSE(vector.eraseObject(a));
    {
        // The holder's own reference carries b through the clear, and leaving the block drops it.
        engine::RefPtr<Probe> holder(b);
        vector.clear();
        EXPECT_EQ(Probe::alive, 1);
    }
    EXPECT_EQ(Probe::alive, 0);
}
