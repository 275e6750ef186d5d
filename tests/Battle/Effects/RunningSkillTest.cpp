/*
 * Runs skills tick by tick and checks when they change phase, spawn, play sounds or move their
 * owner. A skill is built from a row for an owner and given a start phase length; each tick then
 * handles one frame, beginning with frame 0, so an entry for frame N acts in tick N + 1. Results
 * are read from what the world, the sounds, the owner's velocity and the shooter's shots have
 * recorded.
 */
#include <string>
#include <vector>

#include "Battle/Effects/BattleSkill.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/Units/GameFactory.h"
#include "Battle/Units/Hits/HitFixture.h"

namespace {

// A fighter that keeps the bullets it is asked for.
class ShooterBrain : public HitBrain {
public:
    // The entry is held by value, so it can still be checked after the call that passed the row by
    // reference.
    struct Shot {
        int host, attackerId;
        engine::Vec2 origin;
        b2Vec2 speed;
        engine::Vec2 offset;
        VariantMap entry;
    };
    static ShooterBrain* create() { return engine::createAndInit<ShooterBrain>(); }
    Bullet* generateBullet(Character*, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed, engine::Vec2 offset,
                           const VariantMap& row) override {
        shots.push_back({host, attackerId, origin, speed, offset, row});
        // No bullet exists afterwards, so the skill has to get along with null; the tests look at
        // the recorded arguments instead.
        return nullptr;
    }
    std::vector<Shot> shots;
};

VariantMap entryAt(int frame, VariantMap more = {}) {
    more["AppearFrame"] = frame;
    return more;
}

class RunningSkillTest : public HitTest {
protected:
    // Set-up with the owner comes first, the start length after it. The extra reference taken here
    // keeps the skill alive after it leaves its owner, so a test can go on ticking a finished
    // skill.
    template <class Skill = BattleSkill>
    Skill* start(Brain* owner, VariantMap row, int startFrames) {
        Skill* skill = Skill::create();
        skill->retain();
        skills.push_back(skill);
        skill->setupWithProp(row, owner);
        skill->setStartFrameCount(startFrames);
        return skill;
    }
    void TearDown() override {
        // One release for each retain in start, done before the base fixture is torn down.
        for (RunningSkill* skill : skills) skill->release();
        HitTest::TearDown();
    }
    static void ticks(RunningSkill* skill, int n) {
        for (int i = 0; i < n; ++i) skill->tick(GameLayer::kFrameTime);
    }

    std::vector<RunningSkill*> skills;
};

// A start length of 10 covers frames 0 to 10, so eleven ticks. The twelfth, frame 11, still plays
// its sound but spawns no zone, and it ends the phase.
TEST_F(RunningSkillTest, TheStartPhaseHandlesItsLastFrameButSpawnsOnlyUpToItsLength) {
    HitBrain* owner = makeFighter(false);
    // The sound for frame 0 is listed last and still plays first: the frame decides, not the place
    // in the list.
    const VariantMap row{
        {"SkillSFXArray", VariantList{entryAt(11, {{"SfxName", "late.mp3"}}), entryAt(12, {{"SfxName", "never.mp3"}}),
                                      entryAt(0, {{"SfxName", "first.mp3"}})}},
        {"DamageZone", VariantList{entryAt(11), entryAt(10)}},
    };
    BattleSkill* skill = start(owner, row, 10);
    ticks(skill, 10);
    EXPECT_TRUE(world->registered.empty());
    ticks(skill, 1);
    EXPECT_EQ(world->registered.size(), 1u) << "the zone at 10 in the eleventh tick";
    ticks(skill, 1);
    EXPECT_EQ(skill->getPhase(), RunningSkill::PHASE_RUNNING) << "the twelfth tick ends the start phase";
    ticks(skill, 10);
    EXPECT_EQ(world->registered.size(), 1u) << "the zone at 11 never";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"first.mp3", "late.mp3"}));
}

TEST_F(RunningSkillTest, UnsetPhasesEndTwoTicksAfterTheStartPhaseAndTheSkillLeavesItsOwner) {
    HitBrain* owner = makeFighter(false);
    RunningSkill* skill = start<RunningSkill>(owner, VariantMap{}, 3);
    std::vector<int> phases;
    for (int i = 0; i < 8; ++i) {
        skill->tick(GameLayer::kFrameTime);
        phases.push_back(skill->getPhase());
    }
    // A length of 3 shows phase 0 after four ticks, and the fifth ends it. The unset phases take a
    // tick each, then the phase is -1. The eighth tick changes nothing, and the removal is queued
    // just once.
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 0, 1, 2, -1, -1}));
    EXPECT_EQ(owner->queuedSkillRemovals(), 1u);
}

TEST_F(RunningSkillTest, SetRunningAndEndPhasesLastOneTickMoreThanTheirLength) {
    HitBrain* owner = makeFighter(false);
    RunningSkill* skill = start<RunningSkill>(owner, VariantMap{}, 0);
    skill->setRunningFrameCount(2);
    skill->setEndFrameCount(1);
    std::vector<int> phases;
    for (int i = 0; i < 7; ++i) {
        skill->tick(GameLayer::kFrameTime);
        phases.push_back(skill->getPhase());
    }
    // A length of n shows for n + 1 ticks: 0 gives one tick of start, 2 gives three of running, 1
    // gives two of end.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 1, 2, 2, -1})) << "running 3 ticks, end 2";
}

TEST_F(RunningSkillTest, AStoppedSkillSpawnsAndPlaysNothingMore) {
    HitBrain* owner = makeFighter(false);
    const VariantMap row{
        {"SkillSFXArray", VariantList{entryAt(3, {{"SfxName", "late.mp3"}})}},
        {"DamageZone", VariantList{entryAt(3)}},
    };
    BattleSkill* stopped = start(owner, row, 10);
    ticks(stopped, 2);
    stopped->stopSkill();
    EXPECT_EQ(owner->queuedSkillRemovals(), 1u);
    ticks(stopped, 5);
    BattleSkill* cut = start(owner, row, 10);
    ticks(cut, 2);
    // Unlike stopSkill, this moves the skill on to its running phase, yet the start phase's
    // pending entries for frame 3 are dropped too.
    cut->stopStartState();
    EXPECT_EQ(cut->getPhase(), RunningSkill::PHASE_RUNNING);
    ticks(cut, 5);
    EXPECT_TRUE(world->registered.empty());
    EXPECT_TRUE(sounds().empty());
}

// An impulse holds from its start frame through start plus play frames, both ends included: the
// first covers 5 to 8, the second 6 to 16. Where they overlap the earlier one in the list wins, so
// the second shows from frame 9.
TEST_F(RunningSkillTest, TheFirstActiveImpulseSetsTheVelocityAndNoneActiveHoldsStill) {
    for (bool isMirror : {false, true}) {
        SCOPED_TRACE(isMirror);
        HitBrain* owner = makeFighter(isMirror);
        const VariantMap row{
            {"ImpulseArray",
             VariantList{
                 VariantMap{
                     {"StartImpulseFrame", 5}, {"PlayImpulseFrame", 3}, {"ForwardSpeed", 4.0f}, {"UpSpeed", 2.0f}},
                 VariantMap{
                     {"StartImpulseFrame", 6}, {"PlayImpulseFrame", 10}, {"ForwardSpeed", 9.0f}, {"UpSpeed", 7.0f}}}}};
        RunningSkill* skill = start<RunningSkill>(owner, row, 20);
        // With a leftover velocity the first five frames mean something: while no impulse of the
        // list is active, the skill has to set it to zero.
        characterOf(owner)->velocity = b2Vec2(5, 5);
        const float forward = isMirror ? -1.0f : 1.0f;
        for (int frame = 0; frame <= 12; ++frame) {
            SCOPED_TRACE(frame);
            skill->tick(GameLayer::kFrameTime);
            const b2Vec2 v = characterOf(owner)->velocity;
            if (frame < 5) {
                EXPECT_EQ(v, b2Vec2(0, 0));
            } else if (frame <= 8) {
                EXPECT_EQ(v, b2Vec2(4 * forward, 2));
            } else {
                EXPECT_EQ(v, b2Vec2(9 * forward, 7));
            }
        }
    }
}

TEST_F(RunningSkillTest, WithoutImpulsesTheVelocityIsLeftAlone) {
    HitBrain* owner = makeFighter(false);
    // A missing ImpulseArray differs from one with nothing active: no velocity is set at all, not
    // even zero.
    RunningSkill* skill = start<RunningSkill>(owner, VariantMap{{"SkillSFXArray", VariantList{}}}, 5);
    ticks(skill, 6);
    EXPECT_TRUE(characterOf(owner)->moves.empty());
}

TEST_F(RunningSkillTest, WorldAndLocalEffectsPlayOnTheOwner) {
    HitBrain* owner = makeFighter(true, 0, 260);
    const VariantMap row{
        {"LocalVFX", VariantList{VariantMap{{"VfxClassName", "LocalVfx"}}, VariantMap{{"VfxClassName", "LocalVfx"}}}},
        {"WorldVFX", VariantList{entryAt(2, {{"VfxDesc", VariantMap{{"VfxName", "flash"}}}, {"ZPosition", 3}})}},
    };
    RunningSkill* skill = start<RunningSkill>(owner, row, 5);
    // Local effects are on the owner right after set-up, before the first tick; the world effect
    // waits for frame 2, the third tick.
    EXPECT_EQ(owner->skillVfxCount(), 2u);
    EXPECT_EQ(skill->getHost(), 2);
    EXPECT_EQ(skill->getAttackerId(), owner->getBrainID());
    ticks(skill, 2);
    EXPECT_TRUE(world->effects.empty());
    ticks(skill, 1);
    ASSERT_EQ(world->effects.size(), 1u);
    EXPECT_EQ(engine::lookup(world->effects[0].desc, "VfxName").asString(), "flash");
    EXPECT_EQ(world->effects[0].position, engine::Vec2(260, 120));
    EXPECT_EQ(world->effects[0].layer, 3);
    EXPECT_TRUE(world->effects[0].mirrored);
}

TEST_F(RunningSkillTest, OnlyPlainSoundNamesArePlayed) {
    HitBrain* owner = makeFighter(false);
    const VariantMap row{{"SkillSFXArray", VariantList{entryAt(0, {{"SfxName", "../../secret.mp3"}}),
                                                       entryAt(0, {{"SfxName", "swing.mp3"}})}}};
    // Both entries are due in frame 0. The name with a path in it is passed over, and the next
    // entry still plays.
    ticks(start<RunningSkill>(owner, row, 3), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"swing.mp3"});
}

TEST_F(RunningSkillTest, LevelCountsUseTheFirstEntriesAndNeverMoreThanTheList) {
    // Curve 0 gives 2.9 at every level; curve 1 gives 9.
    writeSkillNumbers({{2.9f, 0.0f}, {9.0f, 0.0f}});
    HitBrain* owner = makeFighter(false);
    owner->setupSkillLevel(1, 1, 1, 1);
    const VariantList zones{entryAt(0), entryAt(0), entryAt(0)};
    struct Case {
        const char* name;
        VariantMap count;
        int expected;
    };
    // Fractions are dropped, so 2.9 means 2; 9 is limited by the three entries in the list; a slot
    // without a level gives 0 and so no zone at all.
    const Case cases[] = {
        {"2.9 uses two entries", VariantMap{{"CurveID", 0}, {"SkillSlot", 2}}, 2},
        {"9 is cut to the list", VariantMap{{"CurveID", 1}, {"SkillSlot", 0}}, 3},
        {"the rage slot names a level", VariantMap{{"CurveID", 0}, {"SkillSlot", 99}}, 2},
        {"a slot that names no level reads 0", VariantMap{{"CurveID", 1}, {"SkillSlot", 7}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so zones from the case before would be counted too.
        world->registered.clear();
        BattleSkill* skill = start(owner, VariantMap{{"DamageZone", zones}, {"DamageZoneCount", c.count}}, 3);
        EXPECT_EQ(skill->getZoneCount(), c.expected);
        ticks(skill, 1);
        EXPECT_EQ(static_cast<int>(world->registered.size()), c.expected);
        BattleSkill* shooter = start(owner,
                                     VariantMap{{"BulletArray", VariantList{VariantMap{}, VariantMap{}, VariantMap{}}},
                                                {"BulletCount", c.count}},
                                     3);
        EXPECT_EQ(shooter->getBulletCount(), c.expected);
    }
    // Without a count map the whole list is used, and without a list the count is 0.
    BattleSkill* plain = start(owner, VariantMap{{"DamageZone", zones}}, 3);
    EXPECT_EQ(plain->getZoneCount(), 3);
    EXPECT_EQ(plain->getBulletCount(), 0);
}

TEST_F(RunningSkillTest, ZonesComeFromTheOwnerAtTheOriginPoint) {
    world->initPhysics();
    world->shapes["Box_R"] = VariantMap{{"type", "Collision_Rect"}, {"width", 10}, {"height", 10}};
    HitBrain* owner = makeFighter(false, 0, 150);
    characterOf(owner)->setBodyOffsetX(4);
    characterOf(owner)->setBodyOffsetY(20);
    BattleSkill* skill = start(owner, VariantMap{{"DamageZone", VariantList{entryAt(1, {{"ShapeName", "Box"}})}}}, 5);
    script({99});
    ticks(skill, 2);
    ASSERT_EQ(world->registered.size(), 1u);
    // The body offset is added to where the fighter stands: 150 + 4 and 120 + 20.
    EXPECT_EQ(world->registered[0]->getDamageCenter(), engine::Vec2(154, 140));
    EXPECT_EQ(world->registered[0]->getCombatInfo().attackerId, owner->getBrainID());
}

TEST_F(RunningSkillTest, BulletsLeaveAtTheirFrameWithTheShotGeometryOfTheSide) {
    for (bool isMirror : {false, true}) {
        SCOPED_TRACE(isMirror);
        ShooterBrain* owner = makeFighter<ShooterBrain>(isMirror, 0, 200);
        characterOf(owner)->setBodyOffsetX(6);
        characterOf(owner)->setBodyOffsetY(30);
        // The rotation is in degrees from straight ahead, so 90 turns the speed of 10 straight up.
        // The forward part of the offset changes sign with the side, the up part does not.
        const VariantMap bullet{{"BulletAppearFrame", 2},
                                {"BulletRotation", 90.0f},
                                {"BulletOffsetForward", 12.0f},
                                {"BulletOffsetUp", 5.0f},
                                {"BulletDesc", VariantMap{{"BulletStartSpeed", 10.0f}}}};
        BattleSkill* skill = start(owner, VariantMap{{"BulletArray", VariantList{bullet}}}, 6);
        ticks(skill, 2);
        EXPECT_TRUE(owner->shots.empty());
        ticks(skill, 1);
        ASSERT_EQ(owner->shots.size(), 1u);
        const ShooterBrain::Shot& shot = owner->shots[0];
        EXPECT_EQ(shot.host, isMirror ? 2 : 0);
        EXPECT_EQ(shot.origin, engine::Vec2(206, 150));
        EXPECT_EQ(shot.offset, engine::Vec2(isMirror ? -12 : 12, 5));
        // The cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance.
        EXPECT_NEAR(shot.speed.x, 0.0f, 1e-5);
        EXPECT_NEAR(shot.speed.y, 10.0f, 1e-5);
        EXPECT_EQ(engine::lookup(shot.entry, "BulletAppearFrame").asInt(), 2) << "the entry is the row";

        const VariantMap desc{{"BulletStartSpeed", 10.0f}};
        const b2Vec2 ahead = skill->computeStartSpeedVec(desc, 0.0f);
        EXPECT_FLOAT_EQ(ahead.x, isMirror ? -10.0f : 10.0f);
        EXPECT_FLOAT_EQ(ahead.y, 0.0f);
        // 10 * cos 30 = 8.66 and 10 * sin 30 = 5; a mirrored owner turns just the x part around.
        const b2Vec2 up = skill->computeStartSpeedVec(desc, 30.0f);
        EXPECT_NEAR(up.x, isMirror ? -8.660254f : 8.660254f, 1e-5);
        EXPECT_NEAR(up.y, 5.0f, 1e-5);
        EXPECT_FLOAT_EQ(skill->computeAngle(bullet), 90.0f);
    }
}

TEST_F(RunningSkillTest, TheFactoryBuildsBothSkillClasses) {
    engine::Ref* running = GameFactory::CreateClass("RunningSkill");
    engine::Ref* battle = GameFactory::CreateClass("BattleSkill");
    EXPECT_NE(dynamic_cast<RunningSkill*>(running), nullptr);
    // A BattleSkill is also a RunningSkill, so the check above would pass even if both names built
    // the same class.
    EXPECT_EQ(dynamic_cast<BattleSkill*>(running), nullptr);
    EXPECT_NE(dynamic_cast<BattleSkill*>(battle), nullptr);
}

}  // namespace
