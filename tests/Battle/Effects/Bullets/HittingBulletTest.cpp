// Bullets that hit fighters themselves: the hit they carry, how many
// fighters they pass, their own critical roll, the arc, the cluster burst
// and the homing flight.

#include <cmath>
#include <typeinfo>

#include "Battle/Effects/BulletArch.h"
#include "Battle/Effects/BulletCluster.h"
#include "Battle/Effects/BulletCombat.h"
#include "Battle/Effects/BulletHoming.h"
#include "Battle/Units/BrainArcherCluster.h"
#include "CombatWorldFixture.h"

namespace {

// Base for every test here, the cluster and homing ones included: a world with one standing
// shooter on the normal side. A test either lets world frames fly the bullet into its target, or
// calls handleExplode with a chosen fixture, which fixes the order of contacts without waiting for
// physics.
class HittingBulletTest : public CombatWorldFixture {
protected:
    void SetUp() override {
        // The base goes first, because addFighter links its sprite to the world made there and
        // registers the fighter in it.
        CombatWorldFixture::SetUp();
        owner = addFighter<StandingBrain>(false, 80.0f);
        // The skill table written by the base has a single row, for animal 0, so a CurveID of 0
        // reads 10 for this shooter.
        owner->setAnimalID(0);
    }

    // The row's Damage of 5 is what a hit carries when fire() gets no damage; otherwise the
    // shooter's damage times BulletDamageRate takes its place.
    static VariantMap combatDesc(const std::string& className = "BulletCombat") {
        VariantMap desc = bulletDesc(className);
        desc["BulletDamageRate"] = 1.0f;
        desc["BulletCombatInfo"]["Damage"] = 5;
        desc["BulletCombatInfo"]["DamageType"] = 2;
        return desc;
    }
    // Sums over the fighters, so a test need not know which of two overlapping ones the physics
    // reports first.
    static int hitCount(std::initializer_list<StandingBrain*> fighters) {
        int n = 0;
        for (StandingBrain* fighter : fighters) n += static_cast<int>(fighter->hits.size());
        return n;
    }

    StandingBrain* owner = nullptr;
};

TEST_F(HittingBulletTest, TwoOverlappingFightersInOneFrameGetOneHitAndTheBulletExplodes) {
    StandingBrain* front = addFighter<StandingBrain>(true, 300.0f, 0);
    StandingBrain* back = addFighter<StandingBrain>(true, 300.0f, 1);
    // At 12 m/s and 32 pixels per metre the bullet covers 6.4 pixels a frame. The combat sensors
    // begin 24 pixels before x 300, so contact comes after about a dozen frames; the limit of 60
    // only keeps a bullet that misses from looping forever.
    auto* bullet = fire<BulletCombat>(combatDesc(), owner, engine::Vec2(200.0f, kStand), b2Vec2(12.0f, 0.0f));
    while (bullet->getState() == Bullet::STATE_MOVING && world->frameNumber < 60) world->frame();
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
    EXPECT_EQ(hitCount({front, back}), 1);
    // Five more frames outlast the MaxExplodeFrame of 2, so the explosion has run its whole course
    // over both fighters without a second hit.
    frames(5);
    EXPECT_EQ(hitCount({front, back}), 1);
    EXPECT_TRUE(bullet->isFinished());
}

TEST_F(HittingBulletTest, MaxCombatTimesCountsTheFightersHitBeforeTheExplosionAndTheFloorEndsItAtOnce) {
    StandingBrain* a = addFighter<StandingBrain>(true, 300.0f, 0);
    StandingBrain* b = addFighter<StandingBrain>(true, 360.0f, 1);
    StandingBrain* c = addFighter<StandingBrain>(true, 420.0f, 2);
    VariantMap desc = combatDesc();
    desc["MaxCombatTimes"] = 3;
    auto* through = fire<BulletCombat>(desc, owner, engine::Vec2(200.0f, kStand), b2Vec2(12.0f, 0.0f));
    for (StandingBrain* fighter : {a, b, c}) {
        // Checked before each contact: the bullet still has to be moving after the first and the
        // second fighter.
        EXPECT_EQ(through->getState(), Bullet::STATE_MOVING);
        through->handleExplode(combatFixture(fighter));
        EXPECT_EQ(fighter->hits.size(), 1u);
    }
    EXPECT_EQ(through->getState(), Bullet::STATE_EXPLODING) << "at the third";
    EXPECT_EQ(through->getCombatCount(), 3);

    auto* grounded = fire<BulletCombat>(desc, owner, engine::Vec2(200.0f, kStand), b2Vec2(12.0f, 0.0f));
    grounded->handleExplode(combatFixture(a));
    // Makes sure the explosion that follows comes from the floor, not from a null fixture.
    ASSERT_NE(floorFixture(), nullptr);
    grounded->handleExplode(floorFixture());
    EXPECT_EQ(grounded->getState(), Bullet::STATE_EXPLODING);
    // The floor ends the bullet with two of its three hits unused, and is not counted as a hit
    // itself.
    EXPECT_EQ(grounded->getCombatCount(), 1);

    // Zero is not the same as a missing key: at 0 the bullet explodes on the fighter without
    // hitting, so b keeps just the hit from the first bullet.
    desc["MaxCombatTimes"] = 0;
    auto* harmless = fire<BulletCombat>(desc, owner, engine::Vec2(200.0f, kStand), b2Vec2(12.0f, 0.0f));
    harmless->handleExplode(combatFixture(b));
    EXPECT_EQ(harmless->getState(), Bullet::STATE_EXPLODING);
    EXPECT_EQ(b->hits.size(), 1u) << "no hit at 0";

    desc.erase("MaxCombatTimes");
    auto* single = fire<BulletCombat>(desc, owner, engine::Vec2(200.0f, kStand), b2Vec2(12.0f, 0.0f));
    single->handleExplode(combatFixture(c));
    // One hit from the first bullet and one from this one.
    EXPECT_EQ(c->hits.size(), 2u);
    EXPECT_EQ(single->getState(), Bullet::STATE_EXPLODING) << "without the key at the first fighter, after it";
}

TEST_F(HittingBulletTest, TheHitTakesTheShootersDamageTimesTheRatePlusTheSkillAddAndRollsItsCriticalPerHit) {
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    VariantMap desc = combatDesc();
    desc["BulletDamageRate"] = 1.5f;
    desc["SkillBulletDamageAdd"]["CurveID"] = 0;
    desc["SkillBulletDamageAdd"]["SkillSlot"] = 0;
    desc["MaxCombatTimes"] = 2;
    // Fired 10 pixels above standing height, so that the vertical part of the hit offset checked
    // below is not zero.
    auto* bullet =
        fire<BulletCombat>(desc, owner, engine::Vec2(250.0f, kStand + 10.0f), b2Vec2(12.0f, 0.0f), 100.0f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(bullet->getSkillBulletDamageAdd(), 10.0f);
    // With a rate of 0.5 a draw must be below 50 to be critical: 50 just fails and 49 just
    // succeeds. Each hit takes its own draw.
    script({50, 49});
    bullet->handleExplode(combatFixture(target));
    bullet->handleExplode(combatFixture(target));
    ASSERT_EQ(target->hits.size(), 2u);
    // 100 * 1.5 + 10 = 160. The critical factor leaves the skill add alone: 100 * 1.5 * 2 + 10 =
    // 310, where doubling the whole sum would give 320.
    EXPECT_EQ(target->hits[0].Damage, 160);
    EXPECT_FALSE(target->hits[0].critical);
    EXPECT_EQ(target->hits[1].Damage, 310);
    EXPECT_TRUE(target->hits[1].critical);
    EXPECT_FLOAT_EQ(target->hits[1].critDamageFactor, 2.0f);
    const CombatInfo& hit = target->hits[0];
    EXPECT_FLOAT_EQ(hit.armorFactor, 1.5f);
    EXPECT_EQ(hit.host, 0);
    EXPECT_EQ(hit.attackerId, owner->getBrainID());
    EXPECT_EQ(hit.damageType, 2);
    EXPECT_EQ(hit.origin, engine::Vec2(250.0f, kStand + 10.0f));
    // Body positions are in metres, hence the factor 32. No frame runs between the hits and this
    // read, so the body is still where it was hit. The impact point lies halfway between bullet
    // and target; the offset runs from bullet to target.
    const b2Vec2 p = spriteOf(target)->getCombatBody()->GetPosition();
    EXPECT_NEAR(hit.impactPoint.x, (p.x * 32.0f + 250.0f) / 2.0f, 1e-3);
    EXPECT_NEAR(hit.hitOffset.y, p.y * 32.0f - (kStand + 10.0f), 1e-3);

    desc.erase("SkillBulletDamageAdd");
    auto* bare = fire<BulletCombat>(desc, owner, engine::Vec2(250.0f, kStand), b2Vec2(12.0f, 0.0f));
    // A probe: the queued 0 must still be there after the hit, which shows that no critical was
    // rolled.
    script({0});
    bare->handleExplode(combatFixture(target));
    EXPECT_EQ(target->hits.back().Damage, 5) << "without the shooter's damage the row's";
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 1u) << "and no draw";
    RandomSource::getInstance()->clearScript();
}

TEST_F(HittingBulletTest, TheNormalSideInRageHitsCriticallyExceptInAChallenge) {
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    world->normalRage = true;
    for (bool challenge : {false, true}) {
        ChallengeManager::getInstance()->setIsRuningChallenge(challenge);
        auto* bullet =
            fire<BulletCombat>(combatDesc(), owner, engine::Vec2(250.0f, kStand), b2Vec2(1, 0), 10.0f, 0.0f, 3.0f);
        // With a critical rate of 0 and a draw of 99 the roll itself cannot succeed, so a critical
        // hit can only come from the rage: 10 * 3 = 30, against 10 during a challenge.
        script({99});
        bullet->handleExplode(combatFixture(target));
        EXPECT_EQ(target->hits.back().critical, !challenge);
        EXPECT_EQ(target->hits.back().Damage, challenge ? 10 : 30);
    }
    // The manager is a singleton that outlives the test, so the flag is put back for the tests
    // that follow.
    ChallengeManager::getInstance()->setIsRuningChallenge(false);
}

TEST_F(HittingBulletTest, TheHitsBuffIsRolledOnceAtSetUpWithTheShootersEffectRateAndHitPausesOnlyForTheNormalSide) {
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    VariantMap desc = combatDesc();
    // A reference into desc, so the keys set below land in the description that is fired.
    VariantMap& keys = desc["BulletCombatInfo"].asMutableMap();
    keys["DamageBuffID"] = 4;
    keys["DamageBuffRate"] = 0.25f;
    keys["HitPauseFrameCount"] = 6;
    keys["HitPauseAppearFrame"] = 2;
    keys["PerfetStartFlag"] = true;
    keys["PerfectFrame"] = 9;
    CharacterAttribute attribute = owner->getBuffedAttribute();
    attribute.BuffEffectRate = 2.0f;
    // Has to be set before firing, since the buff is rolled while the bullet is set up.
    owner->setBuffedAttribute(attribute);
    // 0.25 * 2 makes a 50 percent chance. Here the bound is included, unlike in the critical roll:
    // 50 still gives the buff and 51 does not, leaving the ID at -1.
    script({50});
    auto* lucky = fire<BulletCombat>(desc, owner, engine::Vec2(250.0f, kStand), b2Vec2(1, 0));
    script({51});
    auto* unlucky = fire<BulletCombat>(desc, owner, engine::Vec2(250.0f, kStand), b2Vec2(1, 0));
    EXPECT_EQ(lucky->getCombatInfo().DamageBuffID, 4);
    EXPECT_EQ(unlucky->getCombatInfo().DamageBuffID, -1);
    EXPECT_EQ(lucky->getCombatInfo().HitPauseFrameCount, 6);
    EXPECT_TRUE(lucky->getCombatInfo().PerfectStartFlag);
    EXPECT_EQ(lucky->getCombatInfo().PerfectFrame, 9);
    lucky->handleExplode(combatFixture(target));
    EXPECT_EQ(target->hits.back().DamageBuffID, 4);

    StandingBrain* mirrorOwner = addFighter<StandingBrain>(true, 400.0f, 3);
    // Feeds the set-up roll of the mirror side's bullet, which reads the same row but must come
    // out with its hit pause switched off: 0 frames, appearing at -1.
    script({0});
    auto* mirror = fire<BulletCombat>(desc, mirrorOwner, engine::Vec2(250.0f, kStand), b2Vec2(-1, 0));
    EXPECT_EQ(mirror->getCombatInfo().HitPauseFrameCount, 0);
    EXPECT_EQ(mirror->getCombatInfo().HitPauseAppearFrame, -1);
    EXPECT_EQ(mirror->getCombatInfo().host, 2);
}

TEST_F(HittingBulletTest, AnArchedBulletFallsUnderItsGravityAndTurnsWithItsFlight) {
    VariantMap desc = combatDesc("BulletArch");
    desc["GravityScale"] = 1.0f;
    desc["MoveDirectionFollow"] = true;
    auto* bullet = fire<BulletArch>(desc, owner, engine::Vec2(100.0f, 300.0f), b2Vec2(5.0f, 5.0f));
    // Gravity takes about 10 * 31 / 60 = 5.2 m/s, just past the top of the arc, while the bullet
    // is still far above the floor.
    frames(31);
    const b2Vec2 v = bullet->getBody()->GetLinearVelocity();
    EXPECT_NEAR(v.x, 5.0f, 1e-3);
    EXPECT_LT(v.y, 0.5f) << "gravity took about 5 m/s off in half a second";
    // The tolerance is a little more than one frame of gravity, about 0.17 m/s, so the bullet's
    // own speed may lag the body by one step.
    EXPECT_NEAR(bullet->getSpeed().y, v.y, 0.2f);
    EXPECT_NEAR(bullet->getBody()->GetAngle(), bullet->computeCurrentSpeedAngle() * 3.14159265f / 180.0f, 0.01f);
}

// A cluster archer that only aims: it stands still in the world.
class StillClusterArcher : public BrainArcherCluster {
public:
    // Hides the base's create(), so that addFighter, which calls B::create(), builds this still
    // archer.
    static StillClusterArcher* create() { return engine::createAndInit<StillClusterArcher>(); }
    bool tick(float) override { return true; }
};

class ClusterTest : public HittingBulletTest {
protected:
    // Aims by hand, as the archer's own tick does nothing here. This happens before a test fires,
    // so the explosion x of 300 is known when the bullet is set up.
    BrainArcherCluster* archer() {
        auto* shooter = addFighter<StillClusterArcher>(false, 60.0f, 1);
        StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
        shooter->computeTargetLength(target);
        EXPECT_FLOAT_EQ(shooter->getTargetExplodeX(), 300.0f);
        return shooter;
    }
    static VariantMap burstEntry(int frame, float rotation) {
        VariantMap entry;
        entry["BulletAppearFrame"] = frame;
        entry["BulletRotation"] = rotation;
        entry["BulletOffsetForward"] = 4.0f;
        entry["BulletOffsetUp"] = 2.0f;
        entry["BulletStartSpeed"] = 10.0f;
        entry["BulletDesc"] = bulletDesc();
        return entry;
    }
};

TEST_F(ClusterTest, ItBurstsInTheFirstTickItsBodyPointLiesWithin5PixelsOfTheTargetXEvenFarAbove) {
    BrainArcherCluster* shooter = archer();
    VariantMap desc = combatDesc("BulletCluster");
    // At 3 m/s the bullet moves 1.6 pixels a frame and cannot jump over the 10 pixel window: about
    // 294.4 after 59 frames, 296 after 60. Its height of 600 shows that only x counts.
    auto* bullet = fire<BulletCluster>(desc, shooter, engine::Vec2(200.0f, 600.0f), b2Vec2(3.0f, 0.0f));
    // The x each tick looks at: where the previous frame's step left the bullet.
    std::vector<float> seen;
    while (!bullet->hasBurst() && world->frameNumber < 200) {
        seen.push_back(bullet->getBodyPoint().x);
        world->frame();
    }
    ASSERT_TRUE(bullet->hasBurst());
    ASSERT_GE(seen.size(), 2u);
    // The last entry belongs to the tick that burst, the one before it to a tick that had to pass
    // without a burst.
    EXPECT_LT(seen[seen.size() - 2], 295.0f);
    EXPECT_GE(seen.back(), 295.0f);
    EXPECT_LE(seen.back(), 305.0f);
    EXPECT_FLOAT_EQ(bullet->getBodyPoint().x, seen.back()) << "it stops where it burst";
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
}

TEST_F(ClusterTest, BurstEntriesGoAsPlainBulletsOnceEachAtTheirExplosionTicksFrame0WithFrame1) {
    BrainArcherCluster* shooter = archer();
    VariantMap desc = combatDesc("BulletCluster");
    desc["MaxExplodeFrame"] = 3;
    // Deliberately not in frame order: bullets must appear by their frame, not by their place in
    // the array.
    desc["BulletClusterArray"] = VariantList{burstEntry(2, 90.0f), burstEntry(0, 0.0f), burstEntry(3, 0.0f)};
    auto* bullet =
        fire<BulletCluster>(desc, shooter, engine::Vec2(100.0f, 600.0f), b2Vec2(1.0f, 0.0f), 40.0f, 0.3f, 1.5f);
    // The count already includes the cluster bullet itself, so index `before` is the first bullet
    // of the burst.
    const std::size_t before = world->bullets.size();
    bullet->handleExplode(nullptr);
    std::vector<std::size_t> made;
    for (int tick = 1; tick <= 5; ++tick) {
        // Ticking the bullet directly leaves the physics unstepped, so it stays in place and the
        // burst positions can be compared exactly.
        bullet->tick(0.0f);
        made.push_back(world->bullets.size() - before);
    }
    EXPECT_EQ(made, (std::vector<std::size_t>{1, 2, 3, 3, 3})) << "frames 1, 2, 3, and 3 only once";
    Bullet* first = world->bullets.at(before);
    // typeid demands the exact class; a cast would also accept a derived bullet.
    EXPECT_EQ(typeid(*first), typeid(Bullet)) << "a plain bullet";
    EXPECT_EQ(first->getPosition(), bullet->getPosition() + engine::Vec2(4.0f, 2.0f));
    EXPECT_NEAR(first->getSpeed().x, 10.0f, 1e-4);
    EXPECT_FLOAT_EQ(first->getDamage(), 40.0f);
    EXPECT_FLOAT_EQ(first->getCritRate(), 0.3f);
    EXPECT_FLOAT_EQ(first->getCritDamage(), 1.5f);
    // The entry for frame 2, turned by 90 degrees: its whole speed of 10 points up.
    Bullet* up = world->bullets.at(before + 1);
    EXPECT_NEAR(up->getSpeed().x, 0.0f, 1e-4);
    EXPECT_NEAR(up->getSpeed().y, 10.0f, 1e-4);
}

TEST_F(ClusterTest, AShooterThatIsNoClusterArcherGivesNoBurstAndTheBulletHitsAsAnArchedOne) {
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    // Starting at 290 and moving about 0.53 pixels a frame, it reaches 295 within some 10 frames
    // and 300 after about 19. The 20 frames below thus cross the x where an aimed bullet would
    // have burst.
    auto* bullet =
        fire<BulletCluster>(combatDesc("BulletCluster"), owner, engine::Vec2(290.0f, 600.0f), b2Vec2(1.0f, 0.0f));
    EXPECT_TRUE(app.log().contains("no cluster archer"));
    EXPECT_FALSE(bullet->hasTargetExplodeX());
    frames(20);
    EXPECT_FALSE(bullet->hasBurst());
    EXPECT_EQ(bullet->getState(), Bullet::STATE_MOVING);
    bullet->handleExplode(combatFixture(target));
    EXPECT_EQ(target->hits.size(), 1u);
}

class HomingTest : public HittingBulletTest {
protected:
    // Starts level at y 500, far above a standing target, so any steering shows up as a downward
    // speed. The start speed of 4 leaves room below the cap of 6. A null target is allowed.
    BulletHoming* homingAt(StandingBrain* target, int appearFrame = 20) {
        VariantMap desc = combatDesc("BulletHoming");
        desc["HomingAppearFrame"] = appearFrame;
        desc["HomingForce"] = 0.5f;
        desc["HomingMaxSpeed"] = 6.0f;
        auto* bullet = fire<BulletHoming>(desc, owner, engine::Vec2(100.0f, 500.0f), b2Vec2(4.0f, 0.0f));
        bullet->setTargetBrain(target);
        return bullet;
    }
};

TEST_F(HomingTest, ItFliesItsArcForHomingAppearFrameTicksAndSteersFromTheNextWithinItsSpeedCap) {
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    BulletHoming* bullet = homingAt(target);
    for (int tick = 1; tick <= 20; ++tick) {
        // A tick alone changes the body's velocity, so no world step is needed. Without gravity
        // the vertical speed stays 0 until steering sets in.
        bullet->tick(0.0f);
        EXPECT_FALSE(bullet->isHomingOn()) << tick;
        EXPECT_NEAR(bullet->getBody()->GetLinearVelocity().y, 0.0f, 1e-6) << tick;
    }
    bullet->tick(0.0f);
    EXPECT_TRUE(bullet->isHomingOn());
    const b2Vec2 v = bullet->getBody()->GetLinearVelocity();
    EXPECT_LT(v.y, 0.0f) << "toward the target below";
    // Enough ticks for the steering force to bring the speed up to the cap, where it must stay.
    for (int tick = 0; tick < 40; ++tick) bullet->tick(0.0f);
    EXPECT_NEAR(bullet->getBody()->GetLinearVelocity().Length(), 6.0f, 1e-3);
}

TEST_F(HomingTest, ATargetThatDiesOrLeavesEndsTheSteeringForGood) {
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    BulletHoming* bullet = homingAt(target, 0);
    world->frame();
    EXPECT_TRUE(bullet->isHomingOn());
    target->setIsAlive(false);
    world->frame();
    EXPECT_FALSE(bullet->isHomingOn());
    // Reviving the target shows that the steering was dropped for good and not merely paused.
    target->setIsAlive(true);
    const b2Vec2 before = bullet->getBody()->GetLinearVelocity();
    world->frame();
    EXPECT_FALSE(bullet->isHomingOn()) << "not even after the fighter comes back";
    EXPECT_NEAR(bullet->getBody()->GetLinearVelocity().x, before.x, 1e-4);

    StandingBrain* leaving = addFighter<StandingBrain>(true, 320.0f, 1);
    BulletHoming* second = homingAt(leaving, 0);
    world->frame();
    EXPECT_TRUE(second->isHomingOn());
    // The fighter leaves the world, so `leaving` is not used after this. The second of the two
    // frames ticks the bullet after the release pool has drained.
    world->destroyBrain(leaving);
    frames(2);
    EXPECT_FALSE(second->isHomingOn());

    BulletHoming* untargeted = homingAt(nullptr, 0);
    frames(3);
    // Homing switches on by frame count alone; without a target the velocity simply stays as it
    // was.
    EXPECT_TRUE(untargeted->isHomingOn()) << "on, with nothing to steer to";
    EXPECT_NEAR(untargeted->getBody()->GetLinearVelocity().y, 0.0f, 1e-6);
}

}  // namespace
