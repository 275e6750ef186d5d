/*
 * Drives the fighter's state machine one tick at a time and checks which state follows, what a
 * step does and in which order. A test puts the fighter into a state with setState or a start
 * method, arms an event such as a hit, a landing or an empty life bar, and ticks; tick returns
 * true while the state is kept and false when the step moves on. The test character records moves
 * and takes velocities by hand, so no physics has to run. World, hud, log and the singleton
 * managers are shared within a test, so table-driven cases reset what they count. Sounds, tutorial
 * events and daily quest counters are checked as side effects of entering a state.
 */
#include <cmath>

#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/HPBarSprite.h"
#include "FighterFixture.h"

namespace {

// One step of the game at 60 frames a second. The durations in these tests are counted in steps,
// not in seconds.
constexpr float kFrame = 1.0f / 60.0f;

class BrainStatesTest : public FighterFixture {
protected:
    // A living fighter at home, Idle, with life 1000 and cost 5.
    TestBrain* makeIdle(bool mirror = false, float x = 100.0f, BehaviourTrigger* trigger = nullptr) {
        TestBrain* brain = makeFighter(mirror, x, trigger);
        setAttributes(brain, 1000.0f, 5.0f);
        // Long enough that no test here walks home by accident; the tests about waiting set a
        // small limit themselves.
        brain->setMaxHomeWaitFrame(1000);
        brain->setState(BRAIN_STATE_IDLE);
        return brain;
    }
    TestBrain* makeCommanded(bool mirror = false) {
        // A button trigger works together with an icon, so one is put into the world and attached
        // before the fighter takes the trigger.
        auto* trigger = BehaviourTriggerButton::create();
        RageIconItem* icon = CountingIcon::make();
        world->addChild(icon);
        trigger->setIconItem(icon);
        return makeIdle(mirror, 100.0f, trigger);
    }
    static void tickFrames(Brain* brain, int frames) {
        // The result of tick is dropped, so a state change on the way goes unnoticed. Tests that
        // care about the exact step call tick themselves.
        for (int i = 0; i < frames; ++i) brain->tick(kFrame);
    }
    static VariantMap worldEffect(int maxCount, int appear, int repeat) {
        // A maximum below 1 means no limit. The first effect comes at AppearFrame, the following
        // ones RepeatFrame steps apart.
        return VariantMap{{"MaxVfxCount", maxCount},
                          {"AppearFrame", appear},
                          {"RepeatFrame", repeat},
                          {"ZPosition", 2},
                          {"VfxDesc", VariantMap{{"VfxClassName", "WorldVfxAnim"}}}};
    }
};

TEST_F(BrainStatesTest, OneStepRunsItsPartsInOrder) {
    TestBrain* brain = makeIdle();
    // No limit, first frame 0, repeat 1: the effect plays at each step, so the single step below
    // is certain to log it. The row is set before startIdleState, which begins the state with it.
    brain->setStateVfx(VariantMap{{"Idle", VariantMap{{"WorldVfxArray", VariantList{worldEffect(0, 0, 1)}}}}});
    brain->startIdleState();
    auto* buff = LoggingBuff::create();
    buff->log = &log;
    brain->addBuff(buff);
    auto* equipment = LoggingEquipment::create();
    equipment->log = &log;
    brain->holdEquipment(equipment);
    auto* defend = LoggingDefendSkill::create();
    defend->log = &log;
    brain->holdDefendSkill(defend);
    for (const char* name : {"skill effect", "state effect", "buff effect"}) {
        auto* effect = LoggingVfx::create();
        effect->log = &log;
        effect->name = name;
        // The three effects share one logging class and differ by name only, so the name decides
        // which of the fighter's lists takes it.
        if (std::string(name) == "skill effect") brain->holdSkillVfx(effect);
        if (std::string(name) == "state effect") brain->holdStateVfx(effect);
        if (std::string(name) == "buff effect") brain->holdBuffVfx(effect);
    }
    auto* skill = LoggingSkill::create();
    skill->log = &log;
    brain->holdRunningSkill(skill);
    // Setting up may already have logged something. The comparison is with the whole list, so it
    // has to start empty.
    log.entries.clear();

    EXPECT_TRUE(brain->tick(kFrame));

    // The order matters to what a step sees: buffs and equipment tick before the skill, so a
    // running skill works with the attributes of this step. One entry too many or too few fails as
    // well.
    const std::vector<std::string> expected = {"world effect",     "buff tick",         "equipment tick",
                                               "defend tick",      "skill effect tick", "state effect tick",
                                               "buff effect tick", "no rage flash",     "skill tick"};
    EXPECT_EQ(log.entries, expected);
}

TEST_F(BrainStatesTest, QueuedSkillsAndBuffsLeaveAtTheNextStepAndFinishedSkillEffectsAreDetached) {
    TestBrain* brain = makeIdle();
    auto* skill = LoggingSkill::create();
    brain->holdRunningSkill(skill);
    // Both removals are requests only. The counts stay at 1 until the next tick, so code that is
    // still walking through the lists does not lose an entry under its feet.
    brain->queueRunningSkillRemoval(skill);
    auto* buff = AttributeBuff::create();
    brain->addBuff(buff);
    brain->removeBuff(buff);
    LocalVfx* effect = brain->generateLocalSkillVfx(VariantMap{{"VfxClassName", "LocalVfx"}});
    // Stopping takes the effect off the sprite and the next tick takes it out of the fighter's
    // list. This reference keeps the pointer valid for the checks in between.
    engine::RefPtr<LocalVfx> keep(effect);
    EXPECT_EQ(brain->runningSkillCount(), 1u);
    EXPECT_EQ(brain->buffCount(), 1u);

    brain->tick(kFrame);
    EXPECT_EQ(brain->runningSkillCount(), 0u);
    EXPECT_EQ(brain->buffCount(), 0u);

    effect->stopEffect();
    EXPECT_EQ(effect->getParent(), nullptr) << "a stopped effect leaves the sprite at once";
    EXPECT_EQ(brain->skillVfxCount(), 1u);
    brain->tick(kFrame);
    EXPECT_EQ(brain->skillVfxCount(), 0u) << "and the fighter's list at its next step";
}

TEST_F(BrainStatesTest, StateWorldEffectsPlayByAppearFrameRepeatFrameAndMaxVfxCount) {
    struct Case {
        const char* name;
        int maxCount;
        int appear;
        int repeat;
        int frames;
        std::size_t played;
    };
    // Steps are counted from 0, so 10 steps cover the frames 0 to 9. Start 2 with repeat 3 plays
    // at 2, 5 and 8, three times; start 0 with repeat 2 plays at 0, 2, 4, 6 and 8, five times. A
    // repeat of 0 is treated as 1 and plays at 1 to 9, nine times, since a modulo by zero must
    // never happen.
    const Case cases[] = {
        {"every third frame from frame 2", 0, 2, 3, 10, 3}, {"at most twice", 2, 0, 1, 10, 2},
        {"below 1 is unlimited", -1, 0, 2, 10, 5},          {"RepeatFrame 0 plays as 1", 0, 1, 0, 10, 9},
        {"not before its frame", 0, 20, 1, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, because the recorded effects are counted from zero.
        resetWorld();
        TestBrain* brain = makeIdle(true);
        brain->getCharacter()->setBodyOffsetX(4.0f);
        brain->setStateVfx(VariantMap{
            {"Idle", VariantMap{{"WorldVfxArray", VariantList{worldEffect(c.maxCount, c.appear, c.repeat)}}}}});
        brain->startIdleState();
        tickFrames(brain, c.frames);
        // An assertion and not an expectation: the checks below index the first effect, which must
        // exist.
        ASSERT_EQ(world->worldEffects.size(), c.played);
        if (c.played) {
            EXPECT_EQ(world->worldEffects[0].position, brain->getCharacter()->getBodyPoint());
            EXPECT_EQ(world->worldEffects[0].layer, 2);
            EXPECT_TRUE(world->worldEffects[0].mirrored);
        }
    }
    // The invalid repeat of the fourth case also has to leave a log line.
    EXPECT_TRUE(app.log().contains("RepeatFrame 0"));
}

TEST_F(BrainStatesTest, EveryStateMovesOnByItsRule) {
    struct Case {
        const char* name;
        // Start methods are held as member pointers, so one loop can enter any state and the table
        // stays readable.
        void (Brain::*start)();
        // Prepares the step that must move on; the steps before it keep the state.
        int stepsBefore;
        // Whether the ground contact is reported before the deciding step; the fall states wait
        // for it.
        bool landed;
        bool rising;
        BrainState expected;
    };
    // Every state animation counts 3 frames: 6 steps.
    const Case cases[] = {
        {"spawn", &Brain::startSpawnState, 5, false, false, BRAIN_STATE_IDLE},
        {"special idle", &Brain::startSpIdleState, 5, false, false, BRAIN_STATE_RETREAT},
        {"hit", &Brain::startBehitState, 5, false, false, BRAIN_STATE_RETREAT},
        {"knock-back rise", &Brain::startKnockbackRiseState, 0, false, false, BRAIN_STATE_KNOCKBACK_FALL},
        {"knock-back fall", &Brain::startKnockbackFallState, 0, true, false, BRAIN_STATE_KNOCKBACK_END},
        {"knock-back end", &Brain::startKnockbackEndState, 5, false, false, BRAIN_STATE_IDLE},
        {"float rise", &Brain::startFloatRiseState, 0, false, false, BRAIN_STATE_FLOAT_FLOAT},
        {"float fall", &Brain::startFloatFallState, 0, true, false, BRAIN_STATE_FLOAT_END},
        {"float end", &Brain::startFloatEndState, 5, false, false, BRAIN_STATE_IDLE},
        {"dead fall", &Brain::startDeathStateFall, 0, true, false, BRAIN_STATE_DEAD_END},
        {"retreat at home", &Brain::startRetreatState, 0, false, false, BRAIN_STATE_IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetWorld();
        TestBrain* brain = makeIdle();
        // Starting from Attack makes the rows that end in Idle show a real change; from Idle they
        // could pass without any transition.
        brain->setState(BRAIN_STATE_ATTACK);
        (brain->*c.start)();
        const BrainState started = brain->getCurrentBrainState();
        for (int i = 0; i < c.stepsBefore; ++i) {
            // The sprite is kept rising during these steps, to show that here the animation alone
            // decides and not the vertical speed.
            characterOf(brain)->velocity.y = 1.0f;
            EXPECT_TRUE(brain->tick(kFrame));
            EXPECT_EQ(brain->getCurrentBrainState(), started) << "step " << i;
        }
        if (c.landed) brain->setOnGroundFlag();
        // A vertical speed of 0 is the peak of the flight, which ends the rise states.
        characterOf(brain)->velocity.y = c.rising ? 1.0f : 0.0f;
        // False tells the caller that this step ended in another state.
        EXPECT_FALSE(brain->tick(kFrame));
        EXPECT_EQ(brain->getCurrentBrainState(), c.expected);
    }
}

TEST_F(BrainStatesTest, RisingAndAirborneStatesWaitForTheirEvent) {
    struct Case {
        const char* name;
        void (Brain::*start)();
    };
    const Case cases[] = {{"knock-back rise", &Brain::startKnockbackRiseState},
                          {"float rise", &Brain::startFloatRiseState},
                          {"knock-back fall", &Brain::startKnockbackFallState},
                          {"float fall", &Brain::startFloatFallState},
                          {"dead fall", &Brain::startDeathStateFall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBrain* brain = makeIdle();
        (brain->*c.start)();
        const BrainState started = brain->getCurrentBrainState();
        // 30 steps are five times the 6 that an animation lasts, so a state that wrongly ran out
        // by its animation would have changed by now.
        for (int i = 0; i < 30; ++i) {
            // The speed is given anew at each step, so the rise does not end and no landing is
            // ever reported.
            characterOf(brain)->velocity.y = 2.0f;
            brain->tick(kFrame);
        }
        EXPECT_EQ(brain->getCurrentBrainState(), started) << "rising and never landed";
    }
}

TEST_F(BrainStatesTest, APullDrawsTheFighterTowardItsTargetThenWalksItHome) {
    TestBrain* brain = makeIdle(false, 200.0f);
    // The arguments are the share of the distance covered per step, the target x and the length in
    // steps. The step that enters the state counts as the first, leaving two with a move.
    brain->setMagnet(0.5f, 120.0f, 3);
    brain->tick(kFrame);
    ASSERT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_MAGNET);
    brain->tick(kFrame);
    // The sprite is put on the other side of the target by hand, so the second move shows that the
    // distance is taken anew: (120 - 200) * 0.5 = -40, then (120 - 100) * 0.5 = 10.
    brain->getCharacter()->setPositionX(100.0f);
    brain->tick(kFrame);
    EXPECT_EQ(characterOf(brain)->moveX, (std::vector<float>{-40.0f, 10.0f}));
    brain->tick(kFrame);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_RETREAT);
}

TEST_F(BrainStatesTest, ReactionsInterruptOnlyTheStatesAboveTheirThreshold) {
    struct Case {
        const char* name;
        void (*arm)(TestBrain*);
        BrainState reaction;
        // The order of the state values is the priority: a reaction interrupts this state and the
        // higher ones. The threshold of float and knock-back is the end state of their own group,
        // so a fighter already in the air can be launched again.
        BrainState lowestInterrupted;
    };
    const Case cases[] = {
        {"freeze", [](TestBrain* b) { b->setFreeze(10); }, BRAIN_STATE_FREEZE, BRAIN_STATE_FREEZE},
        {"float", [](TestBrain* b) { b->setFloat(1.0f, 5.0f, 10); }, BRAIN_STATE_FLOAT_RISE, BRAIN_STATE_FLOAT_END},
        {"pull", [](TestBrain* b) { b->setMagnet(1.0f, 0.0f, 10); }, BRAIN_STATE_MAGNET, BRAIN_STATE_MAGNET},
        {"knock-back", [](TestBrain* b) { b->setKnockback(1.0f, 5.0f); }, BRAIN_STATE_KNOCKBACK_RISE,
         BRAIN_STATE_KNOCKBACK_END},
        {"flinch", [](TestBrain* b) { b->setBehit(); }, BRAIN_STATE_BEHIT, BRAIN_STATE_BEHIT},
    };
    for (const Case& c : cases) {
        // Runs through all state values from the lowest death state to Spawn, so a state added in
        // between is covered without touching the table.
        for (int state = BRAIN_STATE_DEAD_END; state <= BRAIN_STATE_SPAWN; ++state) {
            SCOPED_TRACE(testing::Message() << c.name << " in state " << state);
            resetWorld();
            TestBrain* brain = makeIdle();
            // The values up to the death rise are the death states, and a fighter in one of them
            // is no longer alive. Leaving the flag set would test a combination that the game does
            // not produce.
            if (state <= BRAIN_STATE_DEAD_RISE) brain->setIsAlive(false);
            brain->setState(static_cast<BrainState>(state));
            // A rising sprite keeps the rise states from moving on by themselves, which would blur
            // what the reaction did.
            characterOf(brain)->velocity.y = 1.0f;
            c.arm(brain);
            brain->tick(kFrame);
            if (state >= c.lowestInterrupted) {
                EXPECT_EQ(brain->getCurrentBrainState(), c.reaction);
                // The reaction that was carried out must also be used up, or it would start again
                // at the next step.
                EXPECT_FALSE(brain->hasPendingReaction());
            } else {
                // Only the wrong state is excluded here. The fighter may still move on by its own
                // rule during this step.
                EXPECT_NE(brain->getCurrentBrainState(), c.reaction);
            }
        }
    }
}

TEST_F(BrainStatesTest, AFloatGoesBeforeAKnockBackAndAFreezeBeforeBoth) {
    TestBrain* brain = makeIdle();
    // Both hits are armed before a single step. The vertical speed tells them apart: 6 comes from
    // the float, 3 would be the knock-back.
    brain->setFloat(1.0f, 6.0f, 10);
    brain->setKnockback(2.0f, 3.0f);
    brain->tick(kFrame);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_FLOAT_RISE);
    EXPECT_FLOAT_EQ(characterOf(brain)->velocity.y, 6.0f);
    EXPECT_FALSE(brain->hasPendingReaction()) << "the float clears every pending hit";

    // The fighter is now in the float rise. A second float would be allowed to restart it, yet the
    // freeze armed beside it goes first.
    brain->setFloat(1.0f, 6.0f, 10);
    brain->setFreeze(5);
    brain->tick(kFrame);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_FREEZE) << "even in the air";
}

TEST_F(BrainStatesTest, DeathIsNeverInterruptedAndStartsOnceWhenLifeRunsOut) {
    TestBrain* brain = makeIdle(true);
    brain->setDeathVelocity(-4.0f, 6.0f);
    brain->setCurrentLifePoint(0.0f);
    // The empty life bar and a freeze meet in one step. Death has to win, or a frozen fighter
    // would stay alive with no life left.
    brain->setFreeze(5);
    EXPECT_FALSE(brain->tick(kFrame));
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_DEAD_RISE);
    EXPECT_FALSE(brain->getIsAlive());
    // Keeps the death rise from ending at its peak, so an unchanged state can only mean that
    // freeze and flinch were ignored.
    characterOf(brain)->velocity.y = 1.0f;
    brain->setFreeze(5);
    brain->setBehit();
    brain->tick(kFrame);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_DEAD_RISE);
}

TEST_F(BrainStatesTest, AFrozenFighterHoversThenFalls) {
    TestBrain* brain = makeIdle();
    // The entering step is the first of the four, three more hold the fighter, and the one after
    // them lets go.
    brain->setFreeze(4);
    brain->tick(kFrame);
    ASSERT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_FREEZE);
    EXPECT_EQ(log.count("freeze gravity"), 1);
    for (int i = 0; i < 3; ++i) {
        // A new speed at each step, as gravity or a hit could give it. Clearing the velocity just
        // once on entry would not pass.
        characterOf(brain)->velocity = b2Vec2(3.0f, -2.0f);
        brain->tick(kFrame);
        EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_FREEZE);
        EXPECT_FLOAT_EQ(characterOf(brain)->velocity.x, 0.0f) << "held in place";
        EXPECT_FLOAT_EQ(characterOf(brain)->velocity.y, 0.0f);
    }
    brain->tick(kFrame);
    // It goes on with the fall and not with Idle, since the freeze may have caught the fighter in
    // the air. Normal gravity has to be back for it to come down.
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_FLOAT_FALL);
    EXPECT_EQ(log.count("normal gravity"), 1);
}

TEST_F(BrainStatesTest, IdleAgainResetsCounterVelocitySkillAndWaitButNotTheAnimation) {
    TestBrain* brain = makeIdle();
    // Makes sure that the fighter has already entered Idle properly, so the second call below is
    // the repeated one. The log is cleared to count only what that call plays.
    brain->startIdleState();
    log.entries.clear();
    brain->setStateFrameCounter(40);
    brain->setHomeWaitCounter(12);
    brain->setCurrentSkill(3);
    characterOf(brain)->velocity = b2Vec2(2.0f, 1.0f);

    brain->startIdleState();

    EXPECT_EQ(brain->stateFrameCounter(), 0);
    EXPECT_EQ(brain->homeWaitCounter(), 0);
    // The skill set by hand, 3, gives way to the one that currentSkillID names.
    EXPECT_EQ(brain->currentSkill(), brain->currentSkillID());
    EXPECT_FLOAT_EQ(characterOf(brain)->velocity.x, 0.0f);
    // Restarting the animation on each repeat would make an idle fighter twitch back to its first
    // frame.
    EXPECT_EQ(log.count("anim idle"), 0);
}

TEST_F(BrainStatesTest, APerfectHitOpensItsWindowWhenTheFloatPeaksAndClosesItAfterItsFrames) {
    TestBrain* brain = makeIdle();
    // The arguments are the pending flag, the counter and the length of the window. A counter of
    // -1 means that no window is open.
    brain->setPerfect(true, -1, 3);
    brain->startFloatFloatState();
    EXPECT_EQ(brain->perfectCounter(), 0);
    EXPECT_TRUE(brain->getCharacter()->getIsPerfectEffect());
    // The counter opens at 0 and goes up by one per step. With a length of 3 it still stands open
    // at 3, and the fourth step closes it and takes the effect off the sprite.
    for (int i = 1; i <= 3; ++i) {
        brain->tick(kFrame);
        EXPECT_EQ(brain->perfectCounter(), i);
    }
    brain->tick(kFrame);
    EXPECT_EQ(brain->perfectCounter(), -1);
    EXPECT_FALSE(brain->getCharacter()->getIsPerfectEffect());

    // The first window used up the pending flag, so another launch does not open a new one.
    brain->startKnockbackRiseState();
    EXPECT_EQ(brain->perfectCounter(), -1) << "nothing pending, no window";
}

TEST_F(BrainStatesTest, TheWalkHomeGoesAtItsSpeedToward) {
    struct Case {
        const char* name;
        bool mirror;
        float x;
        float speed;
        // Added to 1 and multiplied with the speed while the normal side is in rage: 10 * (1 +
        // 0.5) = 15. With -3 the result would be 10 * (1 - 3) = -20, away from home, and the slow
        // walk of 3 takes over.
        float rageRate;
        bool rage;
        float expected;
    };
    // Home is x = 100. Only the direction comes from the side the fighter stands on; the size
    // comes from the speed, or is 3 close to home and for a speed that cannot lead there.
    const Case cases[] = {
        {"close to home", false, 110.0f, 12.0f, 0.0f, false, -3.0f},
        {"far from home", false, 160.0f, 12.0f, 0.0f, false, -12.0f},
        {"home ahead", false, 40.0f, 12.0f, 0.0f, false, 12.0f},
        {"the side in rage", false, 160.0f, 10.0f, 0.5f, true, -15.0f},
        {"the mirror side ignores rage", true, 40.0f, 10.0f, 0.5f, true, 10.0f},
        // A speed that would stand still or walk away goes home slowly.
        {"no speed", false, 160.0f, 0.0f, 0.0f, false, -3.0f},
        {"a negative speed", false, 160.0f, -12.0f, 0.0f, false, -3.0f},
        {"a negative speed, home ahead", false, 40.0f, -12.0f, 0.0f, false, 3.0f},
        {"a rage rate turning the speed around", false, 160.0f, 10.0f, -3.0f, true, -3.0f},
        {"a speed that is not a number", true, 40.0f, std::nanf(""), 0.0f, false, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetWorld();
        TestBrain* brain = makeIdle(c.mirror);
        // Moves only the sprite. Home was fixed when the fighter was made, so this creates the
        // distance to walk.
        brain->getCharacter()->setPositionX(c.x);
        brain->setRetreatSpeed(c.speed, c.rageRate);
        world->normalRage = c.rage;
        brain->startRetreatState();
        brain->tick(kFrame);
        // Guards back(), which is undefined on an empty vector.
        ASSERT_FALSE(characterOf(brain)->moveX.empty());
        EXPECT_FLOAT_EQ(characterOf(brain)->moveX.back(), c.expected);
    }
}

TEST_F(BrainStatesTest, HomeIsWithinThreePointsAndTheWalkFacesBySide) {
    struct Case {
        bool mirror;
        float x;
        const char* animation;
    };
    // The normal side faces right and the mirror side left. With home at 100, a normal fighter at
    // 60 has it ahead and walks forward, while a mirrored one at 60 has it behind.
    const Case cases[] = {{false, 60.0f, "anim walk forward"},
                          {false, 140.0f, "anim walk backward"},
                          {true, 60.0f, "anim walk backward"},
                          {true, 140.0f, "anim walk forward"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mirror " << c.mirror << " at " << c.x);
        // The count of exactly 1 is for this case, so the lines of the earlier ones have to go.
        log.entries.clear();
        TestBrain* brain = makeIdle(c.mirror);
        brain->getCharacter()->setPositionX(c.x);
        brain->startRetreatState();
        EXPECT_EQ(log.count(c.animation), 1);
    }
    TestBrain* brain = makeIdle();
    // The limit is exclusive: 102 is 2 points away and counts as home, 97 is exactly 3 away and
    // does not.
    brain->getCharacter()->setPositionX(102.0f);
    EXPECT_TRUE(brain->isAtHome());
    brain->getCharacter()->setPositionX(97.0f);
    EXPECT_FALSE(brain->isAtHome());
    log.entries.clear();
    brain->getCharacter()->setPositionX(102.0f);
    brain->startRetreatState();
    EXPECT_EQ(log.count("anim walk forward") + log.count("anim walk backward"), 0) << "at home, no walk";
    brain->tick(kFrame);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_IDLE);
}

TEST_F(BrainStatesTest, IdleStartsTheRageAttackWithFullRageOnlyOutsideARageSequence) {
    TestBrain* brain = makeIdle();
    BehaviourTrigger* trigger = brain->getMainBehaviourTrigger();
    trigger->setIsRageTriggerOn(true);
    // One point short of the 500 that count as full rage.
    brain->setRagePoint(499);
    brain->tick(kFrame);
    EXPECT_EQ(brain->rageAttacks, 0);

    brain->setRagePoint(500);
    // Rage is full now, but a rage sequence is already playing, so the attack has to wait. The
    // points are not lost meanwhile.
    hud->setRagePlaying(true);
    brain->tick(kFrame);
    EXPECT_EQ(brain->rageAttacks, 0);

    hud->setRagePlaying(false);
    // The normal trigger is switched on as well and 10 points cover its cost of 5. Both attacks
    // are possible in this step, so the counts show which one goes first.
    trigger->setIsTiggerOn(true);
    world->setActionPoint(10.0f, false);
    EXPECT_FALSE(brain->tick(kFrame));
    EXPECT_EQ(brain->rageAttacks, 1) << "rage goes before the normal attack";
    EXPECT_EQ(brain->attacks, 0);
}

TEST_F(BrainStatesTest, IdleAttacksWhenItsTriggerIsOnAndThePointsAreThere) {
    TestBrain* brain = makeCommanded();
    brain->setAnimalID(4);
    // Holds because makeCommanded passes a button trigger to the fighter.
    BehaviourTriggerButton* trigger = static_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger());
    AnimalActionButton* button = trigger->getIconItem()->getActionButton();
    trigger->setIsTiggerOn(true);
    // One point below the cost of 5. The trigger stays on and is still waiting when the points
    // arrive later.
    world->setActionPoint(4.0f, false);
    brain->tick(kFrame);
    EXPECT_EQ(brain->attacks, 0) << "not enough points";

    hud->setRagePlaying(true);
    world->setActionPoint(10.0f, false);
    brain->tick(kFrame);
    EXPECT_EQ(brain->attacks, 0) << "waits for the rage sequence";

    hud->setRagePlaying(false);
    // The condition that held the attack back is gone, and the command given at the start is
    // carried out without being given again.
    EXPECT_FALSE(brain->tick(kFrame));
    EXPECT_EQ(brain->attacks, 1);
    EXPECT_EQ(brain->getattackCount(), 1);
    EXPECT_EQ(static_cast<CountingActionButton*>(button)->getAssistencePressAnimCount(), 1);
    // 10 - 5 = 5: the cost is paid once, and the trigger is switched off so that the next step
    // does not attack again.
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 5.0f) << "the attack used the trigger";
    EXPECT_FALSE(trigger->getIsTiggerOn());
}

TEST_F(BrainStatesTest, ANormalSideAttackFeedsTheHintTimelineAndAMirrorSideAttackDoesNot) {
    VariantList weights;
    // Five rows, so that the animal ids 3 and 4 used below both have one. The table is written
    // before the assistant is set up.
    for (int id = 0; id < 5; ++id) weights.push_back(VariantMap{{"MaxTimeLineFrame", 100}});
    writeTable(ButtonAssistence::kWeightTable, Variant(weights));
    ButtonAssistence* assistant = ButtonAssistence::create();
    assistant->setupWithLayer(world);
    world->addAssistant(assistant);

    TestBrain* enemy = makeIdle(true, 400.0f);
    enemy->setAnimalID(3);
    enemy->getMainBehaviourTrigger()->setIsTiggerOn(true);
    // The second argument picks the side whose points are set: true is the mirror side.
    world->setActionPoint(10.0f, true);
    EXPECT_FALSE(enemy->tick(kFrame));
    EXPECT_EQ(enemy->attacks, 1);
    EXPECT_TRUE(assistant->getTimeLine().empty());

    TestBrain* brain = makeCommanded();
    brain->setAnimalID(4);
    brain->getMainBehaviourTrigger()->setIsTiggerOn(true);
    world->setActionPoint(10.0f, false);
    EXPECT_FALSE(brain->tick(kFrame));
    EXPECT_EQ(brain->attacks, 1);
    // The timeline is keyed by the animal id as text. The first attack recorded on it stands at
    // frame 0.
    EXPECT_EQ(assistant->getTimeLine(), (VariantMap{{"4", 0}}));
}

TEST_F(BrainStatesTest, AStunnedFighterSpendsItsPointsCountsATurnEndOnEachStunAndStaysIdle) {
    TestBrain* brain = makeIdle();
    VariantMap stunRow{{"BuffRunType", 1}, {"MaxTurnCount", 5}};
    auto* first = TurnBuffStun::create();
    first->setupWithProp(stunRow);
    // Different ids make these two separate stuns. Each must lose a turn in the same step, so the
    // search may not end at the first one found.
    first->setBuffID(1);
    auto* second = TurnBuffStun::create();
    second->setupWithProp(stunRow);
    second->setBuffID(2);
    brain->addBuff(first);
    brain->addBuff(second);
    // A buff that is no stun stands in the same list and must not disturb the counting.
    brain->addBuff(AttributeBuff::create());
    BehaviourTrigger* trigger = brain->getMainBehaviourTrigger();
    trigger->setIsTiggerOn(true);
    world->setActionPoint(12.0f, false);

    // True, because the turn is spent without leaving Idle.
    EXPECT_TRUE(brain->tick(kFrame));

    EXPECT_EQ(brain->attacks, 0);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_IDLE);
    // 5 - 1 = 4 turns on both, and 12 - 5 = 7 points: a stunned turn costs as much as an attack
    // and uses up the trigger, or the same command would be spent again at the next step.
    EXPECT_EQ(first->getRemainingTurnCount(), 4);
    EXPECT_EQ(second->getRemainingTurnCount(), 4);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 7.0f);
    EXPECT_FALSE(trigger->getIsTiggerOn());
}

TEST_F(BrainStatesTest, AnIdleFighterAwayFromHomeWalksBackAfterItsWait) {
    TestBrain* brain = makeIdle(false, 100.0f);
    brain->setMaxHomeWaitFrame(2);
    // Set by hand to show that leaving for the walk home clears it.
    brain->setRageAttackFlag(true);
    brain->getCharacter()->setPositionX(150.0f);
    // With a limit of 2, three steps still pass in Idle; the fourth starts the walk.
    tickFrames(brain, 3);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_IDLE);
    brain->tick(kFrame);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    EXPECT_FALSE(brain->rageAttackFlag());

    // Its home is 300, where it stands, so the same limit runs out without any effect.
    TestBrain* home = makeIdle(false, 300.0f);
    home->setMaxHomeWaitFrame(2);
    tickFrames(home, 10);
    EXPECT_EQ(home->getCurrentBrainState(), BRAIN_STATE_IDLE) << "at home it just waits";
}

TEST_F(BrainStatesTest, TheRageEffectAndFlashFollowTheSidesRage) {
    TestBrain* brain = makeIdle();
    VariantMap rage{{"VfxName", "Rage"}};
    brain->setupRageVfx(rage);
    world->normalRage = true;
    brain->tick(kFrame);
    EXPECT_TRUE(brain->rageEffect()->isVisible());
    EXPECT_EQ(log.count("rage flash"), 1);
    // Visibility is decided anew at each step, so the end of the rage hides the effect with the
    // next tick.
    world->normalRage = false;
    brain->tick(kFrame);
    EXPECT_FALSE(brain->rageEffect()->isVisible());
}

TEST_F(BrainStatesTest, TheDeathSequencePlaysItsSoundsRecomputesTheGaugeAndMarksTheTriggers) {
    TestBrain* brain = makeCommanded(false);
    auto* aux = BehaviourTriggerButton::create();
    CountingIcon* auxIcon = CountingIcon::make();
    world->addChild(auxIcon);
    aux->setIconItem(auxIcon);
    brain->setAuxiBehaviorTrigger(aux);
    brain->setSounds("Bear_dead.mp3", "Bear_land.mp3");
    brain->setDeathVelocity(-4.0f, 6.0f);
    // A pending freeze is left on purpose. Death must drop it, or it would wait inside a dead
    // fighter.
    brain->setFreeze(3);
    // Read before the death, since the check is for one more level and not for a fixed number.
    const int levels = hud->getActionBarLevelCount();

    brain->startDeathStateRise();

    EXPECT_FALSE(brain->getIsAlive());
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_DEAD_RISE);
    // The order is part of the check: the gauge is recomputed with its sound first, then the
    // fighter's own cry follows.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"SE_hud_apbar_reduce.mp3", "Bear_dead.mp3"}));
    EXPECT_EQ(hud->getActionBarLevelCount(), levels + 1);
    EXPECT_EQ(world->setupActionPointCalls[0], 1);
    EXPECT_FLOAT_EQ(characterOf(brain)->velocity.x, -4.0f);
    EXPECT_FLOAT_EQ(characterOf(brain)->velocity.y, 6.0f);
    EXPECT_EQ(log.count("stop combat"), 1);
    EXPECT_EQ(log.count("normal gravity"), 1);
    // Nothing armed before the death may survive it.
    EXPECT_FALSE(brain->hasPendingReaction());
    auto* main = static_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger());
    // Both triggers mark their icon, and each does it once. The cast holds because makeCommanded
    // creates a counting icon.
    EXPECT_EQ(static_cast<CountingIcon*>(main->getIconItem())->getDeadEffectCount(), 1);
    EXPECT_EQ(auxIcon->getDeadEffectCount(), 1);
}

TEST_F(BrainStatesTest, SoundsFromTheRowPlayOnlyAsPlainFileNames) {
    TestBrain* brain = makeIdle(true);
    // Both names contain a path. Neither the cry nor the landing sound may play, which leaves only
    // the gauge sound of the hud.
    brain->setSounds("../../secret.mp3", "sub/land.mp3");
    brain->startDeathStateRise();
    brain->startDeathStateEnd();
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_hud_apbar_reduce.mp3"});
    EXPECT_TRUE(app.log().contains("../../secret.mp3"));

    brain->setSounds("", "land.mp3");
    brain->startFloatEndState();
    brain->startKnockbackEndState();
    // The list keeps growing over the test, so the gauge sound of the first half is still at its
    // front. The two end states each add the landing sound.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"SE_hud_apbar_reduce.mp3", "land.mp3", "land.mp3"}));
}

TEST_F(BrainStatesTest, TheTutorialHearsOfTheWalkHomeAndOfEnemyDeaths) {
    using T = TutorialTriggerId;
    const std::vector<TutorialTrigger> retreat{T::kPlayerRetreat, T::kB9PlayerRetreat, T::kB10PlayerRetreat};
    const std::vector<TutorialTrigger> death{T::kEnemyDeathRise, T::kB9EnemyDeathRise};
    TutorialRecorder tutorial(true);
    // States the checks that are about to come. It is called anew before each part, so the parts
    // do not mix.
    tutorial.expect(retreat);
    TestBrain* own = makeIdle(false);
    own->getCharacter()->setPositionX(150.0f);
    own->startRetreatState();
    EXPECT_TRUE(tutorial.allCame()) << "(8, 0), (1, 9), (1, 10)";

    tutorial.expect(retreat);
    TestBrain* enemy = makeIdle(true);
    enemy->getCharacter()->setPositionX(150.0f);
    enemy->startRetreatState();
    // No check may reach the tutorial at all, which is stricter than expecting the three to be
    // missing.
    EXPECT_TRUE(tutorial.checks().empty()) << "an enemy walking home is no tutorial event";
    tutorial.expect(death);
    enemy->startDeathStateRise();
    EXPECT_TRUE(tutorial.allCame()) << "(2, 0), (2, 9)";

    tutorial.expect(death);
    own->startDeathStateRise();
    EXPECT_TRUE(tutorial.checks().empty()) << "one of ours dying is no tutorial event";
    // With the tutorial off, even the enemy death that counted above has to stay silent.
    tutorial.setRunning(false);
    TestBrain* later = makeIdle(true);
    later->startDeathStateRise();
    EXPECT_TRUE(tutorial.checks().empty());
}

TEST_F(BrainStatesTest, TheThreeDeathStatesEndInTheFightersRemovalWithItsTriggers) {
    TestBrain* brain = makeIdle(true, 100.0f);
    auto* aux = BehaviourTriggerAI::create();
    brain->setAuxiBehaviorTrigger(aux);
    // Gives the fighter a state effect that has to be gone at the end.
    brain->generateLocalStateVfx(VariantMap{{"VfxClassName", "LocalVfx"}});
    brain->setCurrentLifePoint(0.0f);

    brain->tick(kFrame);
    ASSERT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_DEAD_RISE);
    // Each death state waits for its own event: the rise for the peak, the fall for the landing,
    // the end for its animation of 6 steps.
    characterOf(brain)->velocity.y = 0.0f;
    brain->tick(kFrame);
    ASSERT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_DEAD_FALL);
    brain->setOnGroundFlag();
    brain->tick(kFrame);
    ASSERT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_DEAD_END);
    tickFrames(brain, 5);
    // After five of the six steps the world must not have been asked for the removal. Doing it
    // earlier would cut the animation short.
    EXPECT_TRUE(world->destroyedBrains.empty()) << "the end animation plays first";
    brain->tick(kFrame);

    EXPECT_EQ(world->destroyedBrains, std::vector<Brain*>{brain});
    // The triggers leave together with the fighter, the main one first. One left behind would go
    // on pointing at a fighter that no longer exists.
    EXPECT_EQ(world->destroyedTriggers, (std::vector<BehaviourTrigger*>{brain->getMainBehaviourTrigger(), aux}));
    // The body point is handed to the world as the place where the last mirror fighter died.
    EXPECT_EQ(world->lastDeadMirrorPositions, std::vector<engine::Vec2>{brain->getCharacter()->getBodyPoint()});
    EXPECT_EQ(log.count("stop character"), 1);
    EXPECT_EQ(brain->stateVfxCount(), 0u);
}

TEST_F(BrainStatesTest, AFrozenEnemyCountsForTheDailyQuests) {
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    // The normal side comes first: the counter only adds up, so its 0 has to be read before the
    // enemy raises it to 1.
    makeIdle(false)->startFreezeState();
    EXPECT_EQ(quests->getBattleData(21), 0);
    makeIdle(true)->startFreezeState();
    EXPECT_EQ(quests->getBattleData(21), 1);
}

TEST_F(BrainStatesTest, SpawnEndsEarlyOnTheSpritesCall) {
    TestBrain* brain = makeIdle();
    // An animation of 50 frames, set before the state starts, cannot run out in one step. The
    // change below can only come from spawnEnd.
    characterOf(brain)->frames = 50;
    brain->startSpawnState();
    brain->spawnEnd();
    brain->tick(kFrame);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_IDLE);
    // The same call outside Spawn must do nothing. Otherwise a late call from the sprite would
    // disturb the state that runs by then.
    brain->spawnEnd();
    EXPECT_EQ(brain->stateFrameCounter(), 0) << "only a spawning fighter";
}

}  // namespace

namespace {

TEST_F(BrainStatesTest, AKillAddsToTheDailyQuestCountersOfItsModeAndWorld) {
    struct Case {
        const char* name;
        bool adventure;
        bool duel;
        int world;
        bool boss;
        bool inAir;
        bool poison;
        bool rage;
        std::vector<int> counters;
    };
    // World and kind of kill select the counter. In world 2 the kill itself is 2, in the air 6, by
    // poison 10, a boss 14 and in rage 17; world 1 has boss and rage one lower, at 13 and 16.
    // Counter 30 goes up for a boss in any adventure row, even in world 5, which has no counters
    // of its own. A duel counts only 3, 7 and 11, whatever the boss and rage flags say.
    const Case cases[] = {
        {"a world-1 boss in rage", true, false, 1, true, false, false, true, {1, 13, 16, 30}},
        {"world 3, every kind", true, false, 3, true, true, true, true, {25, 26, 27, 28, 29, 30}},
        {"world 0 in the air by poison", true, false, 0, false, true, true, false, {0, 4, 8}},
        {"world 2, every kind", true, false, 2, true, true, true, true, {2, 6, 10, 14, 17, 30}},
        {"a boss past the table", true, false, 5, true, false, false, false, {30}},
        {"a duel", false, true, 0, true, true, true, true, {3, 7, 11}},
        {"no mode", false, false, 0, true, true, true, true, {}},
    };
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quest manager is a singleton and keeps its counts over the cases, so they are
        // cleared before each one.
        quests->resetQuestBattleData();
        adventure()->setIsRunningAdventure(c.adventure);
        adventure()->setupAdvWorldID(c.world);
        // Both mode flags are written in each case, false included, or the mode of the case before
        // would still be on.
        DualManager::getInstance()->setRunningDual(c.duel);
        world->normalRage = c.rage;
        TestBrain* enemy = makeIdle(true);
        enemy->setBoss(c.boss);
        // Has to be set before the death starts: the kill counts as one in the air by the state
        // the fighter dies in, and the death rise replaces that state.
        if (c.inAir) enemy->setState(BRAIN_STATE_FLOAT_FLOAT);
        enemy->setLastDamageType(c.poison ? 5 : 0);
        enemy->startDeathStateRise();

        std::vector<int> counted;
        for (int i = 0; i < DailyQuestManager::kBattleCounterCount; ++i) {
            // Collects the counters that moved, in ascending order, which is why the lists in the
            // table are sorted. The check for exactly 1 catches a kill counted twice.
            if (quests->getBattleData(i) == 0) continue;
            EXPECT_EQ(quests->getBattleData(i), 1) << "counter " << i;
            counted.push_back(i);
        }
        EXPECT_EQ(counted, c.counters);

        // The same mode, world and rage once more, now with a fighter of the player dying. No
        // counter may move, whichever case is set.
        quests->resetQuestBattleData();
        makeIdle(false)->startDeathStateRise();
        for (int i = 0; i < DailyQuestManager::kBattleCounterCount; ++i)
            EXPECT_EQ(quests->getBattleData(i), 0) << "the player's fighters count nothing, counter " << i;
    }
}

}  // namespace
