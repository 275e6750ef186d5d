// The plain bullet: set-up, flight, limits, explosion with its timed zones,
// effects and sound, its own critical roll, the absorbed state, the end
// report and the move sound.

#include <cmath>

#include "Battle/Effects/Bullet.h"
#include "CombatWorldFixture.h"
#include "engine/scene/Animate.h"
#include "engine/scene/RepeatForever.h"

namespace {

// Checks a bullet by building a property map from bulletDesc(), changing a few keys, launching it
// and reading back its state, body, zones, effects and sounds. Most launches go through fire();
// two tests create the bullet by hand because they control who owns it. Time advances in two ways:
// world->frame() runs the whole world, physics included, while bullet->tick(0.0f) advances one
// bullet alone, which suits exact tick counts. handleExplode() switches the state and the
// following ticks do the timed work, so explosion tick n serves frame n - 1. Random draws, the
// challenge flag and the rage flag are state outside the bullet and must be set before the
// explosion tick that reads them.
class BulletTest : public CombatWorldFixture {
protected:
    // The side decides the starting x: a normal shooter stands at 80, a mirrored one at 400, so
    // the two sides face each other across the launch point at x 200.
    StandingBrain* shooter(bool mirror = false) { return addFighter<StandingBrain>(mirror, mirror ? 400.0f : 80.0f); }
    // Common launch point for tests that want an undisturbed flight; the contact test launches at
    // kStand instead so that it meets a fighter.
    static const engine::Vec2 kHigh;
};

const engine::Vec2 BulletTest::kHigh(200.0f, 300.0f);

TEST_F(BulletTest, WithoutLimitsABulletExplodesOnceItHasFlown3000PixelsAndAStillOneAfter30000Ticks) {
    StandingBrain* owner = shooter();
    // 60 m/s at 32 pixels per metre and 60 steps per second is 32 pixels a frame, so 3000 pixels
    // take about 94 frames. The cap of 200 frames in the loop leaves room for that and keeps a
    // bullet that fails to explode from hanging the test.
    Bullet* flying = fire(bulletDesc(), owner, kHigh, b2Vec2(60.0f, 0.0f));
    float before = 0.0f;
    while (flying->getState() == Bullet::STATE_MOVING && world->frameNumber < 200) {
        // Holds the distance from before the latest frame. Below 3000 here and at least 3000
        // afterwards together prove that the explosion came in the very frame that crossed the
        // limit.
        before = flying->getMovedDistance();
        world->frame();
    }
    EXPECT_EQ(flying->getState(), Bullet::STATE_EXPLODING);
    EXPECT_LT(before, 3000.0f);
    EXPECT_GE(flying->getMovedDistance(), 3000.0f);

    Bullet* still = fire(bulletDesc(), owner, kHigh, b2Vec2(0.0f, 0.0f));
    // Runs 29999 ticks, one short of the limit, so the single tick after the loop is the 30000th.
    // Without speed the distance stays at 0 and cannot end the flight first.
    for (int tick = 1; tick < 30000; ++tick) still->tick(0.0f);
    EXPECT_EQ(still->getState(), Bullet::STATE_MOVING);
    still->tick(0.0f);
    EXPECT_EQ(still->getState(), Bullet::STATE_EXPLODING);
}

TEST_F(BulletTest, TheDescriptionsLimitsWinOverTheDefaults) {
    VariantMap desc = bulletDesc();
    desc["MaxMoveDistance"] = 100;
    desc["MaxMoveFrame"] = 5;
    // A motionless bullet covers no distance, so the 100 pixel limit stays out of reach and the
    // frame limit decides alone: still moving after 4 ticks, exploding in the 5th.
    b2Vec2 still(0.0f, 0.0f);
    Bullet* bullet = fire(desc, shooter(), kHigh, still);
    for (int tick = 1; tick < 5; ++tick) bullet->tick(0.0f);
    EXPECT_EQ(bullet->getState(), Bullet::STATE_MOVING);
    bullet->tick(0.0f);
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
}

TEST_F(BulletTest, MaxExplodeFrameTenSpawnsTheZonesOfFrames0To10AndTheBulletLeavesInThe11thExplosionTick) {
    VariantMap desc = bulletDesc();
    desc["MaxExplodeFrame"] = 10;
    // Twelve rows, for frames 0 to 11, reach one frame past MaxExplodeFrame, so the test can tell
    // an inclusive limit from one that runs a frame too long.
    for (int frame = 0; frame <= 11; ++frame) desc["DamageZone"].asMutableList().push_back(zoneRow(frame));
    Bullet* bullet = fire(desc, shooter(), kHigh, b2Vec2(0.0f, 0.0f));
    world->frame();  // joins the world
    // Starts the explosion without a contact. No zone appears inside this call; the row for frame
    // 0 comes with the next tick, which is why the zone count equals the tick number in the loop.
    bullet->handleExplode(nullptr);
    for (int tick = 1; tick <= 10; ++tick) {
        world->frame();
        EXPECT_EQ(world->zones.size(), static_cast<std::size_t>(tick)) << "explosion tick " << tick;
        EXPECT_FALSE(bullet->isFinished());
    }
    // The 11th explosion tick does two things: it still spawns the row for frame 10, giving 11
    // zones, and then finishes the bullet. Finishing before spawning would lose the last row.
    world->frame();
    EXPECT_EQ(world->zones.size(), 11u) << "frame 11 lies past the explosion";
    EXPECT_TRUE(bullet->isFinished());
    // The bullet is unregistered in the same frame in which it finishes, while the world's bullet
    // count is checked one frame later.
    ASSERT_EQ(world->unregistered.size(), 1u);
    world->frame();
    EXPECT_EQ(world->getBulletCount(), 0u);
}

TEST_F(BulletTest, WithoutMaxExplodeFrameASixFrameExplosionLasts13TicksAndPlaysOnce) {
    addFrames("Boom", 6);
    VariantMap desc = bulletDesc();
    // With no set length the bullet derives one from its animation: 6 frames at 2 ticks each give
    // 12. Frames 0 to 12 are then all served, which makes 13 ticks.
    desc.erase("MaxExplodeFrame");
    desc["ExplodeAnimName"] = "Boom";
    b2Vec2 still(0.0f, 0.0f);
    Bullet* bullet = fire(desc, shooter(), kHigh, still);
    EXPECT_EQ(bullet->getMaxExplodeFrame(), 12);
    ASSERT_NE(dynamic_cast<engine::Animate*>(bullet->getExplodeAction()), nullptr) << "once, not repeated";
    bullet->handleExplode(nullptr);
    // The running animation is found under one shared tag, so the explosion has to take the place
    // of whatever the bullet played in flight.
    EXPECT_EQ(bullet->getActionByTag(Bullet::kAnimationTag), bullet->getExplodeAction());
    int ticks = 0;
    while (!bullet->isFinished() && ticks < 50) {
        bullet->tick(0.0f);
        ++ticks;
    }
    EXPECT_EQ(ticks, 13);

    desc["MaxExplodeFrame"] = 4;
    Bullet* looping = fire(desc, shooter(), kHigh, still);
    EXPECT_NE(dynamic_cast<engine::RepeatForever*>(looping->getExplodeAction()), nullptr)
        << "a set length repeats the animation";
}

TEST_F(BulletTest, AMirrorBulletsBodyPointLiesItsForwardOffsetToTheLeftAndItsShapeTakesTheLeftName) {
    // With the right-hand shape gone, a mirrored bullet can still get a body only if it asks for
    // another name. The normal bullet at the end then finds no shape and stays without a body.
    world->shapes.erase("Ball_R");
    VariantMap desc = bulletDesc();
    desc["BodyOffsetForward"] = 10.0f;
    desc["BodyOffsetUp"] = 4.0f;
    b2Vec2 still(0.0f, 0.0f);
    Bullet* mirror = fire(desc, shooter(true), kHigh, still);
    // Forward is to the left on the mirror side: 200 - 10 = 190. Up is the same on both sides: 300
    // + 4 = 304.
    EXPECT_EQ(mirror->getBodyPoint(), engine::Vec2(190.0f, 304.0f));
    ASSERT_NE(mirror->getBody(), nullptr);
    // The body lives in metres and the sprite in pixels, 32 to the metre, so the expected body x
    // is 190 / 32 = 5.9375. The body is there and in place right after the launch, before any
    // frame has run.
    EXPECT_NEAR(mirror->getBody()->GetPosition().x * 32.0f, 190.0f, 1e-3);
    EXPECT_NEAR(mirror->getBody()->GetPosition().y * 32.0f, 304.0f, 1e-3);

    Bullet* normal = fire(desc, shooter(false), kHigh, still);
    EXPECT_EQ(normal->getBodyPoint(), engine::Vec2(210.0f, 304.0f));
    EXPECT_EQ(normal->getBody(), nullptr) << "the normal side asks for Ball_R";
}

TEST_F(BulletTest, TheFlightAngleIsCountedCounterClockwiseFromTheRight) {
    struct Case {
        b2Vec2 speed;
        float angle;
    };
    // The result is not reduced to a range below 360: straight right gives 360 rather than 0, and
    // up-right gives 45 + 360 = 405. A plain 0 stands for a bullet without speed, so normalising
    // the angle would merge two cases that are distinct here.
    const Case cases[] = {{{1, 0}, 360}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 0}, {{1, 1}, 405}};
    for (const Case& c : cases) {
        b2Vec2 speed = c.speed;
        Bullet* bullet = fire(bulletDesc(), shooter(), kHigh, speed);
        EXPECT_NEAR(bullet->computeCurrentSpeedAngle(), c.angle, 1e-3) << c.speed.x << "," << c.speed.y;
    }
}

TEST_F(BulletTest, OffsetsAlongTheFlightTurnWithItAndMirrorWithoutSpeed) {
    struct Case {
        bool mirror;
        b2Vec2 speed;
        engine::Vec2 offset;
    };
    // Each row asks for 10 forward and 5 up. For a mirrored bullet flying left, a pure half turn
    // would give (-10, -5); the expected (-10, 5) shows that up is flipped as well and stays up.
    // Without speed there is no direction to turn to, so the shooter's side alone sets the sign of
    // x.
    const Case cases[] = {
        {false, {3, 0}, {10, 5}}, {true, {-3, 0}, {-10, 5}}, {true, {0, 0}, {-10, 5}}, {false, {0, 0}, {10, 5}}};
    for (const Case& c : cases) {
        b2Vec2 speed = c.speed;
        Bullet* bullet = fire(bulletDesc(), shooter(c.mirror), kHigh, speed);
        const engine::Vec2 offset = bullet->computeDirOffset(10.0f, 5.0f);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4) << c.mirror << " " << c.speed.x;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-4) << c.mirror << " " << c.speed.x;
        EXPECT_EQ(bullet->computeDirOffset(0.0f, 0.0f), engine::Vec2(0.0f, 0.0f));
    }
}

TEST_F(BulletTest, TheFilterFollowsTheCollisionTypeAndTheSide) {
    struct Case {
        int type;
        std::uint16_t normalCategory, normalMask, mirrorCategory, mirrorMask;
    };
    // Type 1 is type 0 with the two sides exchanged. Type 2 is the same for both sides, and its
    // mask joins the other two: 0x0021 | 0x0009 = 0x0029. Any type outside 0 to 2 tried here gets
    // zero bits, and in Box2D a zero mask lets the fixture meet nothing.
    const Case cases[] = {{0, 0x0040, 0x0021, 0x0080, 0x0009},
                          {1, 0x0080, 0x0009, 0x0040, 0x0021},
                          {2, 0x0100, 0x0029, 0x0100, 0x0029},
                          {3, 0, 0, 0, 0},
                          {-1, 0, 0, 0, 0}};
    b2Vec2 still(0.0f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        VariantMap desc = bulletDesc();
        desc["CollisionType"] = c.type;
        Bullet* normal = fire(desc, shooter(false), kHigh, still);
        Bullet* mirror = fire(desc, shooter(true), kHigh, still);
        EXPECT_EQ(normal->getCategoryBits(), c.normalCategory);
        EXPECT_EQ(normal->getMaskBits(), c.normalMask);
        EXPECT_EQ(mirror->getCategoryBits(), c.mirrorCategory);
        EXPECT_EQ(mirror->getMaskBits(), c.mirrorMask);
        // The getters could agree with the table while the physics uses something else, so the
        // bits are also read from the fixture itself.
        const b2Filter filter = normal->getBody()->GetFixtureList()->GetFilterData();
        EXPECT_EQ(filter.categoryBits, c.normalCategory);
        EXPECT_EQ(filter.maskBits, c.normalMask);
        // A sensor reports contacts without a physical response, so the bullet does not push the
        // fighters it touches.
        EXPECT_TRUE(normal->getBody()->GetFixtureList()->IsSensor());
    }
}

TEST_F(BulletTest, APlainBulletExplodesAtItsFirstContactAndSpawnsItsZonesWhereItStands) {
    StandingBrain* owner = shooter();
    addFighter<StandingBrain>(true, 300.0f);
    VariantMap desc = bulletDesc();
    VariantMap zone = zoneRow(0);
    zone["OffsetForward"] = 6.0f;
    desc["DamageZone"] = VariantList{zone};
    // At 12 m/s the bullet moves 6.4 pixels a frame, so even the full 100 pixels to the fighter's
    // centre take about 16 frames, well inside the cap of 60. The last argument is the shooter's
    // damage.
    Bullet* bullet = fire(desc, owner, engine::Vec2(200.0f, kStand), b2Vec2(12.0f, 0.0f), 50.0f);
    while (bullet->getState() == Bullet::STATE_MOVING && world->frameNumber < 60) world->frame();
    ASSERT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
    // The shapes touch before their centres meet, so the explosion point lies between the launch
    // and the fighter's x of 300.
    EXPECT_GT(bullet->getPositionX(), 200.0f);
    EXPECT_LT(bullet->getPositionX(), 300.0f);
    // Taken before the next frame, because that frame spawns the zone and the zone must be placed
    // from where the bullet stopped.
    const engine::Vec2 at = bullet->getPosition();
    world->frame();
    ASSERT_EQ(world->zones.size(), 1u);
    EXPECT_NEAR(world->zones.at(0)->getDamageCenter().x, at.x + 6.0f, 0.5f) << "forward along the flight";
    EXPECT_EQ(world->zones.at(0)->getCombatInfo().Damage, 50) << "the shooter's damage";
    EXPECT_NEAR(bullet->getBody()->GetLinearVelocity().Length(), 0.0f, 1e-6);
}

TEST_F(BulletTest, ARageSideMakesEveryZoneCriticalExceptInAChallengeAndRollsOtherwise) {
    VariantMap desc = bulletDesc();
    desc["MaxExplodeFrame"] = 0;
    desc["DamageZone"] = VariantList{zoneRow(0)};
    struct Case {
        bool rage;
        bool challenge;
        long draw;
        bool critical;
    };
    // CritRate 0.5: a draw of 49 is critical, 50 is not.
    const Case cases[] = {{true, false, 99, true},
                          {true, true, 0, false},
                          {false, false, 49, true},
                          {false, false, 50, false},
                          {false, true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rage << c.challenge << c.draw);
        world->normalRage = c.rage;
        // The manager is a singleton, so this flag outlives the bullet and the loop pass.
        ChallengeManager::getInstance()->setIsRuningChallenge(c.challenge);
        b2Vec2 still(0.0f, 0.0f);
        // The fraction in 100.9 shows where rounding happens. Damage is cut to 100 first and then
        // multiplied: 100 * 2.5 = 250. Multiplying first would give 252.
        Bullet* bullet = fire(desc, shooter(), kHigh, still, 100.9f, 0.5f, 2.5f);
        script({c.draw});
        bullet->handleExplode(nullptr);
        bullet->tick(0.0f);
        // The draw is used up even where rage or a challenge has already settled the result, so
        // the number of draws does not depend on the mode.
        EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u) << "one draw per zone";
        const CombatInfo& hit = world->zones.back()->getCombatInfo();
        EXPECT_EQ(hit.critical, c.critical);
        EXPECT_EQ(hit.Damage, c.critical ? 250 : 100);
        EXPECT_FLOAT_EQ(hit.critDamageFactor, 2.5f);
    }
    // The last case left the challenge on, and a challenge rules out critical hits by itself. With
    // it still on, the mirror check below would pass without saying anything about rage.
    ChallengeManager::getInstance()->setIsRuningChallenge(false);
    world->normalRage = true;
    b2Vec2 still(0.0f, 0.0f);
    // A critical rate of 0 leaves rage as the one possible source of a critical hit, and rage is
    // on for the normal side.
    Bullet* mirror = fire(desc, shooter(true), kHigh, still, 100.0f, 0.0f, 2.0f);
    script({0});
    mirror->handleExplode(nullptr);
    mirror->tick(0.0f);
    EXPECT_FALSE(world->zones.back()->getCombatInfo().critical) << "the mirror side is never in rage";
}

TEST_F(BulletTest, WithoutTheShootersDamageTheZonesKeepTheirRowsDamageAndDrawNothing) {
    VariantMap desc = bulletDesc();
    desc["MaxExplodeFrame"] = 0;
    desc["DamageZone"] = VariantList{zoneRow(0, 33)};
    b2Vec2 still(0.0f, 0.0f);
    // No damage is passed to fire(), so the row's own 33 has to reach the zone unchanged.
    Bullet* bullet = fire(desc, shooter(), kHigh, still);
    script({0});
    bullet->handleExplode(nullptr);
    bullet->tick(0.0f);
    // The scripted draw is still waiting, which proves that no roll took place. It is cleared next
    // so that a later draw cannot pick it up.
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 1u);
    RandomSource::getInstance()->clearScript();
    EXPECT_EQ(world->zones.back()->getCombatInfo().Damage, 33);
    EXPECT_FALSE(world->zones.back()->getCombatInfo().critical);
}

TEST_F(BulletTest, ZonesTakeTheShootersSkillAddsWhileItIsThereAndNoneOnceItHasGone) {
    StandingBrain* owner = shooter();
    owner->setAnimalID(0);
    // The row's own damage is 0, so the result of 30 is made up of the shooter's 20 and the
    // skill's 10 alone.
    VariantMap zone = zoneRow(0, 0);
    zone["SkillDamageAdd"]["CurveID"] = 0;
    zone["SkillDamageAdd"]["SkillSlot"] = 0;
    VariantMap desc = bulletDesc();
    desc["MaxExplodeFrame"] = 0;
    desc["CheckBulletExplode"] = true;
    desc["DamageZone"] = VariantList{zone};
    b2Vec2 still(0.0f, 0.0f);
    Bullet* present = fire(desc, owner, kHigh, still, 20.0f);
    // Both bullets are launched while the shooter is alive; this one must lose its shooter between
    // launch and explosion.
    Bullet* orphan = fire(desc, owner, kHigh, still, 20.0f);
    present->handleExplode(nullptr);
    present->tick(0.0f);
    EXPECT_EQ(world->zones.back()->getCombatInfo().Damage, 30) << "20 + the skill number 10";
    EXPECT_EQ(owner->explodeEnds, 1);

    // The ID is saved first because the pointer must not be used once the brain is destroyed. The
    // frame after the destruction lets the removal take effect before the lookup.
    const int ownerID = owner->getBrainID();
    world->destroyBrain(owner);
    world->frame();
    ASSERT_EQ(world->findBrainByID(ownerID), nullptr);
    orphan->handleExplode(nullptr);
    orphan->tick(0.0f);
    EXPECT_EQ(world->zones.back()->getCombatInfo().Damage, 20);
    EXPECT_TRUE(orphan->isFinished()) << "the end is reported to no one";
}

TEST_F(BulletTest, EffectsAndTheExplosionSoundComeAtTheirExplosionFramesAtTheSpritePosition) {
    files().writeStringToFile("x", files().getWritablePath() + "boom.mp3");
    VariantMap desc = bulletDesc();
    desc["MaxExplodeFrame"] = 3;
    desc["ExplodeSFX"]["AppearFrame"] = 2;
    desc["ExplodeSFX"]["SfxName"] = "boom.mp3";
    VariantMap effect;
    effect["AppearFrame"] = 1;
    effect["ZPosition"] = 2;
    effect["VfxDesc"]["VfxClassName"] = "WorldVfx";
    desc["ExplodeWorldVfxDescArray"] = VariantList{effect};
    b2Vec2 still(0.0f, 0.0f);
    Bullet* bullet = fire(desc, shooter(true), kHigh, still);
    bullet->handleExplode(nullptr);
    // Counts the journal anew at each call, so the same check works before and after the sound is
    // due.
    auto played = [] {
        return engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect).size();
    };
    // Tick 1 serves frame 0, where nothing is due. Tick 2 serves frame 1 and brings the effect,
    // tick 3 serves frame 2 and brings the sound.
    bullet->tick(0.0f);
    EXPECT_TRUE(world->effects.empty());
    bullet->tick(0.0f);
    ASSERT_EQ(world->effects.size(), 1u);
    EXPECT_EQ(world->effects[0].position, kHigh);
    EXPECT_EQ(world->effects[0].layer, 2);
    EXPECT_TRUE(world->effects[0].mirrored);
    EXPECT_EQ(played(), 0u);
    bullet->tick(0.0f);
    EXPECT_EQ(played(), 1u);
}

TEST_F(BulletTest, AnAbsorbedBulletStopsAndLeavesAfterItsAbsorbAnimation) {
    addFrames("Soak", 3);
    VariantMap desc = bulletDesc();
    desc["AbsorbAnimName"] = "Soak";
    Bullet* bullet = fire(desc, shooter(), kHigh, b2Vec2(5.0f, 0.0f));
    world->frame();
    bullet->handleAbsob();
    EXPECT_EQ(bullet->getState(), Bullet::STATE_ABSORBED);
    EXPECT_EQ(bullet->getActionByTag(Bullet::kAnimationTag), bullet->getAbsorbAction());
    EXPECT_NEAR(bullet->getBody()->GetLinearVelocity().Length(), 0.0f, 1e-6);
    // A repeated call must do no harm: the bullet still leaves in the tick counted from the first
    // one.
    bullet->handleAbsob();
    // Three animation frames at 2 ticks each make 6 ticks, and the bullet leaves in the 7th, the
    // same inclusive count as for an explosion.
    for (int tick = 1; tick <= 6; ++tick) {
        bullet->tick(0.0f);
        EXPECT_FALSE(bullet->isFinished()) << tick;
    }
    bullet->tick(0.0f);
    EXPECT_TRUE(bullet->isFinished());

    Bullet* bare = fire(bulletDesc(), shooter(), kHigh, b2Vec2(5.0f, 0.0f));
    bare->handleAbsob();
    bare->tick(0.0f);
    EXPECT_TRUE(bare->isFinished()) << "without an absorb animation it goes at once";
}

TEST_F(BulletTest, TheMoveSoundLoopsFromSetUpPausesResumesAndStopsAtTheExplosion) {
    files().writeStringToFile("x", files().getWritablePath() + "whirr.mp3");
    auto* audio = engine::SimpleAudioEngine::getInstance();
    VariantMap desc = bulletDesc();
    desc["MoveSFXName"] = "whirr.mp3";
    Bullet* bullet = fire(desc, shooter(), kHigh, b2Vec2(1.0f, 0.0f));
    const unsigned id = static_cast<unsigned>(bullet->getMoveSound());
    ASSERT_GT(id, 0u);
    EXPECT_EQ(audio->getEffectState(id), engine::SimpleAudioEngine::EffectState::Playing);
    // The bullet joins the world in its first frame, and the pause and resume that follow go
    // through the world rather than the bullet.
    world->frame();
    world->pauseSound();
    EXPECT_EQ(audio->getEffectState(id), engine::SimpleAudioEngine::EffectState::Paused);
    world->resumeSound();
    EXPECT_EQ(audio->getEffectState(id), engine::SimpleAudioEngine::EffectState::Playing);
    bullet->handleExplode(nullptr);
    EXPECT_EQ(audio->getEffectState(id), engine::SimpleAudioEngine::EffectState::Stopped);
    // The bullet gives up the sound's id when it stops it. A later pause of the whole world
    // therefore leaves the stopped sound alone.
    EXPECT_EQ(bullet->getMoveSound(), -1);
    world->pauseSound();
    EXPECT_EQ(audio->getEffectState(id), engine::SimpleAudioEngine::EffectState::Stopped);

    desc["MoveSFXName"] = "../whirr.mp3";
    Bullet* sneaky = fire(desc, shooter(), kHigh, b2Vec2(1.0f, 0.0f));
    EXPECT_EQ(sneaky->getMoveSound(), -1) << "only plain names are played";
}

TEST_F(BulletTest, ABulletWithoutABodyLogsOnceAndExplodesInItsFirstTickSoItsZonesStillCome) {
    VariantMap desc = bulletDesc();
    desc.erase("BodyCollisionName");
    desc["MaxExplodeFrame"] = 0;
    desc["DamageZone"] = VariantList{zoneRow(0)};
    Bullet* bullet = fire(desc, shooter(), kHigh, b2Vec2(5.0f, 0.0f));
    EXPECT_EQ(app.log().count("BodyCollisionName"), 1);
    // The first frame only turns the bullet to exploding; the second serves explosion frame 0,
    // spawns the zone and, with a length of 0, finishes the bullet.
    world->frame();
    EXPECT_EQ(bullet->getState(), Bullet::STATE_EXPLODING);
    world->frame();
    EXPECT_EQ(world->zones.size(), 1u);
    EXPECT_TRUE(bullet->isFinished());

    VariantMap unknown = bulletDesc();
    unknown["BodyCollisionName"] = "Nowhere";
    Bullet* shapeless = fire(unknown, shooter(), kHigh, b2Vec2(5.0f, 0.0f));
    EXPECT_EQ(shapeless->getBody(), nullptr);
    // The logged name carries the side suffix, so it shows the shape that was really looked up.
    EXPECT_TRUE(app.log().contains("Nowhere_R"));
    world->frame();
    EXPECT_EQ(shapeless->getState(), Bullet::STATE_EXPLODING);
}

TEST_F(BulletTest, AFinishedBulletIgnoresContactsAndTicksAndItsBodyGoesWithItsSprite) {
    Bullet* bullet = fire(bulletDesc(), shooter(), kHigh, b2Vec2(1.0f, 0.0f));
    world->frame();
    // Counted after the bullet has joined. Other bodies may be in the world too, so the test
    // compares with this number instead of expecting a fixed one.
    const int bodies = world->getWorld()->GetBodyCount();
    bullet->handleExplode(nullptr);
    frames(3);
    EXPECT_TRUE(bullet->isFinished());
    EXPECT_EQ(world->getWorld()->GetBodyCount(), bodies - 1);
    EXPECT_EQ(bullet->getBody(), nullptr);
    // A finished bullet is back in the idle state. A late contact or tick must not restart it, or
    // it would be unregistered a second time.
    bullet->handleExplode(nullptr);
    bullet->tick(0.0f);
    EXPECT_EQ(bullet->getState(), Bullet::STATE_IDLE);
    EXPECT_EQ(world->unregistered.size(), 1u);
}

TEST_F(BulletTest, AnExplosionReportsTheBulletTriggerWhileTheTutorialRuns) {
    TutorialRecorder tutorial(true);
    // Two triggers are lined up but one match is wanted: the second handleExplode() finds the
    // bullet already exploding and must not report again.
    tutorial.expect({TutorialTriggerId::kBulletExplodes, TutorialTriggerId::kBulletExplodes});
    Bullet* bullet = fire(bulletDesc(), shooter(), kHigh, b2Vec2(1.0f, 0.0f));
    bullet->handleExplode(nullptr);
    bullet->handleExplode(nullptr);
    EXPECT_EQ(tutorial.matched(), 1u) << "(10, 0), once";
    tutorial.setRunning(false);
    tutorial.expect({TutorialTriggerId::kBulletExplodes});
    fire(bulletDesc(), shooter(), kHigh, b2Vec2(1.0f, 0.0f))->handleExplode(nullptr);
    EXPECT_TRUE(tutorial.checks().empty());
}

TEST_F(BulletTest, MirrorFlipsApplyToTheMoveAndOnlyTheExplodeFlipToTheExplosion) {
    VariantMap desc = bulletDesc();
    desc["BulletScale"] = 2.0f;
    desc["NeedFlipMoveX"] = true;
    desc["NeedFlipMoveY"] = true;
    desc["NeedFlipExplodeX"] = true;
    Bullet* mirror = fire(desc, shooter(true), kHigh, b2Vec2(-1.0f, 0.0f));
    EXPECT_FLOAT_EQ(mirror->getScaleX(), -2.0f);
    EXPECT_FLOAT_EQ(mirror->getScaleY(), -2.0f);
    // The explosion works out its flips afresh from the scale of 2. X stays at -2 instead of being
    // flipped back, and Y returns to 2 because no explode flip is set for it.
    mirror->handleExplode(nullptr);
    EXPECT_FLOAT_EQ(mirror->getScaleX(), -2.0f);
    EXPECT_FLOAT_EQ(mirror->getScaleY(), 2.0f);
    Bullet* normal = fire(desc, shooter(false), kHigh, b2Vec2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(normal->getScaleX(), 2.0f);
    normal->handleExplode(nullptr);
    EXPECT_FLOAT_EQ(normal->getScaleX(), 2.0f);
}

TEST_F(BulletTest, BulletsHeldPastTheirWorldLeaveTheirBodiesToIt) {
    CombatWorld* other = CombatWorld::create();
    // This reference, together with the drain further down, lets the test choose the moment at
    // which the world dies while the bullets live on.
    other->retain();
    other->initPhysics();
    other->shapes = world->shapes;
    auto make = [other] {
        Bullet* bullet = Bullet::create();
        bullet->setGameLayer(other);
        bullet->setPosition(100.0f, 300.0f);
        bullet->setupWithProp(bulletDesc(), 0, 0, 0, false);
        b2Vec2 speed(1.0f, 0.0f);
        bullet->setStartSpeed(speed);
        other->registerBullet(bullet);
        bullet->retain();
        return bullet;
    };
    Bullet* flying = make();
    other->frame();
    // Registered after the frame, so this bullet has not joined yet when the world goes. The pair
    // covers both a joined and a waiting bullet.
    Bullet* waiting = make();
    ASSERT_NE(flying->getBody(), nullptr);
    other->release();
    engine::AutoreleasePool::instance().drain();
    // A Box2D world frees its bodies with itself, so a bullet must drop its pointers and not
    // destroy its body again. The release at the end of the loop runs the bullet's clean-up with
    // no world left.
    for (Bullet* bullet : {flying, waiting}) {
        EXPECT_EQ(bullet->getBody(), nullptr);
        EXPECT_EQ(bullet->getGameLayer(), nullptr);
        EXPECT_EQ(bullet->getOwnerBrain(), nullptr);
        bullet->release();
    }
}

TEST_F(BulletTest, APlainBulletKeepsItsStartSpeedEveryTickWhateverItsGravityScale) {
    for (float gravity : {0.0f, 1.0f, 3.0f}) {
        SCOPED_TRACE(gravity);
        VariantMap desc = bulletDesc();
        desc["GravityScale"] = gravity;
        Bullet* bullet = fire(desc, shooter(), kHigh, b2Vec2(2.0f, 0.0f));
        world->frame();  // joins the world
        ASSERT_NE(bullet->getBody(), nullptr);
        EXPECT_FLOAT_EQ(bullet->getBody()->GetGravityScale(), gravity);
        for (int tick = 0; tick < 30; ++tick) world->frame();
        ASSERT_EQ(bullet->getState(), Bullet::STATE_MOVING);
        // Gravity acts within one physics step only; it never builds up.
        const b2Vec2 stepped = bullet->getBody()->GetLinearVelocity();
        EXPECT_FLOAT_EQ(stepped.x, 2.0f);
        // Each tick sets the start speed again and the step then adds gravity once: for a scale of
        // 3 that is -10 * 3 / 60 = -0.5 m/s. Left to build up over 31 steps it would be -15.5.
        EXPECT_NEAR(stepped.y, -10.0f * gravity / 60.0f, 1e-4f);
        // The joining frame moves the bullet too, hence 31 steps: 2 * 32 * 31 / 60 is about 33
        // pixels.
        EXPECT_NEAR(bullet->getPositionX(), kHigh.x + 2.0f * 32.0f * 31.0f / 60.0f, 1.0f) << "at 2 m/s";
        // About 0.09 px a tick for each unit of scale; an arc would have
        // fallen some 43 px per unit by now.
        EXPECT_GE(bullet->getPositionY(), kHigh.y - 1.0f - 3.0f * gravity) << "no arc";
        bullet->updateMove();
        EXPECT_EQ(bullet->getBody()->GetLinearVelocity(), b2Vec2(2.0f, 0.0f));
        bullet->handleExplode(nullptr);
    }
}

TEST_F(BulletTest, ABulletDestroyedInFlightStopsItsMoveSound) {
    files().writeStringToFile("x", files().getWritablePath() + "whirr.mp3");
    auto* audio = engine::SimpleAudioEngine::getInstance();
    VariantMap desc = bulletDesc();
    desc["MoveSFXName"] = "whirr.mp3";
    auto* bullet = Bullet::create();
    // The bullet is not registered with the world, so once the pool is drained this is the last
    // reference. The release below then destroys it in mid-flight, with no explosion to stop the
    // sound.
    bullet->retain();
    bullet->setGameLayer(world);
    bullet->setPosition(kHigh);
    bullet->setupWithProp(desc, 0, 0, 0, false);
    b2Vec2 speed(1.0f, 0.0f);
    bullet->setStartSpeed(speed);
    const unsigned id = static_cast<unsigned>(bullet->getMoveSound());
    ASSERT_GT(id, 0u);
    engine::AutoreleasePool::instance().drain();
    ASSERT_EQ(bullet->getState(), Bullet::STATE_MOVING);
    EXPECT_EQ(audio->getEffectState(id), engine::SimpleAudioEngine::EffectState::Playing);
    bullet->release();
    EXPECT_EQ(audio->getEffectState(id), engine::SimpleAudioEngine::EffectState::Stopped);
}

}  // namespace
