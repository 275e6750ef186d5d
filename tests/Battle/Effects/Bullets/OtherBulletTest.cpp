// The bullets that drop zones as they fly, come back, explode at random or
// stick to a fighter.

#include "Battle/Effects/BulletBoomerang.h"
#include "Battle/Effects/BulletBoomerangStay.h"
#include "Battle/Effects/BulletMoveDamage.h"
#include "Battle/Effects/BulletRandomExplode.h"
#include "Battle/Effects/BulletStick.h"
#include "Battle/Units/BrainBoomerang.h"
#include "CombatWorldFixture.h"

namespace {

// A boomerang thrower that only gives its stay x.
class StillThrower : public BrainBoomerang {
public:
    // Built through the engine's factory, like the other fighters that addFighter makes by type.
    static StillThrower* create() { return engine::createAndInit<StillThrower>(); }
    // The override leaves out the tick of BrainBoomerang, so a thrower neither moves nor attacks
    // during a test, and the bullets are the ones the test fires itself.
    bool tick(float) override { return true; }
};

// Gives the bullet tests a standing owner on the left side and a way to build throwers with a
// known stay x. The boomerang tests use a thrower instead of the owner, because the boomerang gets
// its turning point from the fighter that threw it.
class OtherBulletTest : public CombatWorldFixture {
protected:
    void SetUp() override {
        CombatWorldFixture::SetUp();
        owner = addFighter<StandingBrain>(false, 40.0f);
    }
    // A thrower whose boomerangs stay at screen x.
    StillThrower* thrower(float stayX, bool mirror = false) {
        auto* brain = addFighter<StillThrower>(mirror, mirror ? 440.0f : 40.0f, 2);
        VariantMap row;
        // The row holds the stay x as an offset from 240, under a key that depends on the side. A
        // stay at 400 is written as 160, and a mirrored one at 100 as -140. The check below fails
        // early if the brain reads the other key.
        row[mirror ? "BulletStayPosMirror" : "BulletStayPosNormal"] = stayX - 240.0f;
        brain->setupWithProp(row);
        EXPECT_FLOAT_EQ(brain->getStayPosX(), stayX);
        return brain;
    }
    // The damage doubles as a marker: a test that lists several move zones can tell from the
    // damage of a spawned zone which entry it came from.
    static VariantMap moveZone(int damage, float forward = 0.0f) {
        VariantMap row = zoneRow(0, damage);
        row["OffsetForward"] = forward;
        return row;
    }

    StandingBrain* owner = nullptr;
};

// With a delay of 5 and a limit of 40, zones are due on the multiples of 5. Tick 40 is such a
// multiple but also the limit, and there the explosion wins, so the list ends at 35 with seven
// zones.
TEST_F(OtherBulletTest, AMoveDamageBulletDropsAZoneEveryFifthMovingTickAndPassesThroughFightersAndFloor) {
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    VariantMap desc = bulletDesc("BulletMoveDamage");
    desc["DamageZoneDelayFrame"] = 5;
    desc["MaxMoveFrame"] = 40;
    desc["MoveDamageZone"] = VariantList{moveZone(3, 8.0f)};
    auto* bullet = fire<BulletMoveDamage>(desc, owner, engine::Vec2(100.0f, kStand), b2Vec2(12.0f, 0.0f));
    // The contact is handed over directly, before the bullet has flown anywhere, so that the check
    // does not depend on when the physics would report it.
    bullet->handleExplode(combatFixture(target));
    EXPECT_EQ(bullet->getState(), Bullet::STATE_MOVING);
    // Stops one tick short of the limit of 40, so that the bullet is still moving and the single
    // frame further down is the one that ends it.
    frames(39);
    EXPECT_EQ(world->zoneFrames, (std::vector<int>{5, 10, 15, 20, 25, 30, 35}));
    EXPECT_EQ(world->zones.at(0)->getCombatInfo().Damage, 3);
    EXPECT_GT(bullet->getPositionX(), 330.0f) << "through the target at 300";
    EXPECT_EQ(bullet->getState(), Bullet::STATE_MOVING);
    world->frame();
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING) << "its tick limit";
    EXPECT_EQ(world->zones.size(), 7u) << "no move zone once it explodes";
}

// The description names no move zones, and the delay of 1 makes a zone due on the very first tick.
// Index 0 is then already outside the empty list: the bullet must log that and go on without a
// zone.
TEST_F(OtherBulletTest, AMoveZoneIndexOutsideTheListIsLoggedAndSpawnsNothing) {
    VariantMap desc = bulletDesc("BulletMoveDamage");
    desc["DamageZoneDelayFrame"] = 1;
    auto* bullet = fire<BulletMoveDamage>(desc, owner, engine::Vec2(100.0f, 300.0f), b2Vec2(1.0f, 0.0f));
    bullet->tick(0.0f);
    EXPECT_TRUE(world->zones.empty());
    EXPECT_TRUE(app.log().contains("move zone 0 outside its 0 move zones"));
}

// Follows one throw through its phases. The way out is measured as a distance, here 400 - 100 =
// 300, and the turn comes on the first tick that has covered it, so positions are checked as
// bounds and not as exact values. The frame limits in the loops keep a bullet that never changes
// phase from hanging the test.
TEST_F(OtherBulletTest, ABoomerangFliesOutToItsStayXStaysFliesBackMirroredAndEndsAtItsStart) {
    StillThrower* brain = thrower(400.0f);
    VariantMap desc = bulletDesc("BulletBoomerang");
    desc["StayFrame"] = 10;
    auto* bullet = fire<BulletBoomerang>(desc, brain, engine::Vec2(100.0f, 300.0f), b2Vec2(8.0f, 0.0f));
    EXPECT_FLOAT_EQ(bullet->getOutDistance(), 300.0f);
    while (bullet->getPhase() == BulletBoomerang::PHASE_OUT && world->frameNumber < 300) world->frame();
    ASSERT_EQ(bullet->getPhase(), BulletBoomerang::PHASE_STAY);
    EXPECT_GE(bullet->getPositionX(), 400.0f);
    EXPECT_GE(bullet->getMovedDistance(), 300.0f);
    // Taken from the bullet and not assumed to be 400, since the last tick of the way out can
    // carry it a little past that point.
    const float stayX = bullet->getPositionX();
    // The speed is already turned round for the way back when the stay begins, although the bullet
    // does not move until the stay is over.
    EXPECT_FLOAT_EQ(bullet->getSpeed().x, -8.0f);
    EXPECT_FLOAT_EQ(bullet->getSpeed().y, 0.0f);
    int stayed = 0;
    // Counts the frames spent in the stay phase, which must equal StayFrame. The bound of 50 only
    // ends the loop if the phase never changes.
    while (bullet->getPhase() == BulletBoomerang::PHASE_STAY && stayed < 50) {
        world->frame();
        ++stayed;
    }
    EXPECT_EQ(stayed, 10);
    EXPECT_NEAR(bullet->getPositionX(), stayX, 1.0f) << "it stood still";
    while (bullet->getState() == Bullet::STATE_MOVING && world->frameNumber < 400) world->frame();
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
    EXPECT_LE(bullet->getPositionX(), 100.0f);
    // The way back ends on the first tick at or beyond the start x, so the bullet may overshoot by
    // one tick's travel. The 5 pixels leave room for that and no more.
    EXPECT_GT(bullet->getPositionX(), 100.0f - 5.0f) << "at the first tick past its start";
}

// Covers what the turn keeps and what can end a boomerang: only x is negated, a fighter in the way
// does not stop it, but the limits of an ordinary bullet still apply.
TEST_F(OtherBulletTest, ABoomerangKeepsItsVerticalSpeedBackAndIgnoresContactsButNotItsLimits) {
    StillThrower* brain = thrower(400.0f);
    StandingBrain* target = addFighter<StandingBrain>(true, 300.0f);
    VariantMap desc = bulletDesc("BulletBoomerang");
    auto* bullet = fire<BulletBoomerang>(desc, brain, engine::Vec2(100.0f, 300.0f), b2Vec2(6.0f, 2.0f));
    // Forces the turn at the launch point, so the speed can be compared with the launch speed of
    // (6, 2) without flying the whole way out.
    bullet->startStay();
    EXPECT_FLOAT_EQ(bullet->getSpeed().x, -6.0f);
    EXPECT_FLOAT_EQ(bullet->getSpeed().y, 2.0f);
    EXPECT_FLOAT_EQ(bullet->getBody()->GetGravityScale(), 0.0f);
    bullet->handleExplode(combatFixture(target));
    EXPECT_EQ(bullet->getState(), Bullet::STATE_MOVING);

    // Its stay x lies past its distance limit: the limit ends it.
    desc["MaxMoveDistance"] = 100;
    // The stay needs 300 pixels of travel but the limit allows 100, so this one must end while
    // still in its outward phase. The changed description affects only bullets fired from here on.
    auto* far = fire<BulletBoomerang>(desc, brain, engine::Vec2(100.0f, 300.0f), b2Vec2(8.0f, 0.0f));
    frames(40);
    EXPECT_EQ(far->getPhase(), BulletBoomerang::PHASE_OUT);
    // After 40 frames the bullet may be anywhere in its ending, so the check asks only that it no
    // longer moves.
    EXPECT_NE(far->getState(), Bullet::STATE_MOVING);
}

// Mirrors the throw: from 300 it flies left to 100 and returns to the right, so the end test must
// compare in the other direction.
TEST_F(OtherBulletTest, AMirrorBoomerangComesBackRightward) {
    StillThrower* brain = thrower(100.0f, true);
    auto* bullet =
        fire<BulletBoomerang>(bulletDesc("BulletBoomerang"), brain, engine::Vec2(300.0f, 300.0f), b2Vec2(-8.0f, 0.0f));
    while (bullet->getState() == Bullet::STATE_MOVING && world->frameNumber < 400) world->frame();
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
    EXPECT_GE(bullet->getPositionX(), 300.0f);
    // Without this a bullet that ended at once would pass too, because at launch it already stands
    // at 300.
    EXPECT_GT(world->frameNumber, 60) << "it went out first";
}

// Two move zones with damage 1 and 2 show which entry is used in which phase. StayDamageZoneID
// picks the second one, and the delay of 1 makes zones frequent enough to see some in all three
// phases.
TEST_F(OtherBulletTest, AStayingBoomerangDropsItsStayZoneAndShowsOnlyItsStayAnimationWhileItStays) {
    addFrames("Spin", 2);
    addFrames("Hover", 3);
    StillThrower* brain = thrower(200.0f);
    VariantMap desc = bulletDesc("BulletBoomerangStay");
    desc["MoveAnimName"] = "Spin";
    desc["StayAnimName"] = "Hover";
    desc["StayFrame"] = 4;
    desc["StayDamageZoneID"] = 1;
    desc["DamageZoneDelayFrame"] = 1;
    desc["MoveDamageZone"] = VariantList{moveZone(1), moveZone(2)};
    auto* bullet = fire<BulletBoomerangStay>(desc, brain, engine::Vec2(100.0f, 300.0f), b2Vec2(16.0f, 0.0f));
    // The move and stay animations share one tag, so looking up that tag tells which of the two is
    // running.
    EXPECT_EQ(bullet->getActionByTag(Bullet::kAnimationTag), bullet->getMoveAction());
    std::vector<int> outDamage, stayDamage, backDamage;
    while (bullet->getState() == Bullet::STATE_MOVING && world->frameNumber < 200) {
        const std::size_t before = world->zones.size();
        // The phase can change inside a frame, so it is read before and after. A zone counts as
        // outward only if both readings say so, as staying by the reading after, and as returning
        // by the reading before. One made in the frame that leaves the stay is not counted at all.
        const int phase = bullet->getPhase();
        world->frame();
        // Frames without a new zone are skipped, otherwise the last zone of an earlier phase would
        // be counted again.
        if (world->zones.size() == before) continue;
        const int damage = world->zones.back()->getCombatInfo().Damage;
        if (phase == BulletBoomerang::PHASE_OUT && bullet->getPhase() == BulletBoomerang::PHASE_OUT)
            outDamage.push_back(damage);
        if (bullet->getPhase() == BulletBoomerang::PHASE_STAY) {
            stayDamage.push_back(damage);
            EXPECT_EQ(bullet->getActionByTag(Bullet::kAnimationTag), bullet->getStayAction());
        }
        if (phase == BulletBoomerang::PHASE_BACK) {
            backDamage.push_back(damage);
            EXPECT_EQ(bullet->getActionByTag(Bullet::kAnimationTag), bullet->getMoveAction());
        }
    }
    // The loops below would pass on empty lists, so zones from all three phases are demanded
    // first.
    ASSERT_FALSE(outDamage.empty());
    ASSERT_FALSE(stayDamage.empty());
    ASSERT_FALSE(backDamage.empty());
    for (int d : outDamage) EXPECT_EQ(d, 1);
    for (int d : stayDamage) EXPECT_EQ(d, 2);
    for (int d : backDamage) EXPECT_EQ(d, 1);
}

// One draw must select both the zone and its effect. Entry i carries damage 100 + i, layer i and
// the name "flash" plus i, so a mismatch between the two lists would show. The scripted draws 2,
// 0, 1 are deliberately out of list order.
TEST_F(OtherBulletTest, ARandomExplosionSpawnsADrawnZoneWithItsEffectEveryMaxDamageFrameTicks) {
    VariantMap desc = bulletDesc("BulletRandomExplode");
    desc["MaxExplodeFrame"] = 12;
    desc["MaxDamageFrame"] = 4;
    VariantList zones, effects;
    for (int i = 0; i < 3; ++i) {
        zones.push_back(zoneRow(i == 0 ? 4 : 0, 100 + i));
        VariantMap effect;
        effect["ZPosition"] = i;
        effect["VfxDesc"]["Name"] = "flash" + std::to_string(i);
        effects.push_back(effect);
    }
    desc["DamageZone"] = zones;
    desc["ExplodeRandomVfxArray"] = effects;
    auto* bullet = fire<BulletRandomExplode>(desc, owner, engine::Vec2(200.0f, 300.0f), b2Vec2(0.0f, 0.0f));
    // The explosion is started without a contact; the ticks below are then all explosion ticks,
    // counted from 1.
    bullet->handleExplode(nullptr);
    script({2, 0, 1});
    std::vector<int> zoneTicks;
    // Runs one tick beyond MaxExplodeFrame: tick 12 still spawns a zone, and the bullet is
    // finished after tick 13.
    for (int tick = 1; tick <= 13; ++tick) {
        const std::size_t before = world->zones.size();
        bullet->tick(0.0f);
        if (world->zones.size() > before) zoneTicks.push_back(tick);
    }
    EXPECT_TRUE(bullet->isFinished()) << "13 explosion ticks";
    EXPECT_EQ(zoneTicks, (std::vector<int>{4, 8, 12}));
    ASSERT_EQ(world->zones.size(), 3u);
    ASSERT_EQ(world->effects.size(), 3u);
    const int drawn[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(world->zones.at(i)->getCombatInfo().Damage, 100 + drawn[i]);
        EXPECT_EQ(world->effects[i].layer, drawn[i]);
        EXPECT_EQ(engine::lookup(world->effects[i].desc, "Name").asString(), "flash" + std::to_string(drawn[i]));
    }
}

// Two faults in the data: no zones at all, and fewer effects than zones. The first must not even
// use up a random number, the second must still give its zone.
TEST_F(OtherBulletTest, ARandomExplosionWithoutZonesLogsAndDrawsNothingAndAnEffectPastItsListIsLogged) {
    VariantMap desc = bulletDesc("BulletRandomExplode");
    desc["MaxDamageFrame"] = 1;
    auto* empty = fire<BulletRandomExplode>(desc, owner, engine::Vec2(200.0f, 300.0f), b2Vec2(0.0f, 0.0f));
    EXPECT_TRUE(app.log().contains("no explosion zones"));
    empty->handleExplode(nullptr);
    script({0});
    empty->tick(0.0f);
    // The scripted number is still waiting, which proves that nothing was drawn.
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 1u);
    // The unused 0 has to go, or the second half would draw it before its own 1.
    RandomSource::getInstance()->clearScript();

    // A draw of 1 is valid for two zones but lies past the single effect, so the zone appears and
    // the effect is only logged.
    desc["DamageZone"] = VariantList{zoneRow(), zoneRow()};
    desc["ExplodeRandomVfxArray"] = VariantList{VariantMap()};
    auto* short_ = fire<BulletRandomExplode>(desc, owner, engine::Vec2(200.0f, 300.0f), b2Vec2(0.0f, 0.0f));
    short_->handleExplode(nullptr);
    script({1});
    short_->tick(0.0f);
    EXPECT_EQ(world->zones.size(), 1u);
    EXPECT_TRUE(world->effects.empty());
    EXPECT_TRUE(app.log().contains("effect 1 outside its 1 effects"));
}

class StickTest : public OtherBulletTest {
protected:
    // Fires a bullet from the side opposite the target and hands it the target's contact at once,
    // so it returns already stuck without having flown there. The limit of 30 ticks is what later
    // explodes it if nothing else does.
    BulletStick* stickTo(Brain* target, float offsetX, float offsetY) {
        VariantMap desc = bulletDesc("BulletStick");
        desc["StickOffsetX"] = offsetX;
        desc["StickOffsetY"] = offsetY;
        desc["MaxMoveFrame"] = 30;
        desc["DamageZone"] = VariantList{zoneRow(0)};
        Brain* shooter = target->getIsMirror() ? static_cast<Brain*>(owner) : addFighter<StandingBrain>(true, 460, 4);
        // The launch speed points left for both sides, which is why the same flight angle can be
        // expected in both passes.
        auto* bullet = fire<BulletStick>(desc, shooter, engine::Vec2(250.0f, kStand), b2Vec2(-4.0f, 0.0f));
        bullet->handleExplode(combatFixture(target));
        return bullet;
    }
};

// The offset is added unchanged on both sides: x + 6 for a mirrored and for an unmirrored fighter,
// not x - 6 for one of them.
TEST_F(StickTest, AStuckBulletRidesAtTheFightersBodyPointPlusItsOffsetOnBothSidesAndExplodesThereAtItsLimit) {
    for (bool mirror : {true, false}) {
        SCOPED_TRACE(mirror);
        StandingBrain* target = addFighter<StandingBrain>(mirror, 260.0f, 1);
        BulletStick* bullet = stickTo(target, 6.0f, 10.0f);
        ASSERT_TRUE(bullet->isStuck());
        spriteOf(target)->setMove(b2Vec2(mirror ? 3.0f : -3.0f, 0.0f));
        for (int tick = 0; tick < 10; ++tick) {
            world->frame();
            // The move is given again after each frame, so the bullet has to follow a fighter that
            // keeps moving, not merely stay near where it hit.
            spriteOf(target)->setMove(b2Vec2(mirror ? 3.0f : -3.0f, 0.0f));
            const engine::Vec2 expected = spriteOf(target)->getBodyPoint() + engine::Vec2(6.0f, 10.0f);
            EXPECT_NEAR(bullet->getBodyPoint().x, expected.x, 1.0f) << tick;
            EXPECT_NEAR(bullet->getBodyPoint().y, expected.y, 1.0f) << tick;
        }
        // A speed of (-4, 0) points at 180 degrees, and the bullet keeps that angle while it
        // rides.
        EXPECT_NEAR(bullet->getBody()->GetAngle(), 180.0f * 3.14159265f / 180.0f, 1e-4) << "as it flew";
        while (bullet->getState() == Bullet::STATE_MOVING && world->frameNumber < 200) world->frame();
        EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
        // Read before the next frame, in which the explosion spawns its zone, so the zone is
        // compared with the place where the riding ended.
        const engine::Vec2 at = bullet->getBodyPoint();
        world->frame();
        ASSERT_FALSE(world->zones.empty());
        EXPECT_NEAR(world->zones.back()->getDamageCenter().x, at.x, 1.0f);
        world->destroyBrain(target);
        frames(5);
    }
}

// Once stuck, the bullet ignores a second fighter 70 pixels away. It is released early by the
// floor or by the loss of its carrier.
TEST_F(StickTest, ItSticksToTheFirstFighterOnlyTheFloorExplodesItAndAFighterThatLeavesLetsItExplodeAtOnce) {
    StandingBrain* first = addFighter<StandingBrain>(true, 260.0f, 1);
    StandingBrain* second = addFighter<StandingBrain>(true, 330.0f, 2);
    BulletStick* bullet = stickTo(first, 0.0f, 0.0f);
    bullet->handleExplode(combatFixture(second));
    world->frame();
    EXPECT_NEAR(bullet->getBodyPoint().x, spriteOf(first)->getBodyPoint().x, 1.0f);
    // Only a frame has passed of the 30 the bullet is allowed, so the explosion in the next one
    // comes from the missing fighter and not from the limit.
    world->destroyBrain(first);
    world->frame();
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);

    BulletStick* grounded = stickTo(second, 0.0f, 0.0f);
    // Without a real floor fixture the call below would not be a floor contact, so the test stops
    // here if there is none.
    ASSERT_NE(floorFixture(), nullptr);
    grounded->handleExplode(floorFixture());
    EXPECT_EQ(grounded->getState(), Bullet::STATE_EXPLODING);
}

}  // namespace
