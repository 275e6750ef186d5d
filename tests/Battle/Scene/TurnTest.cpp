/*
 * Steps a battle world one frame at a time and checks how its turn state moves from wait to a
 * side's turn, then through buff and item back to wait. Tests give a side's fighter a gauge
 * maximum and a fill rate, or write the gauge directly, run frames, and read the state, the
 * counters, the log and the recorded display. The helpers act on the world, hud, normal and mirror
 * pointers of the fixture, so a test that builds another world either stores it there or steps its
 * own variable. The later fixture adds the side AIs, which exist once the first loading step has
 * run.
 */
#include <utility>

#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LootHealth.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/StrategyBase.h"
#include "BattleFixture.h"
#include "GameModes/AdventureManager.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialModule.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Counts the calls and does not run the base version, so nothing here takes the item out of the
// world. The test that registers one also unregisters it.
class FinishingHealth : public LootHealth {
public:
    void startFinish() override { ++finishes; }
    int finishes = 0;
};

// Holds one world with physics and a recording display. The fighters stay null until twoSides or
// the test itself spawns them.
class TurnTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        world = runWorld();
        world->initPhysics();
        hud = RecordingHud::create();
        world->addChild(hud);
        world->setHudLayer(hud);
    }
    // One normal and one mirror fighter, neither attacking.
    void twoSides(int normalMax, float normalRate, int mirrorMax, float mirrorRate) {
        // The fighters must stand in the world with their provide and recover set before
        // setupActionPoint runs, because that call derives a side's gauge maximum from them.
        normal = world->spawn(false, 0, 150);
        mirror = world->spawn(true, 0, 400);
        normal->provide = normalMax;
        normal->recover = normalRate;
        mirror->provide = mirrorMax;
        mirror->recover = mirrorRate;
        // An attacking fighter would spend points, and the gauge values the tests compare would no
        // longer follow from the fill rate alone.
        normal->attacks = mirror->attacks = false;
        world->setupActionPoint(true);
        world->setupActionPoint(false);
    }
    void frame() { world->update(engine::HeadlessDirector::kFrameTime); }
    // Frames until the state changes (at most limit); the frames taken.
    int framesUntilStateLeaves(int state, int limit = 2000) {
        // The state is compared after the frame, so the count starts at 1 and includes the frame
        // that made the change. A result of -1 means the limit ran out. Callers that ignore the
        // result check the state right after, which catches that case too.
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (world->getCurrentTurnState() != state) return i;
        }
        return -1;
    }

    TestWorld* world = nullptr;
    RecordingHud* hud = nullptr;
    FixtureBrain* normal = nullptr;
    FixtureBrain* mirror = nullptr;
};

TEST_F(TurnTest, AGaugeOfSixtyFillingTwelveASecondGivesTheTurnAfterFiveSeconds) {
    twoSides(60, 12.0f, 60, 6.0f);
    const int frames = framesUntilStateLeaves(TURN_STATE_WAIT);
    // 60 points at 12 a second take 5 seconds, which is 300 frames at 60 a second. The tolerance
    // of one frame absorbs rounding from adding 0.2 points 300 times. The mirror gauge has only
    // about 30 points by then.
    EXPECT_NEAR(frames, 300, 1);
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_NORMAL);
    // An exact comparison works here although the fill is summed in floats, because the gauge is
    // capped at its maximum.
    EXPECT_EQ(world->getActionPoint(false), 60.0f);
    EXPECT_EQ(world->getCurrentTurnCount(false), 1);
    EXPECT_EQ(world->getConsecutiveTurnCount(false), 1);
    EXPECT_EQ(hud->getShownTurnName(), TURN_STATE_NORMAL);
}

TEST_F(TurnTest, EachSidesTurnCountsItsTurnsInARowAndStartsTheOthersCountAgain) {
    twoSides(60, 0.001f, 60, 0.001f);  // the gauges fill only when the test fills them
    // Plays one turn of the given side. It first runs out whatever the previous call left open,
    // then fills the gauge so that a single frame opens the turn.
    const auto turnOf = [this](bool isMirror) {
        while (world->getCurrentTurnState() != TURN_STATE_WAIT) frame();
        world->setActionPoint(60.0f, isMirror);
        frame();
        EXPECT_EQ(world->getCurrentTurnState(), isMirror ? TURN_STATE_MIRROR : TURN_STATE_NORMAL);
        // Emptying the gauge lets the turn close during the next call's loop. The counts are read
        // while the turn is still open.
        world->setActionPoint(0.0f, isMirror);
        return std::make_pair(world->getConsecutiveTurnCount(false), world->getConsecutiveTurnCount(true));
    };
    using Counts = std::pair<int, int>;  // normal, mirror
    EXPECT_EQ(turnOf(false), Counts(1, 0));
    EXPECT_EQ(turnOf(false), Counts(2, 0));
    // A mirror turn sets the normal side's row from 2 back to 0, and the mirror's own row starts
    // at 1.
    EXPECT_EQ(turnOf(true), Counts(0, 1));
    EXPECT_EQ(turnOf(true), Counts(0, 2));
    EXPECT_EQ(turnOf(false), Counts(1, 0));
    // The totals are not started again by the other side's turns: of the five turns played, three
    // were normal and two mirror.
    EXPECT_EQ(world->getCurrentTurnCount(false), 3);
    EXPECT_EQ(world->getCurrentTurnCount(true), 2);
}

TEST_F(TurnTest, EqualGaugesGiveTheNormalSideTheTurnAndLeaveTheMirrorOneFrameShort) {
    twoSides(60, 12.0f, 60, 12.0f);
    framesUntilStateLeaves(TURN_STATE_WAIT);
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_NORMAL);
    // The normal side takes its turn before the mirror gauge gets that frame's share of 12 / 60 =
    // 0.2 points, so the mirror stops at about 59.8. Filling both gauges before the choice would
    // leave it at 60.
    EXPECT_NEAR(world->getActionPoint(true), 60.0f - 12.0f / 60.0f, 1e-3);
}

TEST_F(TurnTest, TheGaugeKeepsItsFillWhenItsMaximumChangesAndNeverGoesNegative) {
    twoSides(60, 12.0f, 60, 12.0f);
    world->setActionPoint(30.0f, false);
    normal->provide = 40;
    world->setupActionPoint(false);
    // What is kept is the fraction, not the points: 30 of 60 is one half, and half of the new
    // maximum of 40 is 20.
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 20.0f);
    EXPECT_FLOAT_EQ(world->getActionPointMax(false), 40.0f);

    world->setActionPoint(5.0f, false);
    // Using 10 points with 5 left ends at 0, not at -5.
    world->useActionPoint(10, false);
    EXPECT_EQ(world->getActionPoint(false), 0.0f);
    world->addActionPoint(100.0f, false);
    EXPECT_EQ(world->getActionPoint(false), 40.0f) << "capped at the maximum";
}

TEST_F(TurnTest, AGaugeWithoutMaximumShowsEmpty) {
    normal = world->spawn(false, 0, 150);
    normal->provide = 0;
    normal->attacks = false;
    world->spawn(true, 0, 400)->attacks = false;
    // The normal gauge is set up with a maximum of 0 and the mirror gauge is not set up at all.
    // Dividing 0 points by a maximum of 0 would give NaN, so the display needs a value of its own
    // for both.
    world->setupActionPoint(false);
    frame();
    EXPECT_EQ(hud->getShownActionBar(false), 0.0f);
    EXPECT_FALSE(std::isnan(hud->getShownActionBar(true)));
}

TEST_F(TurnTest, ATurnStaysOpenWhileABulletWaitsOrFliesOrAZoneLives) {
    enum Kind { kWaiting, kFlying, kZone };
    for (Kind kind : {kWaiting, kFlying, kZone}) {
        SCOPED_TRACE(kind);
        // A new world for each kind keeps the turn and the field objects of one pass out of the
        // next.
        TestWorld* fresh = runWorld();
        fresh->initPhysics();
        fresh->spawn(false, 0, 150)->attacks = false;
        fresh->spawn(true, 0, 400)->attacks = false;
        fresh->setupActionPoint(false);
        fresh->setupActionPoint(true);
        while (fresh->getCurrentTurnState() == TURN_STATE_WAIT) fresh->update(engine::HeadlessDirector::kFrameTime);
        // With no points left and no fighter attacking, the bullet or zone is the one thing left
        // that can hold the turn open.
        fresh->setActionPoint(0, false);
        Bullet* bullet = Bullet::create();
        DamageZone* zone = DamageZone::create();
        if (kind == kZone) {
            fresh->registerDamageZone(zone);
        } else {
            fresh->registerBullet(bullet);
            // A registered bullet first waits in a queue, and this call moves it among the flying
            // ones. Skipping it for kWaiting leaves the bullet in the queue, which must hold the
            // turn just as well.
            if (kind == kFlying) fresh->doRegisterBullet();
        }
        EXPECT_FALSE(fresh->needChangeState());
        if (kind == kZone)
            fresh->unregisterDamageZone(zone);
        else
            fresh->unregisterBullet(bullet);
        if (kind == kWaiting) fresh->doRegisterBullet();
        fresh->update(engine::HeadlessDirector::kFrameTime);
        fresh->update(engine::HeadlessDirector::kFrameTime);
        EXPECT_NE(fresh->getCurrentTurnState(), TURN_STATE_NORMAL) << "closes once the field is empty";
    }
}

TEST_F(TurnTest, ATurnStaysOpenWhileItsSideCanPayOrAnyFighterIsBusy) {
    twoSides(60, 30.0f, 60, 1.0f);
    framesUntilStateLeaves(TURN_STATE_WAIT);
    ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_NORMAL);
    EXPECT_FALSE(world->needChangeState()) << "60 AP pays a 20 AP attack";
    world->setActionPoint(0, false);
    // The gauge is empty now, so a busy fighter on the side whose turn it is not is what keeps the
    // turn open.
    mirror->setCurrentBrainState(BRAIN_STATE_BEHIT);
    EXPECT_FALSE(world->needChangeState()) << "the other side is still moving";
    mirror->setCurrentBrainState(BRAIN_STATE_IDLE);
    // In a normal turn the question of who can pay looks at the normal gauge alone, so a full
    // mirror gauge must not delay the close.
    world->setActionPoint(60, true);
    EXPECT_TRUE(world->needChangeState()) << "the mirror side's AP does not count in a normal turn";
}

// Hits that take nothing (a gut holds every opponent at 1 life until the
// turn is over) while each attack earns its cost back must not hold a turn
// open for good; a side that waits, or whose hits take life, keeps its turn.
TEST_F(TurnTest, ASideThatAttacksWithoutTakingLifeForTheBoundSpendsItsPointsAndTheTurnCloses) {
    twoSides(60, 30.0f, 60, 1.0f);
    framesUntilStateLeaves(TURN_STATE_WAIT);
    ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_NORMAL);
    // Taken from the game's own constant, so the frame counts below follow a change of the bound.
    const int bound = GameLayer::kTurnWithoutEffectFrames;

    // Waiting with its points is no attack: nothing is counted.
    for (int i = 0; i < bound + 10; ++i) frame();
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_NORMAL);
    EXPECT_EQ(world->getActionPoint(false), 60.0f);

    // Attacking; one hit takes life halfway, the count starts again.
    normal->setCurrentBrainState(BRAIN_STATE_ATTACK);
    for (int i = 0; i < bound / 2; ++i) frame();
    // Writing the life directly is enough to count as an effect, because the world notices that
    // life has dropped and needs no real hit.
    mirror->setCurrentLifePoint(mirror->getCurrentLifePoint() - 1.0f);
    frame();  // sees the life taken
    // The frame that saw the life taken leaves the count at zero. These frames bring it to one
    // below the bound, and the next one reaches it and empties the gauge. Without the fresh start
    // the earlier half would have emptied it long before.
    for (int i = 0; i < bound - 1; ++i) frame();
    EXPECT_EQ(world->getActionPoint(false), 60.0f) << "one frame short of the bound since the life taken";
    frame();
    EXPECT_EQ(world->getActionPoint(false), 0.0f) << "the bound reached";
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_NORMAL) << "its fighter still attacks";
    // Reaching the bound is not a single event: points earned afterwards in the same turn are
    // taken as well, otherwise a bonus on every attack could keep the turn alive.
    world->addActionPoint(20.0f, false);  // a combo's bonus
    frame();
    EXPECT_EQ(world->getActionPoint(false), 0.0f) << "still without effect";
    normal->setCurrentBrainState(BRAIN_STATE_IDLE);
    // The gauge is empty and both fighters are idle, so nothing holds the turn and one frame
    // closes it.
    frame();
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_BUFF);

    // The next turn of the side counts afresh.
    while (world->getCurrentTurnState() != TURN_STATE_NORMAL) frame();
    EXPECT_EQ(world->getActionPoint(false), 60.0f);
    normal->setCurrentBrainState(BRAIN_STATE_ATTACK);
    // If the last turn's count had carried over, the first of these frames would already have
    // emptied the gauge.
    for (int i = 0; i < bound - 1; ++i) frame();
    EXPECT_EQ(world->getActionPoint(false), 60.0f);
}

// Spells that land where nobody stands, on both sides: turns pass, nobody
// ever loses life, and the fight could not end.
TEST_F(TurnTest, AFightWhoseAttacksTakeNoLifeForTheStalemateBoundIsLostByThePlayersSide) {
    // At 0.001 points a second no gauge fills during the test, so the state stays at wait. The
    // stalemate count therefore has to run outside the turns too.
    twoSides(60, 0.001f, 60, 0.001f);  // the gauges all but stand still: waiting
    const int bound = GameLayer::kStalemateFrames;
    for (int i = 0; i < bound + 10; ++i) frame();
    EXPECT_FALSE(world->isWinLose()) << "waiting is no attack";

    mirror->setCurrentBrainState(BRAIN_STATE_ATTACK);
    for (int i = 0; i < bound / 2; ++i) frame();
    normal->setCurrentLifePoint(normal->getCurrentLifePoint() - 1.0f);
    frame();  // sees the life taken
    normal->setCurrentBrainState(BRAIN_STATE_ATTACK);
    // Both fighters are in the attack state here, yet the count stays one short, so a frame counts
    // once however many fighters attack in it.
    for (int i = 0; i < bound - 1; ++i) frame();
    mirror->setCurrentBrainState(BRAIN_STATE_IDLE);
    normal->setCurrentBrainState(BRAIN_STATE_IDLE);
    // Idle frames neither add to the count nor clear it, which is why one more attacking frame
    // after these ten is enough to reach the bound.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(world->isWinLose()) << "one attacking frame short of the bound since the life taken";
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_WAIT);

    normal->setCurrentBrainState(BRAIN_STATE_ATTACK);
    frame();
    normal->setCurrentBrainState(BRAIN_STATE_IDLE);
    // The attacking frame completes the bound. One more frame lets the world act on the result and
    // pause.
    frame();
    EXPECT_TRUE(world->getLoseFlag());
    EXPECT_FALSE(world->getWinFlag());
    EXPECT_TRUE(app.log().contains("have taken no life"));
    EXPECT_TRUE(world->isPaused()) << "the fight has ended";
}

// The side AIs of a loaded world, one strategy each that never launches an
// attack: it waits and runs for good.
class GivenUpTurnTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // Runs the first loading step, which creates the AIs. Asking for a side's AI has to come
        // after it.
        app.step();
        ASSERT_EQ(world->getLoadingStep(), 1) << "the first loading step makes both AIs";
        VariantMap row;
        row["StrategyClassName"] = Variant("StrategyBase");
        // Both limits are far above the frames a test runs, so the strategy reaches neither the
        // end of its wait nor the end of its run.
        row["MaxWaitFrame"] = Variant(100000);
        row["MaxRunningFrame"] = Variant(100000);
        writeTable("StrategyList.plist", Variant(VariantMap{{"Steady", Variant(row)}}));
        // The group names the table row by its key, and as its one entry it is what a draw gives.
        steady = VariantList{Variant(VariantMap{{"StrategyName", Variant("Steady")}, {"StrategyWeight", Variant(1)}})};
    }
    // The turn of one side, its gauge full; the other side's all but still.
    void turnOf(bool isMirror) {
        if (isMirror)
            twoSides(60, 0.001f, 60, 60.0f);
        else
            twoSides(60, 60.0f, 60, 0.001f);
        // A fill of 60 a second opens the turn after about 60 frames, while the other gauge gains
        // about 0.001 points.
        framesUntilStateLeaves(TURN_STATE_WAIT);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_EQ(world->getCurrentTurnState(), isMirror ? TURN_STATE_MIRROR : TURN_STATE_NORMAL);
    }
    VariantList steady;
};

// Nobody on a side whose AI has no strategy will act: the turn goes at once
// when that AI drives it, even with a fighter whose cost is nothing. The
// player's own turn (no auto battle) waits for the player.
TEST_F(GivenUpTurnTest, AnAIWithoutStrategyGivesUpTheTurnItDrivesAtOnce) {
    // One combination of whose turn it is, whether auto battle is on and whether the mirror AI has
    // a strategy, with the outcome expected from it.
    struct Case {
        const char* name;
        bool mirrorTurn;
        bool autoBattle;
        bool strategy;
        bool givenUp;
    };
    const Case cases[] = {
        {"the enemy's turn", true, false, false, true},
        {"the player's turn in auto battle", false, true, false, true},
        {"the player's own turn", false, false, false, false},
        {"the enemy's turn with a strategy", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.log().clear();
        // Replaces the fixture's world and display, so that turnOf and frame act on the new ones.
        world = runWorld();
        world->initPhysics();
        hud = RecordingHud::create();
        world->addChild(hud);
        world->setHudLayer(hud);
        app.step();
        world->setIsAutoBattle(c.autoBattle);
        if (c.strategy) world->getSideAI(true)->registerStrategy(steady);
        turnOf(c.mirrorTurn);
        (c.mirrorTurn ? mirror : normal)->cost = 0;
        // A fighter that costs nothing can attack even with an empty gauge, so taking the points
        // would not close the turn by itself. Giving up has to override that check.
        frame();
        EXPECT_EQ(world->getActionPoint(c.mirrorTurn), c.givenUp ? 0.0f : 60.0f);
        const int ownTurn = c.mirrorTurn ? TURN_STATE_MIRROR : TURN_STATE_NORMAL;
        EXPECT_EQ(world->getCurrentTurnState(), c.givenUp ? TURN_STATE_BUFF : ownTurn);
        EXPECT_EQ(world->getGivenUpTurnCount(), c.givenUp ? 1 : 0);
        EXPECT_EQ(app.log().contains("has no strategy; it gives up its turn"), c.givenUp);
        // Takes the world out of the scene so that it does not stay there beside the next case's
        // world.
        world->removeFromParent();
    }
}

// An AI whose strategies never attack: the turn is given up once the field
// has rested the bound long in it; a frame in which something moves counts
// afresh.
TEST_F(GivenUpTurnTest, AFieldAtRestForTheBoundInAnAITurnGivesItUp) {
    // With a strategy registered the AI does not give up at once, so the rest count is what ends
    // this turn.
    world->getSideAI(true)->registerStrategy(steady);
    turnOf(true);
    const int bound = GameLayer::kTurnAtRestFrames;
    for (int i = 0; i < bound / 2; ++i) frame();
    // One frame with a fighter being hit breaks the rest and clears the first half of the count,
    // although that fighter belongs to the other side.
    normal->setCurrentBrainState(BRAIN_STATE_BEHIT);
    frame();
    normal->setCurrentBrainState(BRAIN_STATE_IDLE);
    for (int i = 0; i < bound - 1; ++i) frame();
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_MIRROR) << "one frame short of the bound";
    EXPECT_EQ(world->getActionPoint(true), 60.0f);
    frame();
    EXPECT_EQ(world->getActionPoint(true), 0.0f);
    // The frame that empties the gauge also closes the turn, because nobody is busy.
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_BUFF);
    EXPECT_EQ(world->getGivenUpTurnCount(), 1);
    EXPECT_TRUE(app.log().contains("started no attack while the field rested"));
}

// Both sides' AIs without strategy: turn after turn given up, nobody attacks,
// and the fight could not end. An attack between given-up turns counts them
// afresh.
TEST_F(GivenUpTurnTest, TenTurnsInARowGivenUpWithoutAnAttackAreLostByThePlayersSide) {
    // At 600 points a second a frame adds 10, so the normal gauge fills in about six frames and
    // many turns pass quickly.
    twoSides(60, 600.0f, 60, 300.0f);
    world->setIsAutoBattle(true);
    const int bound = GameLayer::kGivenUpTurnsInARow;
    // Runs until the total of given-up turns reaches count, then on to the wait state so that the
    // last turn is fully closed. The limit of 5000 frames makes a turn that never comes a failure
    // and not an endless loop.
    auto untilGivenUp = [this](int count) {
        for (int i = 0; i < 5000 && world->getGivenUpTurnCount() < count; ++i) frame();
        ASSERT_EQ(world->getGivenUpTurnCount(), count);
        while (world->getCurrentTurnState() != TURN_STATE_WAIT) frame();
    };
    untilGivenUp(bound - 1);
    normal->setCurrentBrainState(BRAIN_STATE_ATTACK);
    frame();
    normal->setCurrentBrainState(BRAIN_STATE_IDLE);
    // The total keeps growing while the row in progress was cleared by the attack. With a bound of
    // 10, 9 turns come before the attack and 9 after it, so the total is 18 with a row of 9. The
    // 19th turn makes the row 10.
    untilGivenUp(2 * bound - 2);
    frame();
    EXPECT_FALSE(world->isWinLose()) << "one turn short of the bound since the attack";
    untilGivenUp(2 * bound - 1);
    frame();
    EXPECT_TRUE(world->getLoseFlag());
    EXPECT_FALSE(world->getWinFlag());
    EXPECT_TRUE(world->getEndedInStalemate());
    EXPECT_TRUE(world->isPaused()) << "the fight has ended";
    EXPECT_TRUE(app.log().contains("10 turns in a row given up without an attack"));
}

TEST_F(TurnTest, TurnEndsCountBuffsBySideThenBuffAndItemStatesPassBeforeTheGaugesFillAgain) {
    twoSides(60, 1.0f, 60, 30.0f);
    framesUntilStateLeaves(TURN_STATE_WAIT);
    ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_MIRROR);
    EXPECT_EQ(world->getConsecutiveTurnCount(true), 1);
    world->setActionPoint(0, true);
    FinishingHealth* health = engine::createAndInit<FinishingHealth>();
    world->registerItem(health);
    // Two things are left to finish before the next wait: the registered health and one kill
    // effect. They are released one after the other below.
    world->setKillEffectActiveCount(1);

    std::vector<int> states;
    for (int i = 0; i < 4; ++i) {
        frame();
        states.push_back(world->getCurrentTurnState());
    }
    EXPECT_EQ(states, std::vector<int>({TURN_STATE_BUFF, TURN_STATE_ITEM, TURN_STATE_ITEM, TURN_STATE_ITEM}));
    // After a mirror turn the normal fighter gets "turn end" and the mirror fighter gets "other
    // turn end". The single entry shows that the call comes once and is not repeated in the item
    // frames.
    EXPECT_EQ(normal->buffCalls, std::vector<std::string>({"turn end"}));
    EXPECT_EQ(mirror->buffCalls, std::vector<std::string>({"other turn end"}));
    // Three of the four frames were spent in the item state, but the finish is started once, on
    // entering it.
    EXPECT_EQ(health->finishes, 1) << "health flies in the buff-to-item frame";

    world->unregisterItem(health);
    frame();
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_ITEM) << "a kill effect still plays";
    world->setKillEffectActiveCount(0);
    frame();
    EXPECT_EQ(world->getCurrentTurnState(), TURN_STATE_WAIT);
    EXPECT_EQ(hud->getShownTurnName(), TURN_STATE_WAIT);
}

TEST_F(TurnTest, ALastKillInThePlayersTurnEndsTheBattleOnlyAfterTheWaitStateIsEntered) {
    normal = world->spawn(false, 0, 150);
    // The fourth argument is the life the fighter starts with, kept low enough here for the
    // attacks of one turn to kill it.
    mirror = world->spawn(true, 0, 400, 300.0f);
    normal->recover = 60.0f;
    mirror->recover = 1.0f;
    mirror->attacks = false;
    world->setupActionPoint(true);
    world->setupActionPoint(false);
    GameScene* scene = GameScene::create();
    world->setGameScene(scene);

    std::vector<int> states;
    // Records a state when it differs from the one before, so the list shows the order of states
    // and not their lengths. The limit stops the loop if the battle never ends.
    for (int i = 0; i < 400 && !world->isPaused(); ++i) {
        frame();
        if (states.empty() || states.back() != world->getCurrentTurnState())
            states.push_back(world->getCurrentTurnState());
    }
    ASSERT_TRUE(world->isPaused()) << "the battle end pauses the world";
    // The kill happens in the normal turn, yet the buff and item states still run. Pausing at the
    // kill would end the list at the normal state.
    EXPECT_EQ(states, std::vector<int>(
                          {TURN_STATE_WAIT, TURN_STATE_NORMAL, TURN_STATE_BUFF, TURN_STATE_ITEM, TURN_STATE_WAIT}));
    EXPECT_TRUE(world->getWinFlag());
    EXPECT_NE(scene->getChildByTag(GameScene::kWinPadTag), nullptr) << "the victory pad";
}

TEST_F(TurnTest, ATutorialDefeatReportsItsTriggerAndShowsNoPad) {
    for (bool tutorialRuns : {true, false}) {
        SCOPED_TRACE(tutorialRuns);
        tutorial.setRunning(tutorialRuns);
        tutorial.expect({TutorialTriggerId::kBattleLost});
        TestWorld* fresh = runWorld();
        fresh->initPhysics();
        // With no fighter on the normal side the battle is lost in the first frame. The second
        // frame carries out the end.
        fresh->spawn(true, 0, 400);
        GameScene* scene = GameScene::create();
        fresh->setGameScene(scene);
        fresh->update(engine::HeadlessDirector::kFrameTime);
        ASSERT_TRUE(fresh->getLoseFlag());
        fresh->update(engine::HeadlessDirector::kFrameTime);
        EXPECT_TRUE(fresh->isPaused());
        // The scene was created just above and is given nothing by the test, so any child it has
        // counts as the pad.
        const bool padShown = !scene->getChildren().empty();
        EXPECT_EQ(padShown, !tutorialRuns);
        EXPECT_EQ(tutorial.allCame(), tutorialRuns);
    }
}

TEST_F(TurnTest, TheSideAIsPlayInTheirOwnTurnsAndResetWhileTheGaugesFill) {
    // One strategy that runs as soon as it is ticked and never ends, so a
    // side's run counter counts its manager's steps.
    VariantMap row;
    row["StrategyClassName"] = Variant("StrategyBase");
    row["MaxWaitFrame"] = Variant(100000);
    row["MaxRunningFrame"] = Variant(100000);
    writeTable("StrategyList.plist", Variant(VariantMap{{"Steady", Variant(row)}}));
    const VariantList group{Variant(VariantMap{{"StrategyName", Variant("Steady")}, {"StrategyWeight", Variant(1)}})};

    for (const bool autoBattle : {false, true}) {
        SCOPED_TRACE(autoBattle);
        world = runWorld();
        world->initPhysics();
        hud = RecordingHud::create();
        world->addChild(hud);
        world->setHudLayer(hud);
        app.step();
        ASSERT_EQ(world->getLoadingStep(), 1) << "the first loading step makes both AIs";
        // The normal gauge fills in 3 seconds, when the mirror has about 18 points, so the normal
        // side gets the first turn.
        twoSides(60, 20.0f, 60, 6.0f);
        world->setIsAutoBattle(autoBattle);
        AIBehaviourManager* normalAI = world->getSideAI(false);
        AIBehaviourManager* mirrorAI = world->getSideAI(true);
        for (AIBehaviourManager* ai : {normalAI, mirrorAI}) {
            ai->registerStrategy(group);
            // Draws a strategy in advance, so that the reset in the wait state has something to
            // clear and a missing reset shows.
            ai->selectCurrentStrategy(0);
        }
        // The steps of the current strategy since it was drawn; -1 for none.
        auto steps = [](AIBehaviourManager* ai) {
            StrategyBase* current = ai->getCurrentStrategy();
            // Adding both counters counts a step whether the strategy is still waiting or already
            // running.
            return current ? current->getRunCounter() + current->getWaitCounter() : -1;
        };

        frame();  // the gauges fill
        EXPECT_EQ(mirrorAI->getCurrentStrategy(), nullptr) << "reset in the wait state";
        EXPECT_EQ(normalAI->getCurrentStrategy() == nullptr, autoBattle) << "reset only in auto battle";

        framesUntilStateLeaves(TURN_STATE_WAIT);
        ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_NORMAL);
        for (int i = 0; i < 3; ++i) frame();
        // The frame that opened the turn made no step, so three frames give 3. Without auto battle
        // the strategy drawn by hand is still there and was never ticked, hence 0.
        EXPECT_EQ(steps(normalAI), autoBattle ? 3 : 0) << "drawn and ticked in its own turn in auto battle only";
        EXPECT_EQ(mirrorAI->getCurrentStrategy(), nullptr);

        // The turn closes: no AI step in the buff and item states.
        world->setActionPoint(0, false);
        // Read before the frame that closes the turn, so the comparison below covers that frame as
        // well as the item frame.
        const int normalSteps = steps(normalAI);
        frame();
        ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_BUFF);
        frame();
        ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_ITEM);
        EXPECT_EQ(steps(normalAI), normalSteps);
        EXPECT_EQ(mirrorAI->getCurrentStrategy(), nullptr);

        world->setActionPoint(60, true);
        // The world is still in the item state here. The helper looks at the state after its
        // frame, and by then the world has entered wait, so it runs on until the mirror's turn.
        framesUntilStateLeaves(TURN_STATE_WAIT);
        ASSERT_EQ(world->getCurrentTurnState(), TURN_STATE_MIRROR);
        frame();
        frame();
        EXPECT_EQ(steps(mirrorAI), 2) << "the mirror side plays its turns whatever the switch";
        EXPECT_EQ(steps(normalAI), autoBattle ? -1 : 0) << "in auto battle reset while the gauges filled";
        world->removeFromParent();
    }
}

TEST_F(TurnTest, TutorialNormalTurnsReportTheirTriggers) {
    using T = TutorialTriggerId;
    tutorial.setRunning(true);
    twoSides(60, 30.0f, 60, 1.0f);
    tutorial.expect({T::kPlayerTurnBegins, T::kB9PlayerTurnBegins, T::kB10PlayerTurnBegins, T::kB11PlayerTurnBegins,
                     T::kPlayerTurnEnds});
    framesUntilStateLeaves(TURN_STATE_WAIT);
    EXPECT_EQ(tutorial.matched(), 4u) << "(1, 0), then id 0 on branches 9, 10 and 11";
    // Emptying the gauge lets the turn close, which should bring the fifth and last trigger.
    world->setActionPoint(0, false);
    framesUntilStateLeaves(TURN_STATE_NORMAL);
    EXPECT_EQ(tutorial.matched(), 5u) << "(6, 0) when the turn ends";
}

}  // namespace

namespace {

TEST_F(TurnTest, UnderConditionOneMirrorFightersHealATenthOfTheirLifeAtEachMirrorTurnStart) {
    for (bool condition : {true, false}) {
        SCOPED_TRACE(condition);
        // Discards the records of the previous pass. It has to come before getInstance, so that
        // the pointer used below belongs to the new records.
        GameModeRecords::destroyForTest();
        AdventureManager* adventure = AdventureManager::getInstance();
        adventure->setIsRunningAdventure(true);
        adventure->setupAdvCondition(condition ? ADV_CONDITION_MIRROR_RECOVER : ADV_CONDITION_NONE);
        TestWorld* fresh = runWorld();
        fresh->initPhysics();
        FixtureBrain* player = fresh->spawn(false, 0, 150, 1000.0f);
        FixtureBrain* enemy = fresh->spawn(true, 0, 400, 1000.0f);
        player->recover = 1.0f;
        enemy->recover = 30.0f;
        player->attacks = enemy->attacks = false;
        // Both fighters start at half life, so a heal on either side would show and would not be
        // cut off at the maximum.
        player->setCurrentLifePoint(500.0f);
        enemy->setCurrentLifePoint(500.0f);
        fresh->setupActionPoint(true);
        fresh->setupActionPoint(false);
        while (fresh->getCurrentTurnState() == TURN_STATE_WAIT) fresh->update(engine::HeadlessDirector::kFrameTime);
        ASSERT_EQ(fresh->getCurrentTurnState(), TURN_STATE_MIRROR);
        // The tenth is taken from the full life: 500 + 1000 / 10 = 600. A tenth of the current
        // life would give 550.
        EXPECT_FLOAT_EQ(enemy->getCurrentLifePoint(), condition ? 600.0f : 500.0f);
        EXPECT_FLOAT_EQ(player->getCurrentLifePoint(), 500.0f) << "only the mirror side";
    }
}

}  // namespace

namespace {

TEST_F(TurnTest, TheDisplayShowsEachGaugesFillAndItsWholePoints) {
    twoSides(60, 12.0f, 40, 6.0f);
    world->setActionPoint(30.7f, false);
    world->setActionPoint(10.2f, true);
    frame();
    // The bar must show the gauge as it was before this frame's own fill: 12 / 60 = 0.2 more
    // points would show 30.9 / 60, well outside the tolerance.
    EXPECT_NEAR(hud->getShownActionBar(false), 30.7f / 60.0f, 1e-5);
    EXPECT_NEAR(hud->getShownActionBar(true), 10.2f / 40.0f, 1e-5);
    // Whole points are cut off and not rounded, since 30.7 shows as 30.
    EXPECT_EQ(hud->getShownActionPoint(false), 30);
    EXPECT_EQ(hud->getShownActionPoint(true), 10);
}

TEST_F(TurnTest, TheDebugOperationsHitChargeAndTriggerOneSideOnly) {
    FixtureBrain* a = world->spawn(false, 0, 100);
    FixtureBrain* b = world->spawn(true, 1, 400);
    FixtureBrain* c = world->spawn(true, 2, 450);
    world->playAllDead(true);
    EXPECT_TRUE(a->received.empty());
    // The blow goes through the fighters' normal way of receiving damage, which records it, and
    // its size is what should kill any fighter.
    EXPECT_EQ(b->received, std::vector<int>({100000000}));
    EXPECT_EQ(c->received, std::vector<int>({100000000}));

    world->chargeRagePoint(true);
    EXPECT_EQ(a->getRagePoint(), 0);
    world->chargeRagePoint(false);
    EXPECT_EQ(a->getRagePoint(), 500);
    EXPECT_EQ(b->getRagePoint(), 0);

    // The number picks the fighter by the index it was spawned with, so the third fighter attacks
    // and the second does not.
    world->setBrainTriggerOn(2, true);
    EXPECT_EQ(c->getattackCount(), 1);
    EXPECT_EQ(b->getattackCount(), 0);
    // The gauge gets its maximum here, and charging then fills it to that value.
    world->setupActionPoint(false);
    world->chargeActionPoint(false);
    EXPECT_EQ(world->getActionPoint(false), world->getActionPointMax(false));
}

}  // namespace

TEST_F(TurnTest, TheFadeInsEndTellsTheTutorialTheFightBeginsThenStartsTheStagesBossStory) {
    // The layout below names its class as text, so the loader for that class must be registered
    // before the page is built.
    TutorialModule::registerLoaders();
    writeLayout("BossTalk_iphone5.uilx", R"({ "root": { "class": "TutorialLayer" } })");
    writeTable(TutorialManager::kBossStoryTable,
               VariantList{VariantList{}, VariantList{}, VariantList{VariantMap{{"QelName", "BossTalk"}}}});
    // The tutorial's pages are looked up in the running scene, which must also be the world's
    // parent.
    engine::Scene* scene = scenes->getNowScene();
    ASSERT_EQ(world->getParent(), scene);
    tutorial.setRunning(true);
    tutorial.expect({TutorialTriggerId::kFightBegins});
    // The newest normal level 0-0-0 at its one (last) area, with boss dialog 2.
    writeTable("Level0_0_0.plist", VariantMap{{"EventList", VariantList{VariantMap{}}}});
    AdventureManager* adventure = AdventureManager::getInstance();
    adventure->setupAdvStageType(STAGE_TYPE_NORMAL);
    adventure->setupAdvWorldID(0);
    adventure->setupAdvStageID(0);
    adventure->setupAdvLevelID(0);
    // The unlocked progress is set to the same world, stage and level as chosen above, which makes
    // this level the newest one.
    PlayerManager::getInstance()->setUnlockWorld(0);
    PlayerManager::getInstance()->setUnlockStage(0);
    PlayerManager::getInstance()->setUnlockLevel(0);
    // The dialog number is an index into the boss story table, whose first two lists are empty and
    // whose third names the layout.
    adventure->setAdvBossDialogID(2);
    ASSERT_EQ(adventure->getAdvBossDialogID(), 2);
    world->fadeOver();
    EXPECT_TRUE(tutorial.allCame()) << "(0, 0)";
    EXPECT_NE(dynamic_cast<TutorialLayer*>(scene->getChildByTag(TutorialManager::kPageTag)), nullptr)
        << "the boss story's page, shown after the trigger's";
    // The world must still receive its frames although a page is shown on top of it.
    EXPECT_TRUE(world->getScheduler()->isUpdateScheduled(world));

    // Without removing the first page, the last check would find it and fail even if no new page
    // came.
    scene->removeChildByTag(TutorialManager::kPageTag);
    tutorial.setRunning(false);
    tutorial.expect({TutorialTriggerId::kFightBegins});
    adventure->setAdvBossDialogID(-1);
    world->fadeOver();
    // With the tutorial off, the trigger must not even be checked, which is stricter than finding
    // it unmatched.
    EXPECT_TRUE(tutorial.checks().empty());
    EXPECT_EQ(scene->getChildByTag(TutorialManager::kPageTag), nullptr) << "no boss story";
}
