// The ranged fighter kinds: archers, homing shooters, gunners and mages.

#include "Battle/Effects/BulletHoming.h"
#include "Battle/Units/BrainArcher.h"
#include "Battle/Units/BrainArcherCluster.h"
#include "Battle/Units/BrainHoming.h"
#include "Battle/Units/BrainMage.h"
#include "Battle/Units/BrainMageDouble.h"
#include "Battle/Units/BrainMageTarget.h"
#include "Battle/Units/BrainShooter.h"
#include "Battle/Units/BrainShooterPistol.h"
#include "Battle/Units/BrainShooterRapidFire.h"
#include "KindFixture.h"

namespace {

// Puts fighters with hand-built rows into the fixture's world and checks what their attacks do
// frame by frame. A test names the skills in a list, with the rage skill last, adds the keys of
// its kind and builds the fighter from that row. It then starts an attack, runs frames until the
// attack state is left, and compares the frame count, the skill animations played and the state
// that follows. The aiming tests skip the attack and ask the fighter for its target, arc length or
// skill directly, moving or killing opponents in between. Fighters added to one side of a world
// take different positions, and a later check often builds on the state an earlier one left.
class RangedFighterTest : public KindFixture {
protected:
    // The two skill IDs are indexes into the names given to kindRow, so the first name is the
    // level shot and the second the raised one. The map is returned by value, which lets a test
    // add or overwrite keys before it builds the row.
    static VariantMap gunnerKeys(int shots) {
        VariantMap keys;
        keys["MaxShootCount"] = shots;
        keys["SkillIDForward"] = 0;
        keys["SkillIDAngle"] = 1;
        return keys;
    }
};

// The list of animations keeps growing over both attacks: three shots give three entries, and the
// rage attack adds a fourth. That is why the second half looks at the last entry and the total
// size and not at the whole list.
TEST_F(RangedFighterTest, AGunnerFiresItsShotCountEachForItsAnimationThenGoesIdleAndARageAttackFiresOnce) {
    auto* gunner = kind<BrainShooter>(false, 100.0f, kindRow({"Shot", "Raised", "Rage"}, gunnerKeys(3)));
    gunner->startAttackState();
    EXPECT_EQ(uses(gunner), 1);
    EXPECT_EQ(framesIn(gunner, BRAIN_STATE_ATTACK), 30) << "three shots of 10 frames";
    EXPECT_EQ(gunner->getCurrentBrainState(), BRAIN_STATE_IDLE);
    EXPECT_EQ(skillAnims(gunner), (std::vector<std::string>{"Shot", "Shot", "Shot"}));
    EXPECT_EQ(gunner->getShootCount(), 0);

    gunner->startRageAttackState();
    EXPECT_EQ(uses(gunner), 1) << "rage is not paid with the trigger";
    EXPECT_EQ(framesIn(gunner, BRAIN_STATE_ATTACK), 10);
    EXPECT_EQ(skillAnims(gunner).back(), "Rage");
    EXPECT_EQ(skillAnims(gunner).size(), 4u);
    EXPECT_EQ(gunner->getCurrentSkill(), 0) << "Idle restores the current skill";

    // A shot count of 0 still fires once: both 0 and 1 give one animation of 10 frames. The gunner
    // stands at position 1 because the first one holds position 0 on the same side.
    for (int shots : {0, 1}) {
        auto* single = kind<BrainShooter>(false, 100.0f, kindRow({"Shot", "Raised", "Rage"}, gunnerKeys(shots)), 1);
        single->startAttackState();
        EXPECT_EQ(framesIn(single, BRAIN_STATE_ATTACK), 10) << shots;
    }
}

// The skill is chosen from the opponent's height at the moment computeSkillID is called, so the
// test moves one sprite and asks again without running an attack.
TEST_F(RangedFighterTest, AGunnerRaisesItsShotWhenItsFirstLivingOpponentStandsMoreThan50AboveTheFloor) {
    auto* gunner = kind<BrainShooter>(false, 100.0f, kindRow({"Shot", "Raised", "Rage"}, gunnerKeys(3)));
    // The dead fighter comes first in position order and stands at 400, high enough to call for
    // the raised shot. The cases at 153 and 120 would fail if it were taken as the target instead
    // of the living one behind it.
    StandingBrain* dead = addFighter<StandingBrain>(true, 250.0f, 0, 400.0f);
    dead->setIsAlive(false);
    StandingBrain* opponent = addFighter<StandingBrain>(true, 300.0f, 1, 160.0f);
    struct Case {
        float y;
        int skill;
    };
    // The switch lies between 153.0, which still gives skill 0, and 153.5, which gives skill 1.
    // Changing the floor height or the margin moves this boundary, and these two cases show it
    // first.
    for (const Case& c : {Case{160.0f, 1}, Case{153.5f, 1}, Case{153.0f, 0}, Case{120.0f, 0}}) {
        spriteOf(opponent)->setPositionY(c.y);
        gunner->computeSkillID();
        EXPECT_EQ(gunner->getCurrentSkill(), c.skill) << c.y;
    }
    EXPECT_EQ(gunner->getShootTargetPos(), spriteOf(opponent)->getBodyPoint());
    // With both opponents dead the gunner aims 50 in front of its own body point. Forward is +x on
    // this side and -x for the mirrored gunner below, so the two fallback checks differ in their
    // sign.
    opponent->setIsAlive(false);
    EXPECT_EQ(gunner->getShootTargetPos(), spriteOf(gunner)->getBodyPoint() + engine::Vec2(50.0f, 0.0f));
    auto* mirror = kind<BrainShooter>(true, 380.0f, kindRow({"Shot", "Raised", "Rage"}, gunnerKeys(3)), 2);
    EXPECT_EQ(mirror->getShootTargetPos(), engine::Vec2(spriteOf(gunner)->getBodyPoint()));
    gunner->setIsAlive(false);
    EXPECT_EQ(mirror->getShootTargetPos(), spriteOf(mirror)->getBodyPoint() - engine::Vec2(50.0f, 0.0f));
}

// LastShootID counts back from the end, with 0 as the last shot. With four shots, the entries 0
// and 2 pick the fourth and the second, which gives Shot, Last, Shot, Last. The same pattern must
// hold for the raised variants once a high opponent stands there.
TEST_F(RangedFighterTest, APistolGunnerTakesItsLastShotVariantsAtTheShotsCountedBackFromTheLast) {
    VariantMap keys = gunnerKeys(4);
    keys["LastShootID"] = VariantList{0, 2};
    keys["SkillIDLastShootForward"] = 2;
    keys["SkillIDLastShootAngle"] = 3;
    auto* pistol =
        kind<BrainShooterPistol>(false, 100.0f, kindRow({"Shot", "Raised", "Last", "LastRaised", "Rage"}, keys));
    pistol->startAttackState();
    framesIn(pistol, BRAIN_STATE_ATTACK);
    EXPECT_EQ(skillAnims(pistol), (std::vector<std::string>{"Shot", "Last", "Shot", "Last"}));

    StandingBrain* high = addFighter<StandingBrain>(true, 300.0f, 0, 200.0f);
    // Without gravity the opponent stays at 200 for the whole attack. If it fell, a later shot
    // could switch back to the level skills, since the height decides between them.
    spriteOf(high)->getBody()->SetGravityScale(0.0f);
    pistol->startAttackState();
    framesIn(pistol, BRAIN_STATE_ATTACK);
    const std::vector<std::string> anims = skillAnims(pistol);
    // The first attack left four entries in the list, so the comparison starts at the fifth.
    EXPECT_EQ(std::vector<std::string>(anims.begin() + 4, anims.end()),
              (std::vector<std::string>{"Raised", "LastRaised", "Raised", "LastRaised"}));
}

// The total is 3 base shots, 2 from the skill number 5 halved and rounded down, and 2 muted ones,
// so 7 shots of 10 frames make 70. The muted shots are added to the count and do not replace
// normal ones, which leaves five normal shots after them.
TEST_F(RangedFighterTest, ARapidFireGunnerAddsHalfItsSkillNumberAndItsMutedShotsWhichComeFirst) {
    VariantMap keys = gunnerKeys(3);
    keys["MuteShootCount"] = 2;
    keys["MuteShootSkillID"] = 2;
    keys["MaxShootCountAdd"]["CurveID"] = 1;  // 5
    keys["MaxShootCountAdd"]["SkillSlot"] = 0;
    auto* rapid = kind<BrainShooterRapidFire>(false, 100.0f, kindRow({"Shot", "Raised", "Mute", "Rage"}, keys));
    EXPECT_EQ(rapid->getMaxShootCount(), 7);
    rapid->startAttackState();
    EXPECT_EQ(framesIn(rapid, BRAIN_STATE_ATTACK), 70);
    EXPECT_EQ(skillAnims(rapid), (std::vector<std::string>{"Mute", "Mute", "Shot", "Shot", "Shot", "Shot", "Shot"}));
}

// Both aiming indexes are bad here, one too high and one negative, so whichever way the gunner
// aims it has to fall back to skill 1. That skill is Raised, and the single animation proves the
// fallback, because a gunner that went to the first skill would play Shot. The rage skill counts
// towards the 3 in the message.
TEST_F(RangedFighterTest, ASkillIndexOutsideTheSkillListIsLoggedAtSetUpAndReplacedByTheCurrentSkill) {
    VariantMap keys = gunnerKeys(1);
    keys["SkillIDAngle"] = 7;
    keys["SkillIDForward"] = -1;
    keys["CurrentSkillID"] = 1;
    VariantMap row = kindRow({"Shot", "Raised", "Rage"}, keys);
    row["CurrentSkillID"] = 1;
    auto* gunner = kind<BrainShooter>(false, 100.0f, row);
    EXPECT_TRUE(app.log().contains("SkillIDAngle 7 outside its 3 skills"));
    EXPECT_TRUE(app.log().contains("SkillIDForward -1 outside its 3 skills"));
    gunner->startAttackState();
    framesIn(gunner, BRAIN_STATE_ATTACK);
    EXPECT_EQ(skillAnims(gunner), (std::vector<std::string>{"Raised"}));
}

TEST_F(RangedFighterTest, AnArcherAndAHomingShooterGoIdleAfterTheirAttackWithoutWalkingBack) {
    VariantMap keys;
    keys["DefaultTargetRange"] = 120.0f;
    auto* archer = kind<BrainArcher>(false, 100.0f, kindRow({"Shot", "Rage"}, keys));
    auto* homing = kind<BrainHoming>(false, 140.0f, kindRow({"Shot", "Rage"}), 1);
    // Both are handled through their base class, so one loop checks the same rule for each: ten
    // frames of attack, then Idle directly. A plain fighter passes through Retreat first.
    for (Brain* fighter : {static_cast<Brain*>(archer), static_cast<Brain*>(homing)}) {
        fighter->startAttackState();
        EXPECT_EQ(framesIn(fighter, BRAIN_STATE_ATTACK), 10);
        EXPECT_EQ(fighter->getCurrentBrainState(), BRAIN_STATE_IDLE);
        EXPECT_EQ(logOf(fighter)->count("walk forward") + logOf(fighter)->count("walk backward"), 0);
    }
    // Without an opponent the arc length is the default range of 120. Once one stands at 340, it
    // is the distance from the archer at 100, so 240. The length is worked out anew at each call.
    EXPECT_FLOAT_EQ(archer->getArchLength(), 120.0f);
    addFighter<StandingBrain>(true, 340.0f, 0);
    EXPECT_FLOAT_EQ(archer->getArchLength(), 240.0f);

    VariantMap unknown = kindRow({"Shot", "Rage"});
    // Only the first skill gets the unknown class, and the rage skill stays usable. The attack
    // starts, finds no skill to run and is over before a frame is counted.
    unknown["SkillList"].asMutableList()[0]["SkillClass"] = "NoSuchSkill";
    auto* skillless = kind<BrainArcher>(false, 180.0f, unknown, 2);
    skillless->startAttackState();
    EXPECT_TRUE(app.log().contains("\"NoSuchSkill\""));
    EXPECT_EQ(framesIn(skillless, BRAIN_STATE_ATTACK), 0) << "an attack without its skill ends at once";
}

// The bullet is made and ticked by hand, with no world frame in between, so a change of its
// velocity comes from the tick alone.
TEST_F(RangedFighterTest, AHomingShooterHandsItsTargetToItsHomingBullets) {
    auto* homing = kind<BrainHoming>(false, 100.0f, kindRow({"Shot", "Rage"}));
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f, 0);
    VariantMap entry;
    entry["BulletDesc"] = bulletDesc("BulletHoming");
    entry["BulletDesc"]["HomingForce"] = 1.0f;
    entry["BulletDesc"]["HomingMaxSpeed"] = 20.0f;
    // The bullet starts at a height of 400 and flies level at 5, with no vertical speed. A
    // negative y after one tick therefore shows that it was given the target and steers towards
    // it.
    Bullet* made = homing->generateBullet(spriteOf(homing), 0, homing->getBrainID(), engine::Vec2(100.0f, 400.0f),
                                          b2Vec2(5.0f, 0.0f), engine::Vec2(), entry);
    auto* bullet = dynamic_cast<BulletHoming*>(made);
    ASSERT_NE(bullet, nullptr);
    bullet->tick(0.0f);
    EXPECT_LT(bullet->getBody()->GetLinearVelocity().y, 0.0f) << "toward the target below";
    // The bullet has to notice the death of its target by itself at its next tick and stop homing,
    // since nothing else tells it here.
    target->setIsAlive(false);
    bullet->tick(0.0f);
    EXPECT_FALSE(bullet->isHomingOn());

    // A homing shooter may also carry bullets that cannot home. Handing over the target must then
    // be skipped, and the bullet is still returned.
    entry["BulletDesc"]["BulletClass"] = "Bullet";
    EXPECT_NE(homing->generateBullet(spriteOf(homing), 0, 0, engine::Vec2(), b2Vec2(1, 0), engine::Vec2(), entry),
              nullptr);
}

// The target at 280 is 180 away from the archer at 100, and 150 more gives 330, while the explode
// x stays at the target itself. With the target dead, the default range of 200 takes the place of
// the distance and gives 350.
TEST_F(RangedFighterTest, AClusterArcherAims150PastItsTargetAndWithoutOneLeavesItsExplodeXAlone) {
    VariantMap keys;
    keys["DefaultTargetRange"] = 200.0f;
    auto* archer = kind<BrainArcherCluster>(false, 100.0f, kindRow({"Shot", "Rage"}, keys));
    StandingBrain* target = addFighter<StandingBrain>(true, 280.0f, 0);
    EXPECT_FLOAT_EQ(archer->getArchLength(), 330.0f);
    EXPECT_FLOAT_EQ(archer->getTargetExplodeX(), 280.0f);
    target->setIsAlive(false);
    EXPECT_FLOAT_EQ(archer->getArchLength(), 350.0f);
    EXPECT_FLOAT_EQ(archer->getTargetExplodeX(), 280.0f) << "unchanged";
    // Called directly with no target, computeTargetLength returns the bare 200 without the extra
    // 150. It also sets the explode x to -10000, so this check has to come after the one that
    // expects 280.
    EXPECT_FLOAT_EQ(archer->computeTargetLength(nullptr), 200.0f);
    EXPECT_FLOAT_EQ(archer->getTargetExplodeX(), -10000.0f);
}

// Adds nothing to its base. It gives the mage tests a suite name of their own while they keep the
// helpers above.
class MageTest : public RangedFighterTest {};

// The waiting is tested apart from the casting: the Cast skill of this row makes no bullet, so the
// test fires one on the mage's behalf and sends the end report itself.
TEST_F(MageTest, AMageWaitsInItsAttackAfterItsAnimationUntilItsSpellReportsItsEnd) {
    VariantMap keys;
    keys["BulletAppearPosNormal"] = 60.0f;
    auto* mage = kind<BrainMage, MageSprite>(false, 100.0f, kindRow({"Cast", "Rage"}, keys));
    // There is no opponent, so the x comes from BulletAppearPosNormal: 60 + 240 = 300.
    EXPECT_FLOAT_EQ(mage->getTargetPosX(), 300.0f);
    mage->bulletExplodeEnd();
    EXPECT_EQ(mage->getCurrentBrainState(), BRAIN_STATE_IDLE) << "a report outside the attack is dropped";
    // A spell of its own still in the air (standing, far above the floor).
    VariantMap lasting = bulletDesc();
    lasting["CheckBulletExplode"] = true;
    // The bullet must belong to the mage and must not end during the test. A waiting mage with no
    // spell of its own left would leave the attack, and the 100 further frames would prove
    // nothing.
    fire(lasting, mage, engine::Vec2(300.0f, 600.0f), b2Vec2(0.0f, 0.0f));
    mage->startAttackState();
    frames(10);
    EXPECT_TRUE(mage->isWaiting());
    EXPECT_EQ(logOf(mage)->count("wait"), 1);
    frames(100);
    EXPECT_EQ(mage->getCurrentBrainState(), BRAIN_STATE_ATTACK);
    EXPECT_EQ(logOf(mage)->count("wait"), 1);
    mage->bulletExplodeEnd();
    EXPECT_EQ(mage->getCurrentBrainState(), BRAIN_STATE_RETREAT);
}

// Here the whole chain runs: the cast makes the bullet, the bullet flies its 40 ticks and
// explodes, and its report ends the attack without a call from the test.
TEST_F(MageTest, AMagesSpellBulletEndsItsWaitWhenItsExplosionIsOver) {
    VariantMap keys;
    keys["BulletAppearPosNormal"] = 60.0f;
    VariantMap row = kindRow({"Cast", "Rage"}, keys);
    VariantMap spell = skill("Cast", "MageSkill");
    VariantMap entry;
    entry["BulletAppearFrame"] = 2;
    entry["BulletDesc"] = bulletDesc();
    entry["BulletDesc"]["CheckBulletExplode"] = true;
    entry["BulletDesc"]["MaxMoveFrame"] = 40;
    spell["BulletArray"] = VariantList{entry};
    spell["BulletPosY"] = 200.0f;
    row["SkillList"].asMutableList()[0] = spell;
    auto* mage = kind<BrainMage, MageSprite>(false, 100.0f, row);
    mage->startAttackState();
    int frame = 0;
    // The limit of 200 frames makes a report that never comes fail the checks below instead of
    // hanging the run.
    while (mage->getCurrentBrainState() == BRAIN_STATE_ATTACK && frame < 200) {
        world->frame();
        ++frame;
    }
    // The report came in the bullet's tick; the mage, at home, went on to Idle in its own.
    EXPECT_EQ(mage->getCurrentBrainState(), BRAIN_STATE_IDLE);
    // The waiting flag is still set after the attack is over, so it cannot tell whether a mage is
    // attacking now. The brain state does that.
    EXPECT_TRUE(mage->isWaiting());
    ASSERT_EQ(world->bullets.size(), 1u);
    EXPECT_TRUE(world->bullets.at(0)->isFinished());
    EXPECT_FLOAT_EQ(world->bullets.at(0)->getPositionX(), 300.0f) << "above the target x";
    EXPECT_GT(frame, 40) << "after its flight and explosion";
}

// A mage spell row: one bullet of `desc` at frame 2 of the cast.
VariantMap spellRow(const VariantMap& desc) {
    VariantMap row;
    // The animation key matches the first name in the rows of the tests below, which put this
    // skill in place of the one kindRow made.
    row["SkillAnimKey"] = "Cast";
    row["SkillClass"] = "MageSkill";
    row["BulletPosY"] = 200.0f;
    VariantMap entry;
    entry["BulletAppearFrame"] = 2;
    entry["BulletDesc"] = desc;
    row["BulletArray"] = VariantList{entry};
    return row;
}

// A mage leaves its attack when its spell is over, so a spell that never comes into being could
// hold it there for good. The cases break the chain at its three links: the skill's class, the
// skill's index and the bullet's class.
TEST_F(MageTest, AMageWhoseSkillOrSpellCannotBeMadeEndsItsAttackAtOnce) {
    struct Case {
        const char* name;
        const char* skillClass;  // of the cast
        const char* bulletClass;
        int currentSkill;
        int framesInAttack;  // after the attack start
        const char* logged;
    };
    const Case cases[] = {
        {"unknown skill class", "NoSuchSkill", "Bullet", 0, 0, "\"NoSuchSkill\""},
        {"skill outside the list", "MageSkill", "Bullet", 5, 0, "skill 5 outside its 2 skills"},
        // The cast makes its bullet in its third frame.
        {"unknown bullet class", "MageSkill", "NoSuchBullet", 0, 3, "\"NoSuchBullet\""},
    };
    int position = 0;
    for (const Case& c : cases) {
        VariantMap row = kindRow({"Cast", "Rage"});
        VariantMap spell = spellRow(bulletDesc(c.bulletClass));
        spell["SkillClass"] = c.skillClass;
        row["SkillList"].asMutableList()[0] = spell;
        row["CurrentSkillID"] = c.currentSkill;
        // Each case adds a mage to the same world, so each gets its own position and stands 40
        // further on, at 100, 140 and 180.
        auto* mage = kind<BrainMage, MageSprite>(false, 100.0f + 40.0f * static_cast<float>(position), row, position);
        ++position;
        mage->startAttackState();
        EXPECT_EQ(framesIn(mage, BRAIN_STATE_ATTACK), c.framesInAttack) << c.name;
        EXPECT_TRUE(app.log().contains(c.logged)) << c.name;
        EXPECT_LE(framesIn(mage, BRAIN_STATE_RETREAT), 1) << c.name << ": at home, it goes idle";
        EXPECT_EQ(mage->getCurrentBrainState(), BRAIN_STATE_IDLE) << c.name;
    }
}

// The mage has a second way out of its wait, which does not need the bullet to report: it also
// leaves when none of its own bullets is still alive.
TEST_F(MageTest, AWaitingMageRetreatsOnceNoSpellOfItsOwnIsLeftEvenWithoutAnExplosionReport) {
    // The spell reports nothing: it ends by its tick limit and explosion.
    VariantMap silent = bulletDesc();
    silent["MaxMoveFrame"] = 40;
    VariantMap row = kindRow({"Cast", "Rage"});
    row["SkillList"].asMutableList()[0] = spellRow(silent);
    auto* mage = kind<BrainMage, MageSprite>(false, 100.0f, row);
    mage->startAttackState();
    int frame = 0;
    while (mage->getCurrentBrainState() == BRAIN_STATE_ATTACK && frame < 500) {
        world->frame();
        ++frame;
        // Frame 20 lies after the cast of 10 frames and before the flight can end, so the mage
        // must be waiting with its bullet in the air.
        if (frame == 20) {
            EXPECT_TRUE(mage->isWaiting());
            ASSERT_EQ(world->bullets.size(), 1u);
            EXPECT_FALSE(world->bullets.at(0)->isFinished()) << "it waits while its spell flies";
        }
    }
    ASSERT_EQ(world->bullets.size(), 1u);
    EXPECT_TRUE(world->bullets.at(0)->isFinished());
    EXPECT_EQ(world->unregistered.size(), 1u);
    EXPECT_EQ(frame, 2 + 40 + 3 + 1) << "in the frame its spell finished: made at 2, 40 ticks, 3 of explosion";

    // A cast that makes no spell at all leaves nothing to wait for.
    auto* empty = kind<BrainMage, MageSprite>(false, 140.0f, kindRow({"Cast", "Rage"}), 1);
    // The cast lasts 10 frames and the mage is counted in its attack for just those 10. It enters
    // the wait and leaves it in the same frame, and the flag stays set.
    empty->startAttackState();
    EXPECT_EQ(framesIn(empty, BRAIN_STATE_ATTACK), 10);
    EXPECT_TRUE(empty->isWaiting());
}

// This is the base behaviour the ranged kinds are measured against: ten frames of attack, then one
// frame of Retreat because the fighter is already at home, then Idle.
TEST_F(RangedFighterTest, APlainFighterLeavesItsAttackWhenItsSkillAnimationHasPlayed) {
    auto* plain = kind<Brain>(false, 100.0f, kindRow({"Hit", "Rage"}));
    plain->startAttackState();
    EXPECT_EQ(framesIn(plain, BRAIN_STATE_ATTACK), 10);
    EXPECT_EQ(plain->getCurrentBrainState(), BRAIN_STATE_RETREAT);
    EXPECT_EQ(framesIn(plain, BRAIN_STATE_RETREAT), 1);
    EXPECT_EQ(plain->getCurrentBrainState(), BRAIN_STATE_IDLE);
    EXPECT_EQ(uses(plain), 1);
}

// The mirrored default works like the normal one: -100 + 240 = 140. As soon as an opponent stands
// there, its x of 90 is used and the default no longer counts.
TEST_F(MageTest, ATargetingMageStartsAboveItsTargetOrAtItsDefaultX) {
    VariantMap keys;
    keys["DefaultTargetXMirror"] = -100.0f;
    auto* mage = kind<BrainMageTarget>(true, 400.0f, kindRow({"Cast", "Rage"}, keys));
    EXPECT_FLOAT_EQ(mage->getTargetPosX(), 140.0f);
    addFighter<StandingBrain>(false, 90.0f, 0);
    EXPECT_FLOAT_EQ(mage->getTargetPosX(), 90.0f);
}

// The draw runs against 100, so a rate of 0.3 takes the double skill for 0 to 29 and the single
// one from 30. The cases 29 and 30 pin that edge.
TEST_F(MageTest, ADoubleMageCastsItsDoubleSkillOnDrawsBelowItsRateAndItsRageSkillWithoutADraw) {
    VariantMap keys;
    keys["DoubleRate"] = 0.3f;
    keys["NormalSkillID"] = 0;
    keys["DoubleSkillID"] = 1;
    auto* mage = kind<BrainMageDouble>(false, 100.0f, kindRow({"Single", "Double", "Rage"}, keys));
    struct Case {
        long draw;
        const char* skill;
    };
    for (const Case& c : {Case{0, "Double"}, Case{29, "Double"}, Case{30, "Single"}, Case{99, "Single"}}) {
        script({c.draw});
        mage->startAttackState();
        EXPECT_EQ(skillAnims(mage).back(), c.skill) << c.draw;
        // No frames run between the cases, so the skill is stopped and the mage set to Idle by
        // hand before the next draw.
        mage->stopAllSkill();
        mage->startIdleState();
    }
    // A draw of 0 would pick the double skill if it were used. The rage attack must leave it in
    // the script, which the count of 1 shows.
    script({0});
    mage->startRageAttackState();
    EXPECT_EQ(skillAnims(mage).back(), "Rage");
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 1u);
    // The random source is shared by the whole process, so a draw left here would be handed to
    // whatever asks next.
    RandomSource::getInstance()->clearScript();
}

}  // namespace
