// The moving fighter kinds: warriors, crushers, ninjas and teleporters.

#include <cmath>

#include "Battle/Effects/RunningSkill.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/BrainCrusher.h"
#include "Battle/Units/BrainCrusherAttack.h"
#include "Battle/Units/BrainCrusherBack.h"
#include "Battle/Units/BrainNinja.h"
#include "Battle/Units/BrainTeleport.h"
#include "Battle/Units/BrainTeleportFindBrain.h"
#include "Battle/Units/BrainTeleportFixpoint.h"
#include "Battle/Units/BrainWarrior.h"
#include "Battle/Units/BrainWarriorTiger.h"
#include "KindFixture.h"

namespace {

// A fighter kind whose running skills can be counted.
template <class Kind>
class Counted : public Kind {
public:
    // Names Counted itself, so the object made has the counting methods and not just those of the
    // kind it wraps.
    static Counted* create() { return engine::createAndInit<Counted>(); }
    // Reads a member the kind inherits and keeps from outside callers, which is why a subclass is
    // needed. The explicit this is required because the base depends on the template parameter.
    std::size_t runningSkills() const { return this->_runningSkills.size(); }
    // The cast is unchecked, so the entry must really be a RunningSkill and the index must be
    // below runningSkills().
    RunningSkill* runningSkill(std::size_t i) const { return static_cast<RunningSkill*>(this->_runningSkills.at(i)); }
    int zPosition() const { return this->getCharacter()->getLocalZOrder(); }
};

// Adds the warriors' row keys and a filter over the recorded velocities; the crusher, ninja and
// teleporter fixtures below build on it.
class MovingFighterTest : public KindFixture {
protected:
    // Only the speed has to be given. The rage rate is an addition to the speed and not a factor
    // by itself: 10 with a rate of 0.5 gives 15.
    static VariantMap warriorKeys(float speed, int maxDash = 30, float rageRate = 0.5f) {
        VariantMap keys;
        keys["DashSpeed"] = speed;
        keys["RageDashRate"] = rageRate;
        keys["MaxDashFrame"] = maxDash;
        return keys;
    }
    // The dash velocities given, in order.
    static std::vector<float> dashes(Brain* brain, float speed) {
        // Compares floats exactly, which works because the caller passes the very speed the row
        // was given. Velocities of a retreat or a stop differ from it and drop out, so the size of
        // the result is the number of dash frames.
        std::vector<float> found;
        for (const b2Vec2& v : logOf(brain)->moves)
            if (v.x == speed && v.y == 0.0f) found.push_back(v.x);
        return found;
    }
};

// With no contact, the frame count alone ends the dash. MaxDashFrame is 30, and the closing frame
// still counts as a dash frame, hence 31 frames and 31 velocities.
TEST_F(MovingFighterTest, AWarriorThatMeetsNothingDashesMaxDashFramePlusOneFramesAndRetreats) {
    // At 1 m/s and 32 pixels to the metre, 31 frames cover about 17 pixels, so the warrior stays
    // far from the edges of the world.
    auto* warrior = kind<BrainWarrior, WarriorSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, warriorKeys(1.0f)));
    warrior->startAttackState();
    EXPECT_EQ(uses(warrior), 1);
    EXPECT_EQ(logOf(warrior)->count("dash"), 1);
    EXPECT_EQ(framesIn(warrior, BRAIN_STATE_ATTACK), 31);
    EXPECT_EQ(warrior->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    EXPECT_EQ(dashes(warrior, 1.0f).size(), 31u);
    EXPECT_TRUE(skillAnims(warrior).empty()) << "no strike";
    frames(30);
    EXPECT_EQ(dashes(warrior, 1.0f).size(), 31u) << "no dash outside the attack";
}

// Rage raises the speed on the normal side from 10 to 10 * (1 + 0.5) = 15. On the mirror side it
// stays at 10 with the sign turned, whatever the rage flag says.
TEST_F(MovingFighterTest, AWarriorDashesAtItsSpeedTimesItsRageFactorOnlyOnTheNormalSide) {
    struct Case {
        bool mirror;
        bool rage;
        float speed;
    };
    // Warriors of earlier cases stay in the world, so each new one gets a position of its own.
    int position = 0;
    for (const Case& c :
         {Case{false, true, 15.0f}, Case{false, false, 10.0f}, Case{true, true, -10.0f}, Case{true, false, -10.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.mirror << c.rage);
        // The flag belongs to the world and outlives a case, so it is set anew before each attack.
        world->normalRage = c.rage;
        auto* warrior = kind<BrainWarrior, WarriorSprite>(c.mirror, c.mirror ? 400.0f : 80.0f,
                                                          kindRow({"Hit", "Rage"}, warriorKeys(10.0f)), position++);
        warrior->startAttackState();
        world->frame();
        EXPECT_FLOAT_EQ(logOf(warrior)->lastMove().x, c.speed);
        // Takes this warrior out of its dash before the next case changes the rage flag.
        warrior->startRetreatState();
    }
}

// Contacts are handed to detectTarget directly, so the order of wall, opponent and repeated
// opponent is fixed and does not depend on the physics step.
TEST_F(MovingFighterTest, AWallSendsTheDashingWarriorBackAndAnOpponentStopsItToStrike) {
    auto* warrior =
        kind<Counted<BrainWarrior>, WarriorSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, warriorKeys(1.0f)));
    StandingBrain* opponent = addFighter<StandingBrain>(true, 300.0f, 0);
    warrior->startAttackState();
    ASSERT_NE(wallFixture(), nullptr);
    warrior->detectTarget(wallFixture());
    EXPECT_EQ(warrior->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    // The retreat leaves the phase at dash. A contact must therefore be judged by the state as
    // well as the phase, or the opponent met next would still be struck during the retreat.
    EXPECT_EQ(warrior->getPhase(), BrainWarrior::PHASE_DASH);
    warrior->detectTarget(combatFixture(opponent));
    EXPECT_TRUE(skillAnims(warrior).empty()) << "only while dashing in an attack";

    // Goes through Idle into a second attack, which starts with a fresh dash and can strike again.
    warrior->startIdleState();
    warrior->startAttackState();
    EXPECT_EQ(warrior->zPosition(), 5) << "up to the action layer";
    warrior->detectTarget(combatFixture(opponent));
    EXPECT_EQ(warrior->getPhase(), BrainWarrior::PHASE_STRIKE);
    EXPECT_EQ(skillAnims(warrior), std::vector<std::string>{"Hit"});
    EXPECT_EQ(logOf(warrior)->lastMove().x, 0.0f);
    EXPECT_EQ(warrior->runningSkills(), 1u);
    // The phase has moved on to strike, so a second contact with the same opponent must not start
    // another skill.
    warrior->detectTarget(combatFixture(opponent));
    EXPECT_EQ(skillAnims(warrior).size(), 1u) << "one strike";
    // The skill has 5 animation frames and each lasts two world frames, which gives 10.
    EXPECT_EQ(framesIn(warrior, BRAIN_STATE_ATTACK), 10);
    EXPECT_EQ(warrior->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    EXPECT_EQ(warrior->zPosition(), 0) << "back to its position's layer";
    // The stopped skill leaves the list on the next world frame, so the count is read after one
    // more step.
    world->frame();
    EXPECT_EQ(warrior->runningSkills(), 0u) << "its skills stopped";
}

// Here the physics world reports the contact itself. At 6 m/s the warrior covers 3.2 pixels a
// frame, so the 160 pixels to its opponent take at most 50 frames, well inside both the 200 dash
// frames and the loop's limit of 120.
TEST_F(MovingFighterTest, ADashingWarriorsDetectSensorFindsItsOpponentInTheWorld) {
    auto* warrior = kind<BrainWarrior, WarriorSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, warriorKeys(6.0f, 200)));
    addFighter<StandingBrain>(true, 260.0f, 0);
    warrior->startAttackState();
    int frame = 0;
    // The limit ends the loop if no contact comes, and the phase check after it then fails instead
    // of the test hanging.
    while (warrior->getPhase() == BrainWarrior::PHASE_DASH && frame < 120) {
        world->frame();
        ++frame;
    }
    EXPECT_EQ(warrior->getPhase(), BrainWarrior::PHASE_STRIKE);
    EXPECT_LT(spriteOf(warrior)->getPositionX(), 260.0f);
    EXPECT_GT(spriteOf(warrior)->getPositionX(), 180.0f) << "its sensor reaches 30 ahead";
}

// The contact began (and was reported, while the warrior stood) before the
// dash: the dash still strikes that opponent instead of running through it.
TEST_F(MovingFighterTest, AWarriorWhoseSensorAlreadyTouchesAnOpponentStrikesItAtTheDashStart) {
    auto* warrior = kind<BrainWarrior, WarriorSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, warriorKeys(6.0f, 200)));
    addFighter<StandingBrain>(true, 135.0f, 0);
    // Gives the physics time to report the contact while the warrior is Idle. The assertion after
    // the loop makes sure that this contact did not start an attack.
    for (int i = 0; i < 10; ++i) world->frame();
    ASSERT_EQ(warrior->getCurrentBrainState(), BRAIN_STATE_IDLE);
    warrior->startAttackState();
    world->frame();
    EXPECT_EQ(warrior->getPhase(), BrainWarrior::PHASE_STRIKE);
    // One dash step would be 3.2 pixels, so a tolerance of 1 shows that the strike came before the
    // warrior moved.
    EXPECT_NEAR(spriteOf(warrior)->getPositionX(), 100.0f, 1.0f) << "struck where it stood";
}

TEST_F(MovingFighterTest, AStrikeWithACurrentSkillOutsideTheListIsLoggedAndClosesAtOnce) {
    VariantMap row = kindRow({"Hit", "Rage"}, warriorKeys(1.0f));
    // kindRow sets the current skill to 0, so the bad index must be written over it afterwards.
    // The list has two skills, so 5 is out of range.
    row["CurrentSkillID"] = 5;
    auto* warrior = kind<BrainWarrior, WarriorSprite>(false, 100.0f, row);
    StandingBrain* opponent = addFighter<StandingBrain>(true, 300.0f, 0);
    warrior->startAttackState();
    warrior->detectTarget(combatFixture(opponent));
    EXPECT_TRUE(app.log().contains("skill 5 outside its 2 skills"));
    EXPECT_TRUE(skillAnims(warrior).empty());
    // With no skill to play there is no strike time to wait for, and the attack ends on the next
    // frame and does not hang.
    EXPECT_EQ(framesIn(warrior, BRAIN_STATE_ATTACK), 1);
}

TEST_F(MovingFighterTest, ATigerWarriorHidesItsRunningBuffEffectsWhileItAttacks) {
    auto* tiger = kind<BrainWarriorTiger, WarriorSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, warriorKeys(1.0f)));
    VariantMap desc;
    desc["VfxClassName"] = "LocalVfx";
    LocalVfx* running = tiger->generateLocalBuffVfx(desc);
    LocalVfx* stopped = tiger->generateLocalBuffVfx(desc);
    ASSERT_NE(running, nullptr);
    ASSERT_NE(stopped, nullptr);
    // One effect is playing and one is stopped, and both start visible, so a tiger that hid all
    // its effects would show up at once.
    running->setCurrentVfxState(LOCAL_VFX_STATE_PLAY);
    stopped->setCurrentVfxState(LOCAL_VFX_STATE_STOP);
    running->setVisible(true);
    stopped->setVisible(true);
    tiger->startAttackState();
    EXPECT_FALSE(running->isVisible());
    EXPECT_TRUE(stopped->isVisible());
    // Hidden by hand so that the way back is tested too: a retreat that simply showed every effect
    // would bring this one back.
    stopped->setVisible(false);
    tiger->startRetreatState();
    EXPECT_TRUE(running->isVisible());
    EXPECT_FALSE(stopped->isVisible()) << "a stopped effect is left alone";
    EXPECT_EQ(tiger->getCurrentBrainState(), BRAIN_STATE_RETREAT);
}

// Shared by the crusher that dashes to a fixed end and the one that dashes at a target and then
// strikes.
class CrusherTest : public MovingFighterTest {
protected:
    // Takes the dash end as a world x and turns it into the row's form, which is measured from x
    // 240: an end of 200 is stored as -40. Both sides get the same value, so a test can use
    // either. Skills 1 and 2 are "Dash" and "Strike" in the four-skill rows below.
    static VariantMap crusherKeys(float dashEnd, float speed = 6.0f) {
        VariantMap keys;
        keys["DashSpeed"] = speed;
        keys["DashTargetNormal"] = dashEnd - 240.0f;
        keys["DashTargetMirror"] = dashEnd - 240.0f;
        keys["TargetOffsetForward"] = 40.0f;
        keys["DashSkillID"] = 1;
        keys["AttackSkillID"] = 2;
        return keys;
    }
};

// The dash ends by position and not by time or contact. The normal crusher runs right from 100
// past 200, the mirrored one left from 400 past 300.
TEST_F(CrusherTest, ACrusherDashesWithItsSkillRunningUntilItPassesItsDashEnd) {
    auto* crusher =
        kind<Counted<BrainCrusher>, WarriorSprite>(false, 100.0f, kindRow({"Crush", "Rage"}, crusherKeys(200.0f)));
    crusher->startAttackState();
    EXPECT_EQ(logOf(crusher)->count("dash"), 1);
    EXPECT_TRUE(skillAnims(crusher).empty()) << "no skill animation";
    ASSERT_EQ(crusher->runningSkills(), 1u);
    EXPECT_EQ(crusher->getCrushDamageZoneID(), 0);
    framesIn(crusher, BRAIN_STATE_ATTACK);
    EXPECT_EQ(crusher->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    // The end is checked after a step, so the crusher overshoots it by up to one step of 6 * 32 /
    // 60 = 3.2 pixels. The closing frame adds a second, which with 1 pixel of tolerance gives
    // 207.4 as the bound.
    EXPECT_GT(spriteOf(crusher)->getPositionX(), 200.0f);
    // The closing frame's step still moves it.
    EXPECT_LT(spriteOf(crusher)->getPositionX(), 200.0f + 2.0f * 6.0f * 32.0f / 60.0f + 1.0f);

    // Stands on another position than the first crusher, which is still in the world.
    auto* mirror =
        kind<BrainCrusherBack, WarriorSprite>(true, 400.0f, kindRow({"Crush", "Rage"}, crusherKeys(300.0f)), 1);
    mirror->startAttackState();
    framesIn(mirror, BRAIN_STATE_ATTACK);
    EXPECT_LT(spriteOf(mirror)->getPositionX(), 300.0f);
    EXPECT_GT(spriteOf(mirror)->getPositionX(), 300.0f - 2.0f * 6.0f * 32.0f / 60.0f - 1.0f);
    EXPECT_EQ(mirror->getCrushDamageZoneID(), 0) << "it never turns back";
}

// Follows one attack through dash start, dash and strike. The dash end of 600 is far behind the
// target, so the target decides where the dash stops.
TEST_F(CrusherTest, ACrusherAttackStopsItsDashTargetOffsetForwardShortOfItsTargetAndStrikes) {
    auto* crusher = kind<Counted<BrainCrusherAttack>, CrusherSprite>(
        false, 100.0f, kindRow({"Crush", "Dash", "Strike", "Rage"}, crusherKeys(600.0f)));
    // kind() gave every skill 5 frames; this must come after it and before the strike begins.
    logOf(crusher)->skillFrames["Strike"] = 3;
    addFighter<StandingBrain>(true, 200.0f, 0);
    crusher->startAttackState();
    // The target stands at 200 and TargetOffsetForward is 40, so the dash aims for 160.
    EXPECT_FLOAT_EQ(crusher->getDashTargetX(), 160.0f);
    EXPECT_EQ(uses(crusher), 1);
    EXPECT_EQ(logOf(crusher)->count("dash start"), 1);
    // Two animation frames of the dash start at two world frames each.
    frames(4);
    EXPECT_EQ(crusher->getPhase(), BrainCrusherAttack::PHASE_DASH) << "after the dash start's 4 frames";
    EXPECT_EQ(logOf(crusher)->count("dash"), 1);
    ASSERT_EQ(crusher->runningSkills(), 1u);
    while (crusher->getPhase() == BrainCrusherAttack::PHASE_DASH && world->frameNumber < 200) world->frame();
    // Tells a dash that ended in a strike from a loop that ran into its frame limit.
    ASSERT_EQ(crusher->getPhase(), BrainCrusherAttack::PHASE_STRIKE);
    const float stoppedAt = spriteOf(crusher)->getPositionX();
    EXPECT_GT(stoppedAt, 160.0f);
    EXPECT_LT(stoppedAt, 160.0f + 6.0f * 32.0f / 60.0f + 1.0f) << "60 ahead of where it started";
    EXPECT_EQ(skillAnims(crusher), std::vector<std::string>{"Strike"});
    EXPECT_EQ(logOf(crusher)->lastMove().x, 0.0f);
    // The stopped dash skill is dropped from the list on this frame; before it, both skills may
    // still be counted.
    world->frame();
    EXPECT_EQ(crusher->runningSkills(), 1u) << "the dash skill stopped, the strike running";
    // Three animation frames make six world frames, and one of them was spent just above.
    EXPECT_EQ(framesIn(crusher, BRAIN_STATE_ATTACK), 5) << "six strike frames";
    EXPECT_EQ(crusher->getCurrentBrainState(), BRAIN_STATE_RETREAT);
}

// The target would allow a dash to 300 - 40 = 260, but the dash end of 130 comes first. The first
// attack is tried before there is any opponent and must leave the crusher Idle.
TEST_F(CrusherTest, ACrusherAttackStopsAtItsDashEndWhenItComesFirstAndDoesNothingWithoutATarget) {
    auto* crusher = kind<BrainCrusherAttack, CrusherSprite>(
        false, 100.0f, kindRow({"Crush", "Dash", "Strike", "Rage"}, crusherKeys(130.0f)));
    crusher->startAttackState();
    EXPECT_EQ(crusher->getCurrentBrainState(), BRAIN_STATE_IDLE);
    EXPECT_EQ(uses(crusher), 0) << "the trigger is not used";
    EXPECT_EQ(logOf(crusher)->count("dash start"), 0);

    addFighter<StandingBrain>(true, 300.0f, 0);
    crusher->startAttackState();
    while (crusher->getPhase() != BrainCrusherAttack::PHASE_STRIKE && world->frameNumber < 200) world->frame();
    EXPECT_GT(spriteOf(crusher)->getPositionX(), 130.0f);
    EXPECT_LT(spriteOf(crusher)->getPositionX(), 140.0f);
}

// Adds the keys for choosing a target by height and for landing a set distance in front of it.
class NinjaTest : public MovingFighterTest {
protected:
    static VariantMap ninjaKeys() {
        VariantMap keys;
        keys["TargetMaxHeight"] = 50.0f;
        keys["TargetOffsetForward"] = 40.0f;
        return keys;
    }
};

// The jump speed shows which opponent was chosen, since it follows from the landing point. The low
// one at 340 gives a landing at 300, so 200 pixels or 6.25 metres in a third of a second: 18.75.
TEST_F(NinjaTest, ANinjaSkipsOpponentsAboveItsTargetHeightAndJumpsAtTheSpeedThatLandsInItsJumpTime) {
    auto* ninja = kind<BrainNinja, NinjaSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, ninjaKeys()));
    StandingBrain* high = addFighter<StandingBrain>(true, 500.0f, 0, 160.0f);
    StandingBrain* low = addFighter<StandingBrain>(true, 340.0f, 1);
    ASSERT_TRUE(ninja->computeTarget());
    ninja->startAttackState();
    EXPECT_EQ(ninja->getJumpDuration(), 20);
    EXPECT_NEAR(ninja->getJumpSpeed(), 18.75f, 1e-3) << "200 px in 20 frames";
    // The height limit is 153, so half a pixel below it the opponent still counts.
    spriteOf(low)->setPositionY(152.5f);
    EXPECT_TRUE(ninja->computeTarget());
    EXPECT_NEAR(ninja->getJumpSpeed(), 18.75f, 1e-3) << "below 103 + 50";
    // At the limit and above it the low opponent is passed over. The ninja does not give up then
    // but takes the one at 500, landing at 460: 360 pixels in 20 frames make 33.75.
    for (float y : {153.0f, 153.5f}) {
        spriteOf(low)->setPositionY(y);
        ninja->computeTarget();
        EXPECT_NEAR(ninja->getJumpSpeed(), (460.0f - 100.0f) / 32.0f / (20.0f / 60.0f), 1e-3) << y;
    }
    // Height alone still leaves a target, as shown above; death does not, and computeTarget
    // reports that there is none.
    high->setIsAlive(false);
    low->setIsAlive(false);
    EXPECT_FALSE(ninja->computeTarget());
}

// One attack is followed frame by frame: 20 frames of jump, 10 of strike, 10 of jump back.
TEST_F(NinjaTest, ANinjaJumpsStrikesAndJumpsBackHomeThenRetreatsAndWithoutOpponentsDoesNothing) {
    auto* ninja = kind<BrainNinja, NinjaSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, ninjaKeys()));
    ninja->startAttackState();
    EXPECT_EQ(ninja->getCurrentBrainState(), BRAIN_STATE_IDLE);
    EXPECT_EQ(uses(ninja), 0);

    addFighter<StandingBrain>(true, 300.0f, 0);
    ninja->startAttackState();
    EXPECT_EQ(logOf(ninja)->count("jump"), 1);
    // Ten animation frames make a jump of 20 world frames, so after 19 it is still in the air and
    // the next one starts the strike.
    frames(19);
    EXPECT_EQ(ninja->getPhase(), BrainNinja::PHASE_JUMP);
    world->frame();
    EXPECT_EQ(ninja->getPhase(), BrainNinja::PHASE_STRIKE);
    // 15 m/s is 8 px a frame; the last jump frame's speed is cut by the strike.
    EXPECT_NEAR(spriteOf(ninja)->getPositionX(), 100.0f + 19.0f * 8.0f, 1.0f);
    EXPECT_EQ(skillAnims(ninja), std::vector<std::string>{"Hit"});
    frames(9);
    // Read one frame before the phase changes, because the speed home is worked out from where the
    // ninja stands at that moment.
    const float turnX = spriteOf(ninja)->getPositionX();
    world->frame();
    EXPECT_EQ(ninja->getPhase(), BrainNinja::PHASE_JUMP_BACK);
    EXPECT_EQ(ninja->getJumpDuration(), 10);
    // A turn at 252 gives -152 pixels, or -4.75 metres, in a sixth of a second: -28.5, negative
    // because home lies to the left.
    EXPECT_NEAR(ninja->getJumpSpeed(), (100.0f - turnX) / 32.0f / (10.0f / 60.0f), 1e-3) << "home in 10 frames";
    EXPECT_EQ(logOf(ninja)->count("jump back"), 1);
    EXPECT_EQ(framesIn(ninja, BRAIN_STATE_ATTACK), 10);
    EXPECT_EQ(ninja->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    // Allows a fifth of the way to remain, about 30 pixels for a turn at 252.
    EXPECT_LT(spriteOf(ninja)->getPositionX(), 100.0f + 0.2f * (turnX - 100.0f)) << "nearly home";
}

TEST_F(NinjaTest, AJumpWithoutAnimationFramesLastsOneFrame) {
    auto* ninja = kind<BrainNinja, NinjaSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, ninjaKeys()));
    // Changed after the setup but before the attack, which is when the duration is worked out.
    dynamic_cast<NinjaSprite*>(spriteOf(ninja))->jumpFrames = 0;
    addFighter<StandingBrain>(true, 300.0f, 0);
    ninja->startAttackState();
    // The speed is a distance divided by this duration, so zero frames are raised to one.
    // Otherwise the division would give an infinite speed, which the last check would catch.
    EXPECT_EQ(ninja->getJumpDuration(), 1);
    EXPECT_TRUE(app.log().contains("lasts one frame"));
    EXPECT_TRUE(std::isfinite(ninja->getJumpSpeed()));
}

// Shared by the teleporter that appears at a fixed point and the one that appears beside its
// target.
class TeleportTest : public MovingFighterTest {
protected:
    // Only the strike count varies. The fixed point of 60 and 40 comes out at 300 and 143 in the
    // world, and the target offsets of -30 and 5 are taken from the target's body point, with x
    // turned round on the mirror side.
    static VariantMap teleportKeys(int strikes) {
        VariantMap keys;
        keys["MaxTeleportAttackTime"] = strikes;
        keys["TeleportAppearPosXNormal"] = 60.0f;
        keys["TeleportAppearPosY"] = 40.0f;
        keys["TeleportTargetOffsetX"] = -30.0f;
        keys["TeleportTargetOffsetY"] = 5.0f;
        return keys;
    }
};

// The attack is 6 frames of vanishing, three strikes of 10 and 8 frames of return, 44 in all.
TEST_F(TeleportTest, AFixedPointTeleporterStrikesItsCountFromThePointAndReturnsWhereItLeft) {
    auto* teleporter =
        kind<BrainTeleportFixpoint, TeleportSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, teleportKeys(3)));
    // Saved before the attack moves the sprite, to compare with the last body position set.
    const engine::Vec2 home = spriteOf(teleporter)->getPosition();
    teleporter->startAttackState();
    EXPECT_EQ(uses(teleporter), 1);
    EXPECT_EQ(teleporter->getOrigin(), spriteOf(teleporter)->getBodyPoint());
    EXPECT_EQ(framesIn(teleporter, BRAIN_STATE_ATTACK), 6 + 3 * 10 + 8);
    EXPECT_EQ(teleporter->getAttackCount(), 3);
    EXPECT_EQ(skillAnims(teleporter), (std::vector<std::string>{"Hit", "Hit", "Hit"}));
    const auto& at = logOf(teleporter)->bodyPositions;
    // The body is placed once for each strike, even though the point stays the same, and once more
    // for the return.
    ASSERT_EQ(at.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at[i], engine::Vec2(300.0f, 143.0f));
    EXPECT_EQ(at[3], home);
    // Gravity is switched with each placing: three times for the strikes and once back to normal
    // on the return.
    EXPECT_EQ(logOf(teleporter)->count("teleport gravity"), 3);
    EXPECT_EQ(logOf(teleporter)->count("normal gravity"), 1);
    EXPECT_EQ(teleporter->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    EXPECT_NEAR(spriteOf(teleporter)->getPositionX(), home.x, 1.0f);
    // Long enough for the retreat to finish, so a phase still running after the attack would
    // switch gravity again and fail the last check.
    frames(30);
    EXPECT_EQ(teleporter->getCurrentBrainState(), BRAIN_STATE_IDLE) << "home, and nothing of the attack goes on";
    EXPECT_EQ(logOf(teleporter)->count("normal gravity"), 1);
}

// The teleporter is on the mirror side, so the x offset of -30 puts it at 180, to the right of the
// target at 150.
TEST_F(TeleportTest, AFindBrainTeleporterStrikesNextToItsTargetAndReturnsOnceNoTargetIsLeft) {
    auto* teleporter =
        kind<BrainTeleportFindBrain, TeleportSprite>(true, 400.0f, kindRow({"Hit", "Rage"}, teleportKeys(3)));
    StandingBrain* target = addFighter<StandingBrain>(false, 150.0f, 0);
    teleporter->startAttackState();
    frames(6);
    ASSERT_EQ(teleporter->getPhase(), BrainTeleport::PHASE_STRIKE);
    const engine::Vec2 point = logOf(teleporter)->bodyPositions.at(0);
    EXPECT_NEAR(point.x, 150.0f + 30.0f, 1.0f) << "the offset mirrored";
    EXPECT_NEAR(point.y, spriteOf(target)->getBodyPoint().y + 5.0f, 1.0f);
    // The target dies during the first strike. That strike still plays to its end, and the search
    // for the next target then finds none, so the return begins after one strike of three.
    target->setIsAlive(false);
    frames(10);
    EXPECT_EQ(teleporter->getPhase(), BrainTeleport::PHASE_RETURN);
    EXPECT_EQ(teleporter->getAttackCount(), 1);
}

// A count of zero must be tested before the first strike and not after it: 6 frames of vanishing
// are followed directly by 8 of return.
TEST_F(TeleportTest, WithNoStrikesATeleporterVanishesAndReturns) {
    auto* teleporter =
        kind<BrainTeleportFixpoint, TeleportSprite>(false, 100.0f, kindRow({"Hit", "Rage"}, teleportKeys(0)));
    teleporter->startAttackState();
    EXPECT_EQ(framesIn(teleporter, BRAIN_STATE_ATTACK), 6 + 8);
    EXPECT_TRUE(skillAnims(teleporter).empty());
    EXPECT_EQ(logOf(teleporter)->count("teleport back"), 1);
}

}  // namespace
