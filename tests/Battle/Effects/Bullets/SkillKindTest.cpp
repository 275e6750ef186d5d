// The skill kinds: where their shots start, how they are aimed, how fast
// they leave and what they spawn when.

#include <cmath>

#include "Battle/Effects/CrushSkill.h"
#include "Battle/Effects/MageSkill.h"
#include "Battle/Effects/MageSkillExtra.h"
#include "Battle/Effects/ShootArchSkill.h"
#include "Battle/Effects/ShootArchSkillMulti.h"
#include "Battle/Effects/ShootBrainSkill.h"
#include "Battle/Effects/ShootStraightSkill.h"
#include "Battle/Units/BrainArcher.h"
#include "Battle/Units/BrainMage.h"
#include "Battle/Units/BrainMageTarget.h"
#include "Battle/Units/BrainShooter.h"
#include "CombatWorldFixture.h"

namespace {

// Fighter kinds that stand still and keep their end reports; the tests tick
// the skills themselves.
template <class Kind>
class Still : public Kind {
public:
    static Still* create() { return engine::createAndInit<Still>(); }
    bool tick(float) override { return true; }
    // Replaces the fighter's own reaction with a counter, so a report leaves its state alone and
    // several reports in a row can be counted.
    void bulletExplodeEnd() override { ++reports; }
    int reports = 0;
};

// The tests build skills from small rows, tick them by hand and look at what appeared in the
// world. Ticks are counted from 1 but a skill's frames from 0, so an entry for frame n appears in
// tick n + 1.
class SkillKindTest : public CombatWorldFixture {
protected:
    template <class S>
    S* startSkill(VariantMap row, Brain* owner, int startFrames = 10) {
        S* skill = S::create();
        skill->setupWithProp(row, owner);
        // The start phase runs from frame 0 up to and including this count: 39 gives 40 ticks, and
        // the default 10 gives 11.
        skill->setStartFrameCount(startFrames);
        // The owner gets the skill in its running list, but the tests advance it through the
        // returned pointer.
        owner->addRunningSkill(skill);
        return skill;
    }
    // Entries share speed 10 and gravity scale 1, so tests of aim and timing only vary the frame,
    // the angle and the offsets from the origin.
    static VariantMap shotEntry(int frame, float rotation = 0.0f, float forward = 0.0f, float up = 0.0f) {
        VariantMap entry;
        entry["BulletAppearFrame"] = frame;
        entry["BulletRotation"] = rotation;
        entry["BulletOffsetForward"] = forward;
        entry["BulletOffsetUp"] = up;
        entry["BulletDesc"] = bulletDesc();
        entry["BulletDesc"]["BulletStartSpeed"] = 10.0f;
        entry["BulletDesc"]["GravityScale"] = 1.0f;
        return entry;
    }
    // The ticks (from 1) in which the count grew.
    template <class F>
    static std::vector<int> ticksThatGrew(RunningSkill* skill, int ticks, F count) {
        // A tick is listed once however many objects it made, so tests that care about the number
        // check the total as well.
        std::vector<int> grew;
        for (int tick = 1; tick <= ticks; ++tick) {
            const std::size_t before = count();
            skill->tick(0.0f);
            if (count() > before) grew.push_back(tick);
        }
        return grew;
    }
    std::size_t zoneCount() const { return world->zones.size(); }
    std::size_t bulletCount() const { return world->bullets.size(); }
    // Builds a mage whose target x is fixed by its row, as an offset from 240 under the key of its
    // side: 250.7 is written as 10.7.
    template <class Kind>
    Still<Kind>* mage(float targetX, bool mirror = false) {
        auto* brain = addFighter<Still<Kind>>(mirror, mirror ? 420.0f : 60.0f, 3);
        VariantMap row;
        row[mirror ? "BulletAppearPosMirror" : "BulletAppearPosNormal"] = targetX - 240.0f;
        brain->setupWithProp(row);
        return brain;
    }
};

// The interval of 10 fits four times into the 40 ticks of a start phase of 39. Running 60 ticks
// shows that nothing follows once the phase is over.
TEST_F(SkillKindTest, ACrushSkillSpawnsItsFirstZoneEveryCrushFrameRestTicksWhileItsStartPhaseLasts) {
    StandingBrain* owner = addFighter<StandingBrain>(false, 100.0f);
    VariantMap row;
    row["CrushFrameRest"] = 10;
    VariantMap zone = zoneRow(25);
    zone["OffsetForward"] = 5.0f;
    // Marks the first entry, so that a zone made from the second one would be noticed.
    zone["CombatInfo"]["HitSoundType"] = 3;
    row["DamageZone"] = VariantList{zone, zoneRow(0, 99)};
    auto* skill = startSkill<CrushSkill>(row, owner, 39);
    EXPECT_EQ(ticksThatGrew(skill, 60, [this] { return zoneCount(); }), (std::vector<int>{10, 20, 30, 40}));
    for (DamageZone* made : world->zones) EXPECT_EQ(made->getCombatInfo().HitSoundType, 3) << "always the first entry";
    EXPECT_NEAR(world->zones.at(0)->getDamageCenter().x, spriteOf(owner)->getBodyPoint().x + 5.0f, 1e-3);

    // A rest of 0 must not stop the skill or divide by zero: it means a zone every tick, here in
    // the 4 ticks of a start phase of 3.
    row["CrushFrameRest"] = 0;
    auto* everyTick = startSkill<CrushSkill>(row, owner, 3);
    EXPECT_EQ(ticksThatGrew(everyTick, 8, [this] { return zoneCount(); }), (std::vector<int>{1, 2, 3, 4}));

    // With an empty list the message comes while the skill is set up, and the ticks then make
    // nothing.
    row["DamageZone"] = VariantList();
    auto* empty = startSkill<CrushSkill>(row, owner, 3);
    EXPECT_TRUE(app.log().contains("no \"DamageZone\" entry"));
    EXPECT_TRUE(ticksThatGrew(empty, 8, [this] { return zoneCount(); }).empty());
}

TEST_F(SkillKindTest, AMageSkillStartsItsShotsAtTheTruncatedTargetXAndAFixedHeight) {
    auto* owner = mage<BrainMage>(250.7f);
    VariantMap row;
    row["BulletPosY"] = 20.5f;
    row["BulletArray"] = VariantList{shotEntry(0, 0.0f, 5.0f, 2.0f)};
    auto* skill = startSkill<MageSkill>(row, owner);
    EXPECT_EQ(skill->generateOriginPoint(), engine::Vec2(250.0f, 123.0f));
    skill->tick(0.0f);
    ASSERT_EQ(bulletCount(), 1u);
    EXPECT_EQ(world->bullets.at(0)->getPosition(), engine::Vec2(255.0f, 125.0f));

    // The origin lies 33 higher on the tablet, and its x stays the same.
    app.director()->setTargetPlatform(engine::kTargetPlatformTablet);
    auto* tablet = startSkill<MageSkill>(row, owner);
    EXPECT_EQ(tablet->generateOriginPoint(), engine::Vec2(250.0f, 156.0f));
    // The platform belongs to the director and not to the skill, so it is put back once the tablet
    // case is done.
    app.director()->setTargetPlatform(engine::kTargetPlatformAndroid);
}

// Both skills get the same owner and enemy, and the enemy moves afterwards. The fixed one still
// answers with the old 300, the following one with 350.5 cut to 350.
TEST_F(SkillKindTest, OnlyNeedChangeTargetPosMakesTheMageSkillFollowItsTarget) {
    auto* owner = mage<BrainMageTarget>(100.0f);
    StandingBrain* enemy = addFighter<StandingBrain>(true, 300.0f);
    VariantMap row;
    auto* fixed = startSkill<MageSkill>(row, owner);
    // Set only after the first skill was made, which therefore also covers a row without the key.
    row["NeedChangeTargetPos"] = true;
    auto* following = startSkill<MageSkill>(row, owner);
    EXPECT_FALSE(fixed->getNeedChangeTargetPos());
    spriteOf(enemy)->setPositionX(350.5f);
    EXPECT_FLOAT_EQ(fixed->generateOriginPoint().x, 300.0f);
    EXPECT_FLOAT_EQ(following->generateOriginPoint().x, 350.0f);
}

// Three enemies, of which two count as being in the air, and two entries in use give 2 x 2 = 4
// bullets: one above each of the two enemies in tick 3, and again in tick 5.
TEST_F(SkillKindTest, ExtraBulletsGoAboveEachEnemyInTheAirAndTheEndIsReportedAfterTheLastOnesAreSpawned) {
    auto* owner = mage<BrainMage>(200.0f);
    StandingBrain* high = addFighter<StandingBrain>(true, 300.0f, 0);
    StandingBrain* higher = addFighter<StandingBrain>(true, 360.0f, 1);
    addFighter<StandingBrain>(true, 420.0f, 2);
    high->setCurrentBrainState(BRAIN_STATE_FLOAT_FLOAT);
    // A frozen fighter counts as being in the air here, just like a floating one.
    higher->setCurrentBrainState(BRAIN_STATE_FREEZE);
    VariantMap row;
    // The third entry, for frame 6, lies beyond the count of two and must not fire.
    row["BulletArrayExtra"] = VariantList{shotEntry(2, 0.0f, 0.0f, 4.0f), shotEntry(4), shotEntry(6)};
    row["ExtraBulletCount"]["CurveID"] = 2;  // 2.9: two entries
    row["ExtraBulletCount"]["SkillSlot"] = 0;
    owner->setAnimalID(0);
    auto* skill = startSkill<MageSkillExtra>(row, owner);
    EXPECT_EQ(skill->getExtraCount(), 2);
    std::vector<std::size_t> madeAtReport;
    for (int tick = 1; tick <= 12; ++tick) {
        const int reports = owner->reports;
        skill->tick(0.0f);
        // Notes how many bullets existed whenever the owner got a report. The end is reported
        // again in each remaining tick of the start phase, here ticks 5 to 11.
        if (owner->reports > reports) madeAtReport.push_back(bulletCount());
    }
    ASSERT_EQ(bulletCount(), 4u);
    // The height does not depend on the enemy: the entry's offset of 4 is added to 113, while the
    // x is that of the enemy's body point.
    EXPECT_EQ(world->bullets.at(0)->getPosition(), engine::Vec2(spriteOf(high)->getBodyPoint().x, 117.0f));
    EXPECT_EQ(world->bullets.at(1)->getPosition(), engine::Vec2(spriteOf(higher)->getBodyPoint().x, 117.0f));
    EXPECT_FLOAT_EQ(world->bullets.at(2)->getPositionY(), 113.0f);
    ASSERT_EQ(madeAtReport.size(), 7u) << "frames 4 to 10 of the start phase";
    EXPECT_EQ(madeAtReport.front(), 4u) << "after the last due bullets";

    // Brings everyone to the ground, so the same owner can be used to show that the end is still
    // reported when no bullet had a target.
    high->setCurrentBrainState(BRAIN_STATE_IDLE);
    higher->setCurrentBrainState(BRAIN_STATE_IDLE);
    owner->reports = 0;
    row["ExtraBulletCount"]["CurveID"] = 3;  // 3, one past the list's end
    row["BulletArrayExtra"] = VariantList{shotEntry(2), shotEntry(4)};
    auto* grounded = startSkill<MageSkillExtra>(row, owner);
    EXPECT_EQ(grounded->getExtraCount(), 2);
    EXPECT_TRUE(app.log().contains("ExtraBulletCount 3 cut to the 2 entries"));
    for (int tick = 1; tick <= 6; ++tick) grounded->tick(0.0f);
    EXPECT_EQ(bulletCount(), 4u) << "none without an enemy in the air";
    // The last entry is due in frame 4, so ticks 5 and 6 report the end.
    EXPECT_EQ(owner->reports, 2);
}

// The row gives no ExtraBulletCount, and its single entry fires all the same.
TEST_F(SkillKindTest, OnTheTabletExtraBulletsStartHigherAboveTheEnemyInTheAir) {
    struct Case {
        int platform;
        float height;
    };
    for (const Case& c : {Case{engine::kTargetPlatformAndroid, 113.0f}, Case{engine::kTargetPlatformTablet, 146.0f}}) {
        SCOPED_TRACE(c.platform);
        app.director()->setTargetPlatform(c.platform);
        auto* owner = mage<BrainMage>(200.0f);
        StandingBrain* high = addFighter<StandingBrain>(true, 300.0f, 0);
        high->setCurrentBrainState(BRAIN_STATE_FLOAT_FLOAT);
        VariantMap row;
        row["BulletArrayExtra"] = VariantList{shotEntry(1)};
        auto* skill = startSkill<MageSkillExtra>(row, owner);
        // Bullets of the first pass are still in the world, so the second pass counts from where
        // it starts.
        const std::size_t before = bulletCount();
        for (int tick = 1; tick <= 2; ++tick) skill->tick(0.0f);
        ASSERT_EQ(bulletCount(), before + 1);
        EXPECT_EQ(world->bullets.back()->getPosition(), engine::Vec2(spriteOf(high)->getBodyPoint().x, c.height));
        // The fighter stays in the world, and if it were still floating it would draw a second
        // bullet in the next pass.
        high->setCurrentBrainState(BRAIN_STATE_IDLE);
    }
    app.director()->setTargetPlatform(engine::kTargetPlatformAndroid);
}

// The speed comes from the range: sqrt(10 * 320 / 32) = 10, which at 45 degrees gives 7.0711 for
// both parts. A range of 40 is raised to 90, so it must give the same speed as 90 itself. A
// mirrored archer only changes the sign of x.
TEST_F(SkillKindTest, AnArchedShotLeavesAtTheSpeedThatCarriesItToTheArchersRangeOfAtLeast90) {
    struct Case {
        float range;
        bool mirror;
        b2Vec2 speed;
    };
    const float s90 = std::sqrt(10.0f * 90.0f / 32.0f) * std::cos(3.14159265f / 4.0f);
    const Case cases[] = {{320.0f, false, {7.0711f, 7.0711f}},
                          {320.0f, true, {-7.0711f, 7.0711f}},
                          {40.0f, false, {s90, s90}},
                          {90.0f, false, {s90, s90}}};
    int position = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        auto* archer = addFighter<Still<BrainArcher>>(c.mirror, 200.0f, position++);
        VariantMap archerRow;
        archerRow["DefaultTargetRange"] = c.range;
        archer->setupWithProp(archerRow);
        VariantMap row;
        auto* skill = startSkill<ShootArchSkill>(row, archer);
        VariantMap desc;
        desc["GravityScale"] = 1.0f;
        // A value far from the results, to show that an arched shot does not use the configured
        // speed.
        desc["BulletStartSpeed"] = 99.0f;
        const b2Vec2 v = skill->computeStartSpeedVec(desc, 45.0f);
        EXPECT_NEAR(v.x, c.speed.x, 1e-3);
        EXPECT_NEAR(v.y, c.speed.y, 1e-3);
        // Out of the way of the next case's target choice.
        archer->setIsAlive(false);
    }
}

// Checks the formula by flying the shot. It uses 60 degrees, where an angle left out of the speed
// would show: sqrt(100 / sin 120) is about 10.75, not the 10 that fits 45 degrees.
TEST_F(SkillKindTest, AnArchedBulletLaunchedSoLandsAtTheRangeAtItsLaunchHeight) {
    auto* archer = addFighter<Still<BrainArcher>>(false, 60.0f);
    VariantMap archerRow;
    archerRow["DefaultTargetRange"] = 320.0f;
    archer->setupWithProp(archerRow);
    VariantMap entry = shotEntry(0, 60.0f);
    entry["BulletDesc"]["BulletClass"] = "BulletArch";
    VariantMap row;
    row["BulletArray"] = VariantList{entry};
    auto* skill = startSkill<ShootArchSkill>(row, archer);
    skill->tick(0.0f);
    ASSERT_EQ(bulletCount(), 1u);
    Bullet* bullet = world->bullets.at(0);
    const engine::Vec2 start = bullet->getPosition();
    bool rose = false;
    while (world->frameNumber < 300) {
        world->frame();
        if (bullet->getPositionY() > start.y + 1.0f) rose = true;
        // At launch the bullet is already at its start height, so coming back only counts after it
        // has clearly risen.
        if (rose && bullet->getPositionY() <= start.y) break;
    }
    EXPECT_TRUE(rose);
    // The landing is seen at whole frames only, so the distance may be off by the last frame's
    // travel.
    EXPECT_NEAR(bullet->getPositionX() - start.x, 320.0f, 12.0f);
}

// The arched speed divides by the sine of twice the angle, which is zero at 0 and 90 degrees and
// negative at -30 and 120. Such shots use the configured speed of 10 along their angle instead,
// and so does a fighter without an archer's range.
TEST_F(SkillKindTest, AnArchedShotOutsideZeroToNinetyDegreesOrByAFighterThatIsNoArcherLeavesStraight) {
    auto* archer = addFighter<Still<BrainArcher>>(false, 60.0f);
    VariantMap row;
    auto* skill = startSkill<ShootArchSkill>(row, archer);
    VariantMap desc;
    desc["GravityScale"] = 1.0f;
    desc["BulletStartSpeed"] = 10.0f;
    for (float angle : {0.0f, 90.0f, -30.0f, 120.0f}) {
        SCOPED_TRACE(angle);
        const b2Vec2 v = skill->computeStartSpeedVec(desc, angle);
        EXPECT_NEAR(v.x, 10.0f * std::cos(angle * 3.14159265f / 180.0f), 1e-3);
        EXPECT_NEAR(v.y, 10.0f * std::sin(angle * 3.14159265f / 180.0f), 1e-3);
    }
    EXPECT_TRUE(app.log().contains("launched straight"));
    auto* plain = startSkill<ShootArchSkill>(row, addFighter<StandingBrain>(false, 80.0f, 1));
    // 10 * cos 45 is 7.0711, the configured speed split by the angle.
    EXPECT_NEAR(plain->computeStartSpeedVec(desc, 45.0f).x, 7.0711f, 1e-3);
    EXPECT_TRUE(app.log().contains("no archer"));
}

// Each count belongs to the group at the same index. The first takes 3 of 4 entries, the second
// asks for 10 and is cut to the 2 it has, and the third group has no count and stays silent.
TEST_F(SkillKindTest, AMultiArchedSkillShootsTheLevelCountsOfItsGroupsAtTheirFrames) {
    auto* archer = addFighter<Still<BrainArcher>>(false, 60.0f);
    VariantMap archerRow;
    archerRow["DefaultTargetRange"] = 320.0f;
    archer->setupWithProp(archerRow);
    archer->setAnimalID(0);
    VariantMap row;
    row["BulletArrayArray"] =
        VariantList{VariantList{shotEntry(1, 45.0f), shotEntry(1, 45.0f), shotEntry(3, 45.0f), shotEntry(3, 45.0f)},
                    VariantList{shotEntry(2, 45.0f), shotEntry(2, 45.0f)}, VariantList{shotEntry(2, 45.0f)}};
    VariantMap three, ten;
    three["CurveID"] = 3;
    ten["CurveID"] = 0;
    row["BulletCountArray"] = VariantList{three, ten};
    auto* skill = startSkill<ShootArchSkillMulti>(row, archer);
    EXPECT_EQ(skill->getGroupCounts(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(app.log().contains("bullet group 1 count 10 cut to its 2 entries"));
    EXPECT_TRUE(app.log().contains("3 bullet groups but 2 counts"));
    std::vector<std::size_t> counts;
    for (int tick = 1; tick <= 5; ++tick) {
        skill->tick(0.0f);
        counts.push_back(bulletCount());
    }
    // Tick 2 fires the two entries for frame 1, tick 3 the second group's two for frame 2, and
    // tick 4 the one entry for frame 3 that the count of 3 still covers. A sixth bullet would mean
    // that the third group or the fourth entry had fired.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 2, 4, 5, 5}));
    EXPECT_NEAR(world->bullets.at(0)->getSpeed().x, 7.0711f, 1e-3) << "arched";
}

// An attack waiting for a bullet that never comes would not end, so the skill must send its owner
// into retreat. The three skill kinds are tested separately, with an entry for frame 1 that
// becomes due in the second tick.
TEST_F(SkillKindTest, ASkillWhoseBulletCannotBeMadeEndsItsOwnersAttack) {
    VariantMap broken = shotEntry(1);
    broken["BulletDesc"]["BulletClass"] = "NoSuchBullet";
    // The extra skill shoots only at enemies in the air, so without this one it would not try to
    // make its bullet.
    StandingBrain* aloft = addFighter<StandingBrain>(true, 300.0f, 0);
    aloft->setCurrentBrainState(BRAIN_STATE_FLOAT_FLOAT);

    auto* plain = addFighter<Still<BrainMage>>(false, 60.0f, 0);
    VariantMap plainRow;
    plainRow["BulletArray"] = VariantList{broken};
    auto* multi = addFighter<Still<BrainArcher>>(false, 100.0f, 1);
    VariantMap multiRow;
    multiRow["BulletArrayArray"] = VariantList{VariantList{broken}};
    multiRow["BulletCountArray"] = VariantList{VariantMap{{"CurveID", 3}}};
    auto* extra = addFighter<Still<BrainMage>>(false, 140.0f, 2);
    VariantMap extraRow;
    extraRow["BulletArrayExtra"] = VariantList{broken};
    extraRow["ExtraBulletCount"] = VariantMap{{"CurveID", 3}, {"SkillSlot", 0}};

    struct Case {
        const char* name;
        Brain* owner;
        RunningSkill* skill;
    };
    // Done before the skills are made, so that each is set up for a fighter that is already
    // attacking.
    for (Brain* owner : std::initializer_list<Brain*>{plain, multi, extra}) {
        owner->setAnimalID(0);
        owner->setCurrentBrainState(BRAIN_STATE_ATTACK);
    }
    const Case cases[] = {
        {"BattleSkill", plain, startSkill<BattleSkill>(plainRow, plain)},
        {"ShootArchSkillMulti", multi, startSkill<ShootArchSkillMulti>(multiRow, multi)},
        {"MageSkillExtra", extra, startSkill<MageSkillExtra>(extraRow, extra)},
    };
    for (const Case& c : cases) {
        c.skill->tick(0.0f);
        // Shows that the retreat is caused by the failed bullet, not by merely starting the skill.
        EXPECT_EQ(c.owner->getCurrentBrainState(), BRAIN_STATE_ATTACK) << c.name << ": nothing due yet";
        c.skill->tick(0.0f);
        EXPECT_EQ(c.owner->getCurrentBrainState(), BRAIN_STATE_RETREAT) << c.name;
    }
    EXPECT_EQ(bulletCount(), 0u);
}

// The default x is an offset from 240 at height 0. From (100, 150) to (200, 0) the shot points
// 56.3 degrees down. For the mirrored fighter the way is 120 to the left, and its angle is still a
// plain downward one, as angles are measured from the facing direction.
TEST_F(SkillKindTest, ABrainAimedShotWithoutEnemiesAimsAtTheDefaultPointOnTheGround) {
    StandingBrain* owner = addFighter<StandingBrain>(false, 100.0f, 0, 150.0f);
    VariantMap row;
    row["DefaultTargetXNormal"] = -40.0f;
    row["DefaultTargetXMirror"] = 40.0f;
    auto* skill = startSkill<ShootBrainSkill>(row, owner);
    const float down = std::acos(100.0f / std::sqrt(100.0f * 100.0f + 150.0f * 150.0f)) * 180.0f / 3.14159265f;
    EXPECT_NEAR(skill->computeAngle(shotEntry(0)), -down, 1e-3) << "at (200, 0)";
    // To the mirrored fighter this one would be an enemy and so a target, and the default point
    // would not be used.
    owner->setIsAlive(false);

    StandingBrain* mirror = addFighter<StandingBrain>(true, 400.0f, 0, 150.0f);
    auto* mirrored = startSkill<ShootBrainSkill>(row, mirror);
    const float mirrorDown = std::acos(120.0f / std::sqrt(120.0f * 120.0f + 150.0f * 150.0f)) * 180.0f / 3.14159265f;
    EXPECT_NEAR(mirrored->computeAngle(shotEntry(0)), -mirrorDown, 1e-3) << "at (280, 0)";
}

// Both shoot from (100, 150) at an enemy at (300, 100), which is atan(50 / 200) = 14.036 degrees
// below. The straight shot keeps the size of that angle but turns it upward; it is not cut to 0.
TEST_F(SkillKindTest, AStraightShotNeverAimsDownWhereABrainAimedOneDoes) {
    auto* gunner = addFighter<Still<BrainShooter>>(false, 100.0f, 0, 150.0f);
    StandingBrain* plain = addFighter<StandingBrain>(false, 100.0f, 1, 150.0f);
    addFighter<StandingBrain>(true, 300.0f, 0, 100.0f);
    VariantMap row;
    auto* straight = startSkill<ShootStraightSkill>(row, gunner);
    auto* aimed = startSkill<ShootBrainSkill>(row, plain);
    EXPECT_NEAR(straight->computeAngle(shotEntry(0)), 14.036f, 1e-2);
    EXPECT_NEAR(aimed->computeAngle(shotEntry(0)), -14.036f, 1e-2);
    const b2Vec2 v = straight->computeStartSpeedVec(shotEntry(0).at("BulletDesc").asMap(), 14.036f);
    EXPECT_NEAR(v.y, 10.0f * std::sin(14.036f * 3.14159265f / 180.0f), 1e-3);

    // Start and target within one pixel.
    EXPECT_FLOAT_EQ(straight->computeAngle(shotEntry(0, 0.0f, 200.0f, -50.0f)), 0.0f);
    // The offsets of 200 and -50 move the start onto the enemy, where no direction exists. The
    // straight shot then goes level, the aimed one straight down.
    EXPECT_FLOAT_EQ(aimed->computeAngle(shotEntry(0, 0.0f, 200.0f, -50.0f)), -90.0f);
}

}  // namespace
