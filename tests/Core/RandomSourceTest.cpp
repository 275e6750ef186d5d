/*
 * Compares RandomSource with the C library's lrand48, which serves as the reference sequence, and
 * checks the ways to steer it: seeding, scripted values, a fixed seed and reseeding from the
 * clock. The source is a shared instance, so the fixture resets it on both sides of each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "Core/RandomSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

class RandomSourceTest : public ::testing::Test {
protected:
    void SetUp() override { random()->reset(); }
    void TearDown() override { random()->reset(); }
    static RandomSource* random() { return RandomSource::getInstance(); }
};

TEST_F(RandomSourceTest, ASeededSequenceIsTheSystemGeneratorsSequence) {
    for (long seed : {0L, 1L, 12345L, -7L, 0x7FFFFFFFL}) {
        random()->seed(seed);
        srand48(seed);
        // The two generators are drawn in turn, so equality also shows that they do not share
        // state; otherwise each draw would skip a value of the other.
        for (int i = 0; i < 50; ++i) ASSERT_EQ(random()->nextRaw(), lrand48()) << "seed " << seed << " draw " << i;
    }
}

TEST_F(RandomSourceTest, ADrawIsTheRawValueModuloTheRange) {
    random()->seed(99);
    srand48(99);
    for (int range : {1, 2, 7, 100, 1000000}) EXPECT_EQ(random()->nextInt(range), lrand48() % range);
}

TEST_F(RandomSourceTest, ScriptedValuesAnswerFirstThenTheGeneratorGoesOn) {
    random()->seed(5);
    srand48(5);
    // Scripted values go through the range as well: with 10, the 11 becomes 1, while the negative
    // -4 becomes 0. They use up no generator draw, so the raw value at the end is still the first
    // one for seed 5.
    random()->script({3, 11, -4});
    EXPECT_EQ(random()->nextInt(10), 3);
    EXPECT_EQ(random()->nextInt(10), 1);
    EXPECT_EQ(random()->nextInt(10), 0);
    EXPECT_EQ(random()->scriptedLeft(), 0u);
    EXPECT_EQ(random()->nextRaw(), lrand48());
}

TEST_F(RandomSourceTest, ARangeBelowOneDrawsZeroWithoutAdvancing) {
    engine::LogCapture capture;
    random()->seed(8);
    srand48(8);
    EXPECT_EQ(random()->nextInt(0), 0);
    EXPECT_EQ(random()->nextInt(-3), 0);
    // Still the first value for seed 8: neither refused call took a draw.
    EXPECT_EQ(random()->nextRaw(), lrand48());
    EXPECT_TRUE(capture.contains("RandomSource.cpp"));
}

TEST_F(RandomSourceTest, AFixedSeedReplacesEveryReseedFromTheClockUntilReset) {
    engine::ManualClock clock;
    engine::ScopedClock scoped(clock);
    clock.set(1000.0);
    random()->fixSeed(42);
    const long first = random()->nextRaw();
    clock.set(5000.0);
    // Restarts the sequence at the fixed 42, so the first value comes again although the clock has
    // moved to 5000.
    random()->reseedFromClock();
    EXPECT_EQ(random()->nextRaw(), first);
    random()->reset();
    EXPECT_FALSE(random()->hasFixedSeed());
    random()->reseedFromClock();
    srand48(5000);
    EXPECT_EQ(random()->nextRaw(), lrand48());
}
