// The per-animal weights of the weighted launch and the timeline of recent
// actions that moves them.

#include "AIFixture.h"
#include "Battle/Units/StrategyRandomWeight.h"
#include "Battle/Units/WeightTimeline.h"

namespace {

// The weight table has to be written before weighted() makes the manager, and each test does it in
// that order. The row's index is the animal id, which is why the helper fills eight rows to reach
// animal 7.
class WeightTest : public AIFixture {
protected:
    // Rows 0 to 7 of "PvpWeight.plist": row 7 as given, the others plain.
    void writeWeights(const Variant& row7, const Variant& row0 = weightRow(0, "0,0,0,0,0")) {
        VariantList rows(8, weightRow(0, "0,0,0,0,0"));
        rows[0] = row0;
        rows[7] = row7;
        writeTable(AIBehaviourManager::kWeightTable, Variant(rows));
    }
    AIBehaviourManager* weighted() {
        // The limits of 100 running frames and 100 launches are high enough that the strategy
        // doesn't end while a test is watching its launches.
        writeStrategies({{"Hunt", "StrategyRandomWeight", 10, 100, 100}});
        return manager(true, group({{"Hunt", 1}}));
    }
};

TEST_F(WeightTest, AFightersWeightIsItsBaseItsOpponentCountEntryAndItsTimelineNeverBelowZero) {
    struct Case {
        const char* name;
        int base;
        const char* counts;
        int opponents;
        int expected;
    };
    // The opponent count picks an entry counted from one: two opponents give 7 + 20 = 27. With
    // none the result is 0 and not the base of 7. A base of -50 gives -50 + 20 = -30, which is
    // raised to 0, and a fourth opponent has no entry in a list of three, so just the base
    // remains.
    const Case cases[] = {
        {"two opponents take the second entry", 7, "10,20,30", 2, 27}, {"one opponent the first", 7, "10,20,30", 1, 17},
        {"no opponent weighs nothing", 7, "10,20,30", 0, 0},           {"a negative sum is 0", -50, "10,20,30", 2, 0},
        {"a list shorter than the count adds 0", 7, "10,20,30", 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opponents left over from the case before would be counted too, so each case needs an
        // empty world.
        resetWorld();
        DataManager::getInstance()->resetDefaultConfigFiles();
        writeWeights(weightRow(c.base, c.counts));
        AIBehaviourManager* ai = weighted();
        TestBrain* brain = fighter(true, 0, 7);
        for (int i = 0; i < c.opponents; ++i) fighter(false, i);
        auto* strategy = static_cast<StrategyRandomWeight*>(ai->getStrategies().at(0));
        EXPECT_EQ(strategy->computeBrainWeight(brain), c.expected);
    }
}

TEST_F(WeightTest, TheTimelineWeightAddsTheFirstStepStillAheadOfTheCounter) {
    // The change is stored in the row of the animal that acted, under the id of the animal it
    // affects. The maximum of 200 keeps the entry alive through all 120 steps.
    VariantMap affects{{"7", affect({{30, 50}, {90, -20}})}};
    writeWeights(weightRow(0, "0", 200), weightRow(0, "0", 200, affects));
    AIBehaviourManager* ai = weighted();
    ai->generateTimeLine(0);  // animal 0's action changes animal 7's weight
    std::vector<int> seen;
    for (int counter = 0; counter < 120; ++counter) {
        // The weight is read before the tick, so the loop variable equals the entry's counter. At
        // 29 the step at 30 is still ahead and gives 50; at 30 it no longer is, so the step at 90
        // gives -20; from 90 on no step is left and the result is 0.
        if (counter == 0 || counter == 29 || counter == 30 || counter == 89 || counter == 90 || counter == 119)
            seen.push_back(ai->getTimeLineWeight(7));
        ai->tick(0.0f);
    }
    EXPECT_EQ(seen, (std::vector<int>{50, 50, -20, -20, 0, 0}));
    EXPECT_EQ(ai->getTimeLineWeight(0), 0) << "the row names no change for itself";
}

TEST_F(WeightTest, AnEntryLeavesTheTimelineInTheStepItsCounterReachesItsMaximum) {
    writeWeights(weightRow(0, "0", 100));
    AIBehaviourManager* ai = weighted();
    ai->generateTimeLine(7);
    ai->generateTimeLine(3);  // a row without "MaxTimeLineFrame": not remembered
    ASSERT_EQ(ai->getTimeLine().size(), 1u);
    // Ninety-nine steps bring the counter to 99, one below the maximum, where the entry must still
    // be there. The next step reaches 100 and removes it.
    for (int step = 1; step < 100; ++step) ai->tick(0.0f);
    ASSERT_EQ(engine::lookup(ai->getTimeLine(), "7").asInt(), 99);
    ai->tick(0.0f);
    EXPECT_TRUE(ai->getTimeLine().empty());

    ai->generateTimeLine(7);
    // This step moves the counter to 1, so the 0 found after the second action can only come from
    // a restart.
    ai->tick(0.0f);
    ai->generateTimeLine(7);
    EXPECT_EQ(engine::lookup(ai->getTimeLine(), "7").asInt(), 0) << "a second action restarts the entry";
}

TEST_F(WeightTest, TheWeightedLaunchDrawsAmongFightersOfWeightOneOrMoreAndRemembersTheAnimal) {
    VariantList rows{weightRow(0, "0"), weightRow(1, "0", 30), weightRow(3, "0", 30)};
    writeTable(AIBehaviourManager::kWeightTable, Variant(rows));
    AIBehaviourManager* ai = weighted();
    TestBrain* nothing = fighter(true, 0, 0);
    TestBrain* light = fighter(true, 1, 1);
    TestBrain* heavy = fighter(true, 2, 2);
    // An opponent must be present, or all three weights would be 0 and nothing could be launched.
    fighter(false, 0);
    world->setActionPoint(100.0f, true);

    // Draws the strategy only. The script is set afterwards, so that its number goes to the choice
    // of the fighter.
    ai->tick(0.0f);
    // Weights [1, 3]: draw 2 walks past the first (1 < 2) and leaves 1 for
    // the second.
    script({2});
    ai->tick(0.0f);
    EXPECT_TRUE(heavy->getBehaviourTrigger()->getIsTiggerOn());
    EXPECT_FALSE(light->getBehaviourTrigger()->getIsTiggerOn());
    EXPECT_FALSE(nothing->getBehaviourTrigger()->getIsTiggerOn()) << "weight 0 never takes part";
    EXPECT_TRUE(ai->getTimeLine().count("2"));
    // The first weight of 1 covers a draw of 1, so this picks the light fighter whether or not the
    // heavy one still takes part.
    script({1});
    ai->tick(0.0f);
    EXPECT_TRUE(light->getBehaviourTrigger()->getIsTiggerOn()) << "draw 1 is the first weight's";
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u);
}

TEST_F(WeightTest, AMissingRowOrAShortCountListAddsZeroAndIsLoggedOncePerAnimal) {
    writeTable(AIBehaviourManager::kWeightTable, Variant(VariantList{weightRow(4, "1")}));
    AIBehaviourManager* ai = weighted();
    // The second round repeats the same lookups, so the counts of 1 below show that a repeated
    // miss returns the same weight but writes no further line.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ai->computeBrainWeight(9, 1), 0) << "no row";
        EXPECT_EQ(ai->computeBrainWeight(-1, 1), 0) << "no row";
        EXPECT_EQ(ai->computeBrainWeight(0, 3), 4) << "no entry for three";
    }
    EXPECT_EQ(app.log().count("no row for animal 9"), 1u);
    EXPECT_EQ(app.log().count("no row for animal -1"), 1u);
    EXPECT_EQ(app.log().count("animal 0 has no EnemyCountWeight for 3"), 1u);
}

TEST(WeightTimelineTest, ThePickTakesTheFirstWeightAtLeastTheRemainingDraw) {
    // There is no fixture here to reset the shared random source, so the test does it itself at
    // both ends and leaves no scripted draw for the next test.
    RandomSource::getInstance()->reset();
    EXPECT_EQ(WeightTimeline::pickByWeight({}), -1);
    EXPECT_EQ(WeightTimeline::pickByWeight({0, 0}), -1) << "no draw below a sum of 1";
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u);
    struct Case {
        std::vector<int> weights;
        long draw;
        int expected;
    };
    // Each weight that is too small is taken off the draw before the next is tried. For weights 3
    // and 5, draw 4 leaves 1 and draw 7, the highest below the sum of 8, leaves 4; both go to the
    // second.
    const Case cases[] = {
        {{3, 5}, 3, 0}, {{3, 5}, 4, 1}, {{3, 5}, 7, 1}, {{1, 1}, 0, 0}, {{1, 1}, 1, 0}, {{1, 2}, 2, 1}, {{5}, 4, 0},
    };
    for (const Case& c : cases) {
        RandomSource::getInstance()->script({c.draw});
        EXPECT_EQ(WeightTimeline::pickByWeight(c.weights), c.expected) << "draw " << c.draw;
    }
    RandomSource::getInstance()->reset();
}

}  // namespace
