/*
 * Drives the triggers that decide when a fighter may act, one tick at a time, without running the
 * whole battle. A test sets the turn, the action points, the fighter's state and the held buttons,
 * then calls tick and reads the trigger's flags and the enabled state of the icon's buttons. Plain
 * triggers from makeFighter stand for computer control, while makeCommanded wires a
 * BehaviourTriggerButton to a HUD icon. The turn, the gauge and the last pressed button belong to
 * the shared world, so they affect every fighter of a test.
 */
#include "Battle/Scene/AnimalActionButton.h"
#include "FighterFixture.h"
#include "engine/ui/MenuItem.h"

namespace {

class BehaviourTriggerTest : public FighterFixture {
protected:
    // A normal-side fighter commanded through its HUD icon, with 10 points
    // in the gauge against a cost of 5.
    TestBrain* makeCommanded(float x = 100.0f) {
        auto* trigger = BehaviourTriggerButton::create();
        RageIconItem* icon = CountingIcon::make();
        world->addChild(icon);
        // The icon is attached before the fighter is built around the trigger, so the trigger has
        // its buttons from the start.
        trigger->setIconItem(icon);
        TestBrain* brain = makeFighter(false, x, trigger);
        setAttributes(brain, 1000.0f, 5.0f);
        // Idle is one of the two states in which the action button may be enabled, so a test
        // changes only what it wants to break.
        brain->setState(BRAIN_STATE_IDLE);
        world->setActionPoint(10.0f, false);
        return brain;
    }
    // The cast is unchecked: it holds for fighters from makeCommanded, whose main trigger is a
    // BehaviourTriggerButton.
    static BehaviourTriggerButton* buttonTrigger(Brain* brain) {
        return static_cast<BehaviourTriggerButton*>(brain->getMainBehaviourTrigger());
    }
    static AnimalActionButton* actionButton(Brain* brain) {
        return buttonTrigger(brain)->getIconItem()->getActionButton();
    }
    static engine::MenuItem* rageButton(Brain* brain) { return buttonTrigger(brain)->getIconItem()->getRageButton(); }
};

TEST_F(BehaviourTriggerTest, ACoolDownOfThreeIsReadyOnTheThirdTickAfterUseAndAtOnceAfterItIsSet) {
    TestBrain* brain = makeFighter(false);
    setAttributes(brain, 1000.0f, 4.0f);
    world->setActionPoint(10.0f, false);
    BehaviourTrigger* trigger = brain->getMainBehaviourTrigger();

    trigger->setMaxSkillCoolDown(3);
    EXPECT_TRUE(trigger->isSkillCoolDownReady());

    trigger->setIsTiggerOn(true);
    // Using the trigger does three things at once: it clears the flag, restarts the cool-down
    // count and takes the cost from the side's gauge, here 10 - 4 = 6.
    trigger->setTriggerUsed();
    EXPECT_FALSE(trigger->getIsTiggerOn());
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 6.0f) << "using the trigger pays the owner's cost";
    // The check comes before each tick, so the trigger must still be cooling down at counts 0, 1
    // and 2 and be ready only once the third tick has made it 3.
    for (int tick = 1; tick <= 3; ++tick) {
        EXPECT_FALSE(trigger->isSkillCoolDownReady()) << "before tick " << tick;
        world->setTurn(TURN_STATE_NORMAL);
        trigger->tick(1.0f / 60.0f);
    }
    EXPECT_TRUE(trigger->isSkillCoolDownReady());
    for (int tick = 0; tick < 5; ++tick) trigger->tick(1.0f / 60.0f);
    EXPECT_EQ(trigger->getSkillCoolDownCounter(), 3) << "the counter stops at the maximum";
}

TEST_F(BehaviourTriggerTest, AnAITriggerKeepsItsFlagsOnlyDuringItsSidesTurn) {
    struct Case {
        bool mirror;
        TurnState turn;
        bool kept;
    };
    // A mirror fighter keeps its flags in the mirror turn alone and a normal one in the normal
    // turn alone; the buff and wait turns clear them.
    const Case cases[] = {
        {true, TURN_STATE_MIRROR, true},  {true, TURN_STATE_BUFF, false},    {true, TURN_STATE_NORMAL, false},
        {false, TURN_STATE_NORMAL, true}, {false, TURN_STATE_MIRROR, false}, {false, TURN_STATE_WAIT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mirror " << c.mirror << " turn " << c.turn);
        TestBrain* brain = makeFighter(c.mirror);
        BehaviourTrigger* trigger = brain->getMainBehaviourTrigger();
        // Both flags are set by hand, so the single tick can only keep or drop them.
        trigger->setIsTiggerOn(true);
        trigger->setIsRageTriggerOn(true);
        world->setTurn(c.turn);
        trigger->tick(1.0f / 60.0f);
        EXPECT_EQ(trigger->getIsTiggerOn(), c.kept);
        EXPECT_EQ(trigger->getIsRageTriggerOn(), c.kept);
    }
}

TEST_F(BehaviourTriggerTest, APressOutsideTheTurnIsOnlyRemembered) {
    TestBrain* brain = makeCommanded();
    BehaviourTriggerButton* trigger = buttonTrigger(brain);
    world->setTurn(TURN_STATE_WAIT);
    // selected() leaves the button held down until unselected() is called, and tick reads that
    // held state.
    actionButton(brain)->selected();

    trigger->tick(1.0f / 60.0f);

    // The press is stored for the fighter's own side even though the turn forbids acting; the
    // mirror side's entry stays null.
    EXPECT_EQ(world->getLastNormalSelectedBtn(), actionButton(brain));
    EXPECT_EQ(world->getLastMirrorSelectedBtn(), nullptr);
    EXPECT_FALSE(trigger->getIsTiggerOn());
    EXPECT_TRUE(actionButton(brain)->isEnabled()) << "a held button keeps its enabled state";
}

TEST_F(BehaviourTriggerTest, AHeldButtonSetsTheTriggerInTheTurnOnlyWithTheCoolDownReady) {
    TestBrain* brain = makeCommanded();
    BehaviourTriggerButton* trigger = buttonTrigger(brain);
    trigger->setMaxSkillCoolDown(2);
    world->setTurn(TURN_STATE_NORMAL);
    actionButton(brain)->selected();

    trigger->tick(1.0f / 60.0f);
    EXPECT_TRUE(trigger->getIsTiggerOn());

    // The button stays held through the use. The count restarts at 0, the first tick makes it 1 of
    // 2 and the second makes it 2, so the flag returns within that second tick. The use also took
    // 5 of the 10 points, which leaves just enough for the cost of 5.
    trigger->setTriggerUsed();
    trigger->tick(1.0f / 60.0f);
    EXPECT_FALSE(trigger->getIsTiggerOn()) << "one frame after use the cool-down is not ready";
    trigger->tick(1.0f / 60.0f);
    EXPECT_TRUE(trigger->getIsTiggerOn());

    actionButton(brain)->unselected();
    trigger->tick(1.0f / 60.0f);
    EXPECT_FALSE(trigger->getIsTiggerOn()) << "released";
}

TEST_F(BehaviourTriggerTest, TheActionButtonIsEnabledOnlyWhenTheFighterCouldActNow) {
    struct Case {
        const char* name;
        float ap;
        BrainState state;
        TurnState turn;
        bool coolDownReady;
        bool enabled;
    };
    // The first two rows meet every condition, once for each idle state. Each later row breaks
    // exactly one, so a failure points at the condition named in it.
    const Case cases[] = {
        {"all hold", 10.0f, BRAIN_STATE_IDLE, TURN_STATE_NORMAL, true, true},
        {"special idle", 10.0f, BRAIN_STATE_SP_IDLE, TURN_STATE_NORMAL, true, true},
        {"too few points", 4.0f, BRAIN_STATE_IDLE, TURN_STATE_NORMAL, true, false},
        {"busy", 10.0f, BRAIN_STATE_RETREAT, TURN_STATE_NORMAL, true, false},
        {"not its turn", 10.0f, BRAIN_STATE_IDLE, TURN_STATE_MIRROR, true, false},
        {"cooling down", 10.0f, BRAIN_STATE_IDLE, TURN_STATE_NORMAL, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBrain* brain = makeCommanded();
        BehaviourTriggerButton* trigger = buttonTrigger(brain);
        trigger->setMaxSkillCoolDown(5);
        if (!c.coolDownReady) trigger->setTriggerUsed();
        // Must follow setTriggerUsed, which pays 5 points; setting the gauge afterwards gives the
        // cooling-down row its full 10, so the cool-down alone decides there.
        world->setActionPoint(c.ap, false);
        brain->setState(c.state);
        world->setTurn(c.turn);
        trigger->tick(1.0f / 60.0f);
        EXPECT_EQ(actionButton(brain)->isEnabled(), c.enabled);
    }
}

TEST_F(BehaviourTriggerTest, TheButtonPressedLastIsHeldBackWhileAnotherFighterOfTheSideCouldAct) {
    struct Case {
        const char* name;
        bool rage;
        bool otherAlive;
        float otherCost;
        bool enabled;
    };
    // The button is held back only in the first row. Rage on the side, a dead partner, or a
    // partner whose cost of 20 exceeds the 10 points each lift the hold, so a side with one usable
    // fighter is never stuck.
    const Case cases[] = {
        {"another can pay", false, true, 5.0f, false},
        {"in rage", true, true, 5.0f, true},
        {"the other is dead", false, false, 5.0f, true},
        {"the other cannot pay", false, true, 20.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBrain* last = makeCommanded(100.0f);
        TestBrain* other = makeCommanded(160.0f);
        setAttributes(other, 1000.0f, c.otherCost);
        other->setIsAlive(c.otherAlive);
        world->normalRage = c.rage;
        world->setTurn(TURN_STATE_NORMAL);
        // Written straight into the world instead of through a press, so neither button is held
        // and only the memory of the last press counts.
        world->setLastNormalSelectedBtn(actionButton(last));

        buttonTrigger(last)->tick(1.0f / 60.0f);

        EXPECT_EQ(actionButton(last)->isEnabled(), c.enabled);
        buttonTrigger(other)->tick(1.0f / 60.0f);
        // A partner that is alive and can pay was not pressed last, so its own button must be
        // enabled whatever the first fighter's shows.
        if (c.otherAlive && c.otherCost <= 10.0f) {
            EXPECT_TRUE(actionButton(other)->isEnabled());
        }
        // Clears the stage for the next row; a living fighter left from an earlier one could count
        // as the partner that can still act.
        resetWorld();
    }
}

TEST_F(BehaviourTriggerTest, TheRageButtonNeedsFullRageAndALivingFighterAndArmsTheRageFlagWhenHeldInTheTurn) {
    TestBrain* brain = makeCommanded();
    BehaviourTriggerButton* trigger = buttonTrigger(brain);
    world->setTurn(TURN_STATE_NORMAL);

    // One point short of the full 500, to pin the limit exactly.
    brain->setRagePoint(499);
    trigger->tick(1.0f / 60.0f);
    EXPECT_FALSE(rageButton(brain)->isEnabled());

    brain->setRagePoint(500);
    trigger->tick(1.0f / 60.0f);
    EXPECT_TRUE(rageButton(brain)->isEnabled());
    EXPECT_FALSE(trigger->getIsRageTriggerOn());

    rageButton(brain)->selected();
    trigger->tick(1.0f / 60.0f);
    EXPECT_TRUE(trigger->getIsRageTriggerOn());
    // The button is still held here, so the flag drops because of the turn and not because of a
    // release.
    world->setTurn(TURN_STATE_BUFF);
    trigger->tick(1.0f / 60.0f);
    EXPECT_FALSE(trigger->getIsRageTriggerOn()) << "outside the turn";
    rageButton(brain)->unselected();

    // Rage stays at 500 and the turn is set back to normal, which leaves death as the only reason
    // for the disabled button.
    brain->setIsAlive(false);
    world->setTurn(TURN_STATE_NORMAL);
    trigger->tick(1.0f / 60.0f);
    EXPECT_FALSE(rageButton(brain)->isEnabled()) << "a dead fighter's rage button stays off at full rage";
    EXPECT_FALSE(trigger->getIsRageTriggerOn());
}

TEST_F(BehaviourTriggerTest, RageShownOnTheIconFollowsTheFighter) {
    TestBrain* brain = makeCommanded();
    BehaviourTriggerButton* trigger = buttonTrigger(brain);
    auto* icon = static_cast<CountingIcon*>(trigger->getIconItem());

    brain->setRagePoint(250);
    trigger->ragePointChanged();
    // The bar shows the share of the full 500: 250 / 500 = 0.5. The fire appears only when the bar
    // is full.
    EXPECT_FLOAT_EQ(icon->getRageBarRate(), 0.5f);
    EXPECT_EQ(icon->getRageUpCount(), 1);
    EXPECT_FALSE(icon->isFireShown());

    brain->setRagePoint(500);
    trigger->ragePointChanged();
    EXPECT_FLOAT_EQ(icon->getRageBarRate(), 1.0f);
    EXPECT_TRUE(icon->isFireShown());

    trigger->playRageReleaseEffect();
    EXPECT_EQ(icon->getRageReleaseCount(), 1);
    trigger->setActionPointCost(7);
    EXPECT_EQ(actionButton(brain)->getActionPoint(), 7);
    trigger->playDeadEffect();
    EXPECT_TRUE(actionButton(brain)->isDeadShown());
}

TEST_F(BehaviourTriggerTest, EnableRageEffectFillsTheBarAtOnceShowsTheFireAndRunsTheTick) {
    TestBrain* brain = makeCommanded();
    BehaviourTriggerButton* trigger = buttonTrigger(brain);
    trigger->setMaxSkillCoolDown(3);
    trigger->setTriggerUsed();
    brain->setRagePoint(500);

    trigger->enableRageEffect();

    EXPECT_FLOAT_EQ(trigger->getIconItem()->getRageBarRate(), 1.0f);
    EXPECT_TRUE(trigger->getIconItem()->isFireShown());
    // The count was restarted at 0 by setTriggerUsed, so a 1 shows that enableRageEffect ran
    // exactly one tick.
    EXPECT_EQ(trigger->getSkillCoolDownCounter(), 1);
    EXPECT_TRUE(rageButton(brain)->isEnabled()) << "the tick switched the rage button on";
}

TEST_F(BehaviourTriggerTest, AButtonTriggerWithoutAnIconOnlyCountsItsCoolDown) {
    auto* trigger = BehaviourTriggerButton::create();
    TestBrain* brain = makeFighter(false, 100.0f, trigger);
    trigger->setMaxSkillCoolDown(2);
    trigger->setTriggerUsed();
    world->setTurn(TURN_STATE_NORMAL);

    trigger->tick(1.0f / 60.0f);
    trigger->ragePointChanged();
    trigger->setActionPointCost(3);
    trigger->playDeadEffect();
    trigger->playRageReleaseEffect();
    trigger->enableRageEffect();

    // One count comes from the tick and one from enableRageEffect, which ticks even without an
    // icon. The other calls must simply do nothing when there is no icon to show them on.
    EXPECT_EQ(trigger->getSkillCoolDownCounter(), 2);
    EXPECT_FALSE(trigger->getIsTiggerOn());
    EXPECT_TRUE(brain->getIsAlive());
}

}  // namespace
