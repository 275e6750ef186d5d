// The side AI's manager and strategies: the weighted strategy draw, the
// phases of one strategy, the launches and what a side without strategies
// or with unknown ones does.

#include "AIFixture.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/StrategyRandom.h"

namespace {

class StrategyTest : public AIFixture {};

TEST_F(StrategyTest, TheStrategyDrawTakesTheFirstWeightAtLeastTheRemainingDraw) {
    // "Always" can be drawn with no fighter in the world, while "Picky" needs one that can act.
    // This test adds no fighters, so "Picky" stands for a strategy that is unavailable.
    writeStrategies({{"Always", "StrategyBase", 10, 10, 0}, {"Picky", "StrategyRandom", 10, 10, 1}});
    struct Case {
        const char* name;
        VariantList strategies;
        std::vector<int> expected;  // by draw 0, 1, 2, ...
    };
    // With weights 3 and 5 the draws run from 0 to 7: draw 3 is still the first's (3 >= 3), while
    // draw 4 leaves 1 for the second. In the next case the 9 of "Picky" is left out of the sum, so
    // draw 2 takes index 1 and draw 3 leaves 1 for index 2. The expected numbers are places in the
    // full list, not among the available strategies.
    const Case cases[] = {
        {"weights 3 and 5", group({{"Always", 3}, {"Always", 5}}), {0, 0, 0, 0, 1, 1, 1, 1}},
        // No fighter affords anything: the random strategy is not available.
        {"only the second and third available", group({{"Picky", 9}, {"Always", 2}, {"Always", 2}}), {1, 1, 1, 2}},
        {"a first weight of 0 still wins the draw 0", group({{"Always", 0}, {"Always", 2}}), {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIBehaviourManager* ai = manager(true, c.strategies);
        for (std::size_t draw = 0; draw < c.expected.size(); ++draw) {
            script({static_cast<long>(draw)});
            ai->generateRunningStrategy();
            EXPECT_EQ(indexOf(ai, ai->getCurrentStrategy()), c.expected[draw]) << "draw " << draw;
            // Shows that the scripted number was really used; a choice made without a draw would
            // leave it in the queue.
            EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u);
        }
    }
}

TEST_F(StrategyTest, WithoutAnAvailableStrategyTheFirstWaitsOutItsWaitWithoutADraw) {
    writeStrategies({{"Picky", "StrategyRandom", 3, 10, 1}, {"Other", "StrategyRandom", 3, 10, 1}});
    AIBehaviourManager* ai = manager(true, group({{"Picky", 5}, {"Other", 5}}));
    // The fighter is idle but costs 50 with only 20 points on its side, so neither strategy is
    // available and neither can start running.
    fighter(true, 0, 0, 50.0f);
    world->setActionPoint(20.0f, true);

    ai->tick(0.0f);
    ASSERT_EQ(indexOf(ai, ai->getCurrentStrategy()), 0) << "the fallback, not a draw";
    // The step that selects the strategy doesn't count as waiting. With MaxWaitFrame 3 the next
    // two steps still wait and the third ends it, four ticks in all.
    for (int step = 1; step <= 2; ++step) {
        ai->tick(0.0f);
        EXPECT_EQ(ai->getCurrentStrategy()->getCurrentStrategyState(), STRATEGY_STATE_WAITING) << step;
    }
    ai->tick(0.0f);
    EXPECT_EQ(ai->getCurrentStrategy(), nullptr) << "done after MaxWaitFrame steps and dropped";
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u);
}

TEST_F(StrategyTest, AStrategyRunsItsFramesLaunchingOneFighterAStepUpToItsCount) {
    struct Case {
        const char* name;
        int maxRunning;
        int maxLaunch;
        std::vector<bool> triggerAfterStep;  // the launched fighter's trigger after steps 2, 3, ...
        int doneAfterStep;
    };
    // A strategy that starts at once is done in step 1 + MaxRunningFrame + 1: one step to draw it,
    // its running steps, and one to drop it. That gives 3 for a maximum of 1, and 5 for a maximum
    // of 3.
    const Case cases[] = {
        // Step 1 draws; step 2 starts running and launches at once.
        {"MaxRunningFrame 1 launches at once and is done next step", 1, 5, {true}, 3},
        {"MaxLaunchCount 0 runs without launching", 3, 0, {false, false, false}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write the same table name and use the same side, so each one starts from a
        // new world and reset config data.
        resetWorld();
        writeStrategies({{"Strike", "StrategyRandom", 10, c.maxRunning, c.maxLaunch}});
        DataManager::getInstance()->resetDefaultConfigFiles();
        AIBehaviourManager* ai = manager(true, group({{"Strike", 1}}));
        TestBrain* brain = fighter(true, 2);
        world->setActionPoint(100.0f, true);
        world->setTurn(TURN_STATE_MIRROR);

        ai->tick(0.0f);
        ASSERT_NE(ai->getCurrentStrategy(), nullptr);
        for (std::size_t i = 0; i < c.triggerAfterStep.size(); ++i) {
            ai->tick(0.0f);
            EXPECT_EQ(brain->getBehaviourTrigger()->getIsTiggerOn(), c.triggerAfterStep[i]) << "step " << i + 2;
        }
        // The steps taken so far are the draw plus one for each entry of triggerAfterStep. This
        // loop goes on to the step before doneAfterStep, so the checks below see the strategy
        // present and then gone. For both cases there is nothing left to do: 1 + 1 is the step
        // before 3, and 1 + 3 the step before 5.
        for (int step = static_cast<int>(c.triggerAfterStep.size()) + 2; step < c.doneAfterStep; ++step) ai->tick(0.0f);
        EXPECT_NE(ai->getCurrentStrategy(), nullptr);
        ai->tick(0.0f);
        EXPECT_EQ(ai->getCurrentStrategy(), nullptr) << "done in step " << c.doneAfterStep;
    }
}

TEST_F(StrategyTest, AFighterThatTurnsReadyInTheStepItsWaitRunsOutStillRuns) {
    writeStrategies({{"Strike", "StrategyRandom", 2, 5, 1}});
    AIBehaviourManager* ai = manager(true, group({{"Strike", 1}}));
    TestBrain* brain = fighter(true, 0);
    brain->setState(BRAIN_STATE_BEHIT);
    world->setActionPoint(100.0f, true);

    ai->tick(0.0f);  // drawn
    ai->tick(0.0f);  // waits: the fighter is busy
    EXPECT_EQ(ai->getCurrentStrategy()->getCurrentStrategyState(), STRATEGY_STATE_WAITING);
    brain->setState(BRAIN_STATE_IDLE);
    // This is the second waiting step of a MaxWaitFrame of 2, which would otherwise end the
    // strategy. Being ready has to win over the limit, and the launch follows in the same step.
    ai->tick(0.0f);  // the wait runs out, and the fighter is ready
    ASSERT_NE(ai->getCurrentStrategy(), nullptr);
    EXPECT_EQ(ai->getCurrentStrategy()->getCurrentStrategyState(), STRATEGY_STATE_RUNNING);
    EXPECT_TRUE(brain->getBehaviourTrigger()->getIsTiggerOn());
}

TEST_F(StrategyTest, TheLaunchPicksUniformlyAmongIdleFightersThatCanPayOrRageAndRageComesFirst) {
    writeStrategies({{"Strike", "StrategyRandom", 10, 10, 5}});
    AIBehaviourManager* ai = manager(true, group({{"Strike", 1}}));
    // Each fighter that must be passed over fails for one reason: busy is attacking, costly asks
    // 500 of 50 points, and normalSide could act but belongs to the other side. The raging one
    // costs the same 500 and qualifies through its full rage alone.
    TestBrain* busy = fighter(true, 0);
    busy->setState(BRAIN_STATE_ATTACK);
    TestBrain* costly = fighter(true, 1, 0, 500.0f);
    TestBrain* raging = fighter(true, 2, 0, 500.0f);
    raging->setRagePoint(Brain::kMaxRagePoint);
    TestBrain* ready = fighter(true, 3);
    TestBrain* normalSide = fighter(false, 4);
    world->setActionPoint(50.0f, true);
    world->setActionPoint(50.0f, false);

    // This step only draws the strategy. With a single one of weight 1 the result is fixed, so the
    // draw for the launch is scripted after it.
    ai->tick(0.0f);
    script({1});  // the second of [raging, ready]
    ai->tick(0.0f);
    EXPECT_TRUE(ready->getBehaviourTrigger()->getIsTiggerOn());
    EXPECT_FALSE(raging->getBehaviourTrigger()->getIsTiggerOn());
    // The raging fighter heads the list of candidates, so draw 0 picks it whether or not the
    // fighter launched before is still among them.
    script({0});
    ai->tick(0.0f);
    EXPECT_TRUE(raging->getBehaviourTrigger()->getIsRageTriggerOn()) << "full rage takes the rage attack";
    EXPECT_FALSE(raging->getBehaviourTrigger()->getIsTiggerOn());
    for (TestBrain* other : {busy, costly, normalSide}) {
        EXPECT_FALSE(other->getBehaviourTrigger()->getIsTiggerOn());
        EXPECT_FALSE(other->getBehaviourTrigger()->getIsRageTriggerOn());
    }
    // Two steps launched one fighter each, which is below the MaxLaunchCount of 5, so the limit
    // plays no part in this test.
    EXPECT_EQ(static_cast<StrategyRandom*>(ai->getCurrentStrategy())->getLaunchCount(), 2);
}

TEST_F(StrategyTest, AFighterOfFlexibleCostCountsAsAbleToActOnAnyPoints) {
    writeStrategies({{"Strike", "StrategyRandom", 2, 10, 1}});
    AIBehaviourManager* ai = manager(true, group({{"Strike", 1}}));
    // The cost of 50 is well above the 10 points the side gets, so only the flexible flag can make
    // this fighter count as able to act.
    TestBrain* flexible = fighter(true, 0, 0, 50.0f);
    flexible->setFlexible(true);
    world->setActionPoint(10.0f, true);
    auto* strategy = static_cast<StrategyRandom*>(ai->getStrategies().at(0));
    EXPECT_TRUE(strategy->isStrategyAvaliable());
    EXPECT_TRUE(strategy->isReady());
    ai->tick(0.0f);
    ai->tick(0.0f);
    EXPECT_TRUE(flexible->getBehaviourTrigger()->getIsTiggerOn()) << "launched, so its side's turn can close";

    flexible->setFlexible(false);
    // With the flag cleared, the same fighter is measured by its cost again, which shows that
    // availability is worked out at each call and not remembered.
    EXPECT_FALSE(strategy->isStrategyAvaliable()) << "50 points of 10";
}

TEST_F(StrategyTest, AResetLeavesEveryStrategyWaitingWithNoneCurrentAndTheTimelineEmpty) {
    writeStrategies({{"Strike", "StrategyRandomWeight", 10, 10, 5}});
    // The single row belongs to animal 0 and weighs 5 + 5 = 10 against one opponent. Its maximum
    // of 50 is what lets the launch be remembered in the timeline.
    writeTable(AIBehaviourManager::kWeightTable, Variant(VariantList{weightRow(5, "5,5,5,5,5", 50)}));
    AIBehaviourManager* ai = manager(true, group({{"Strike", 1}}));
    fighter(true, 0);
    // The opponent is needed: without one the weight of the fighter is 0, and the weighted
    // strategy would have nobody to launch.
    fighter(false, 0);
    world->setActionPoint(100.0f, true);
    ai->tick(0.0f);
    ai->tick(0.0f);
    ASSERT_EQ(ai->getCurrentStrategy()->getCurrentStrategyState(), STRATEGY_STATE_RUNNING);
    ASSERT_EQ(ai->getTimeLine().size(), 1u) << "the weighted launch remembers the animal";

    ai->resetManager();
    EXPECT_EQ(ai->getCurrentStrategy(), nullptr);
    EXPECT_TRUE(ai->getTimeLine().empty());
    StrategyRandom* strategy = static_cast<StrategyRandom*>(ai->getStrategies().at(0));
    EXPECT_EQ(strategy->getCurrentStrategyState(), STRATEGY_STATE_WAITING);
    // One comparison covers three counters: they count upwards from 0, so the sum is 0 only if
    // each of them is.
    EXPECT_EQ(strategy->getRunCounter() + strategy->getWaitCounter() + strategy->getLaunchCount(), 0);
}

TEST_F(StrategyTest, ASideWithoutStrategiesTakesNoStepAndUnknownOnesAreSkippedWithALogLine) {
    writeStrategies({{"Known", "StrategyBase", 10, 10, 0},
                     {"Alien", "BehaviourTriggerAI", 1, 1, 1},
                     {"Nameless", "NoSuchStrategy", 1, 1, 1}});
    // Three entries fail in different ways: "Missing" has no row in the table, "Alien" names a
    // class that is not a strategy, and "Nameless" a class that doesn't exist. The weight of 2
    // checked below shows that the surviving entry kept its own weight and did not take one from a
    // skipped neighbour.
    AIBehaviourManager* ai = manager(true, group({{"Missing", 1}, {"Alien", 1}, {"Nameless", 1}, {"Known", 2}}));
    ASSERT_EQ(ai->getStrategies().size(), 1u);
    EXPECT_EQ(ai->getStrategies().at(0)->getStrategyWeight(), 2);
    EXPECT_EQ(ai->getStrategies().at(0)->getAiManager(), ai);
    EXPECT_TRUE(app.log().contains("\"Missing\""));
    EXPECT_TRUE(app.log().contains("\"Alien\""));
    EXPECT_TRUE(app.log().contains("NoSuchStrategy"));

    AIBehaviourManager* empty = manager(false, VariantList());
    empty->generateTimeLine(0);
    // Two steps are taken so that a message written on every step would be counted twice and fail
    // the check.
    empty->tick(0.0f);
    empty->tick(0.0f);
    EXPECT_EQ(empty->getCurrentStrategy(), nullptr);
    EXPECT_EQ(app.log().count("no strategy registered"), 1u) << "one log line";
}

TEST_F(StrategyTest, ALaterAreasGroupReplacesTheStrategies) {
    writeStrategies({{"First", "StrategyBase", 10, 10, 0}, {"Second", "StrategyRandom", 10, 10, 1}});
    AIBehaviourManager* ai = manager(true, group({{"First", 1}, {"First", 1}}));
    // The second strategy of the old list is made current on purpose. The new list has just one
    // entry, so a selection kept across the change would point at a strategy that is no longer
    // registered.
    ai->selectCurrentStrategy(1);
    ai->registerStrategy(group({{"Second", 4}}));
    ASSERT_EQ(ai->getStrategies().size(), 1u);
    EXPECT_NE(dynamic_cast<StrategyRandom*>(ai->getStrategies().at(0)), nullptr);
    EXPECT_EQ(ai->getCurrentStrategy(), nullptr) << "no strategy of the old list stays current";
}

}  // namespace
