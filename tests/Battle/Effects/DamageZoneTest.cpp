/*
 * Sets up damage zones from rows of keys and checks their collision filter, their cycle of work
 * and rest, the hit record they build and how it reaches the fighters. zone() passes the row to
 * setupWithProp and registers the result with the world; frames() then runs the world, and a
 * sensor contact ends in the receieveCombatInfo of a TargetBrain, which stores the record. Tests
 * of the cycle alone call tick on the zone instead. Random draws have to be scripted before zone()
 * is called, because the buff is rolled during set-up.
 */
#include <string>
#include <vector>

#include "Battle/Effects/DamageZone.h"
#include "Battle/Units/Hits/HitFixture.h"

namespace {

// A fighter that keeps the records it receives and may rewrite them, as the
// real chain does.
class TargetBrain : public HitBrain {
public:
    static TargetBrain* create() { return engine::createAndInit<TargetBrain>(); }
    void receieveCombatInfo(CombatInfo& hit) override {
        // The copy is taken before the rewrite, so received shows the record as it arrived. The
        // change to hit goes through the reference and is seen by whoever gets the record next.
        received.push_back(hit);
        hit.Damage += rewrite;
    }
    // Does no work of its own, so the frames of a test bring in no fighter behaviour beside the
    // hits.
    bool tick(float) override { return true; }
    std::vector<CombatInfo> received;
    int rewrite = 0;
};

VariantMap box(float w, float h) { return VariantMap{{"type", "Collision_Rect"}, {"width", w}, {"height", h}}; }

class DamageZoneTest : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        world->initPhysics();
        // Both suffixes are needed: a zone of the normal side asks for the name with _R, one of
        // the mirror side for the name with _L.
        world->shapes["Box_R"] = box(80, 80);
        world->shapes["Box_L"] = box(80, 80);
    }

    DamageZone* zone(VariantMap row, bool isMirror = false, engine::Vec2 position = engine::Vec2(300, 200),
                     int attackerId = 0, float buffRateAdd = 0.0f) {
        // The row is taken by value, so filling in the default shape leaves the caller's map
        // unchanged and the same row can be used for several zones.
        if (!row.count("ShapeName")) row["ShapeName"] = "Box";
        DamageZone* made = DamageZone::create();
        // The maker is host 2 on the mirror side and 0 otherwise. The fixed point (100, 150) is
        // the origin of the hit, from which hit offsets are measured; it is not the place of the
        // zone.
        made->setupWithProp(row, isMirror ? 2 : 0, attackerId, 0, position, engine::Vec2(100, 150), world, 0.0f,
                            buffRateAdd, isMirror);
        world->registerDamageZone(made);
        return made;
    }
    // A fighter of a side with a dynamic combat sensor of 20 x 20 px at a
    // point, floating.
    TargetBrain* target(bool isMirror, engine::Vec2 at) {
        TargetBrain* brain = makeFighter<TargetBrain>(isMirror, 0, at.x);
        b2BodyDef def;
        // Box2D makes contacts only for pairs with at least one dynamic body. The zones are
        // kinematic, so the target has to be the dynamic one.
        def.type = b2_dynamicBody;
        def.gravityScale = 0.0f;
        // Box2D skips a pair when neither body is awake, so a resting fighter that fell asleep
        // could miss a later contact.
        def.allowSleep = false;
        // The physics world counts 32 pixels as one unit.
        def.position.Set(at.x / 32.0f, at.y / 32.0f);
        // The address is stored as that of an engine::Node, so the cast to that base has to come
        // before the cast to an integer, and a reader must cast back to the same type.
        def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(brain->getCharacter()));
        bodies.push_back(
            world->generateRectCollision(def, 10, 10, isMirror ? COLLISION_MIRROR_COMBAT : COLLISION_NORMAL_COMBAT,
                                         isMirror ? Character::kCombatMaskMirror : Character::kCombatMaskNormal, true));
        return brain;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    int multiLabels() const {
        int n = 0;
        // Counts over the whole journal, so the result is a running total for the test and not the
        // labels of one work phase.
        for (const std::string& line : hud->getJournal()) n += line == "multi";
        return n;
    }

    // In the order the targets were made, so back() is the body of the newest one.
    std::vector<b2Body*> bodies;
};

TEST_F(DamageZoneTest, TheFilterFollowsTheCollisionTypeAndTheMakersSide) {
    struct Case {
        int type;
        bool isMirror;
        std::uint16_t category, mask;
    };
    // Type 1 gives a side the bits that type 0 gives the other side. Type 2 is the same for both
    // sides, and its mask joins the two others: 0x0020 | 0x0008 = 0x0028. Any other type, here 3
    // and -1, leaves both at 0, so the zone touches nothing.
    const Case cases[] = {
        {0, false, 0x0200, 0x0020}, {0, true, 0x0400, 0x0008}, {1, false, 0x0400, 0x0008}, {1, true, 0x0200, 0x0020},
        {2, false, 0x0800, 0x0028}, {2, true, 0x0800, 0x0028}, {3, false, 0, 0},           {-1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.isMirror ? " mirror" : " normal"));
        DamageZone* made = zone(VariantMap{{"CollisionType", c.type}}, c.isMirror);
        EXPECT_EQ(made->getCategoryBits(), c.category);
        EXPECT_EQ(made->getMaskBits(), c.mask);
        ASSERT_NE(made->getBody(), nullptr);
        // The fixture's own filter is compared as well, since that is the one Box2D consults;
        // right getters alone would not show that the bits got there.
        const b2Filter filter = made->getBody()->GetFixtureList()->GetFilterData();
        EXPECT_EQ(filter.categoryBits, c.category);
        EXPECT_EQ(filter.maskBits, c.mask);
        EXPECT_TRUE(made->getBody()->GetFixtureList()->IsSensor());
        EXPECT_EQ(made->getBody()->GetType(), b2_kinematicBody);
    }
}

TEST_F(DamageZoneTest, TheShapeIsLookedUpWithTheZoneSuffixOfTheSide) {
    // The world has no shape called Slash. The names it was asked for are enough here, so the
    // zones need no body.
    zone(VariantMap{{"ShapeName", "Slash"}}, false);
    zone(VariantMap{{"ShapeName", "Slash"}}, true);
    EXPECT_EQ(world->askedShapes, (std::vector<std::string>{"Slash_R", "Slash_L"}));
}

TEST_F(DamageZoneTest, TheBodySitsAtTheZonePositionAndCarriesTheZone) {
    DamageZone* made = zone(VariantMap{}, false, engine::Vec2(320, 160));
    ASSERT_NE(made->getBody(), nullptr);
    // 320 / 32 = 10 and 160 / 32 = 5.
    EXPECT_FLOAT_EQ(made->getBody()->GetPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(made->getBody()->GetPosition().y, 5.0f);
    EXPECT_EQ(GameLayer::bodyOwner(made->getBody()), made);
    EXPECT_EQ(made->getDamageCenter(), engine::Vec2(320, 160));
}

TEST_F(DamageZoneTest, TheWorkAndRestCycleSwitchesTheBodyAndUnregistersOnTime) {
    struct Case {
        int work, rest, count;
        const char* enabledAfterTicks;  // one letter per tick from the first
        int unregisteredAt;
    };
    // A zone leaves at tick count * (work + rest) + work, with a work or rest of 0 taken as 1. For
    // 3/2/2 that is 2 * 5 + 3 = 13, for 2/0/1 it is 1 * 3 + 2 = 5. The body goes off at the tick
    // that ends a work phase (tick 3) and on at the one that ends a rest (tick 5). After the last
    // counted phase it stays off until the zone leaves. A count of 0 still gives one work phase.
    const Case cases[] = {
        {3, 2, 2, "11001110000000", 13}, {3, 2, 0, "110", 3},   {1, 1, 2, "01000", 5},
        {0, 0, 2, "01000", 5},           {0, 1, 2, "01000", 5}, {2, 0, 1, "10000", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.work << "/" << c.rest << "/" << c.count);
        // The cases share one world, so the entry of the case before has to go first.
        world->unregistered.clear();
        DamageZone* made = zone(VariantMap{{"WorkFrame", c.work}, {"RestFrame", c.rest}, {"WorkCount", c.count}});
        ASSERT_TRUE(made->getBody()->IsEnabled()) << "on from the set-up";
        std::string seen;
        int unregisteredAt = 0;
        // The first string is one tick longer than its cycle: tick 14 shows that a zone ticked
        // after it has left is not unregistered a second time.
        for (int tick = 1; tick <= static_cast<int>(std::string(c.enabledAfterTicks).size()); ++tick) {
            made->tick(GameLayer::kFrameTime);
            seen += made->getBody()->IsEnabled() ? '1' : '0';
            if (!unregisteredAt && !world->unregistered.empty()) unregisteredAt = tick;
        }
        EXPECT_EQ(seen, c.enabledAfterTicks);
        EXPECT_EQ(unregisteredAt, c.unregisteredAt);
        EXPECT_EQ(world->unregistered.size(), 1u) << "once";
    }
}

TEST_F(DamageZoneTest, AZoneWithoutItsShapeHasNoBodyButRunsItsCycle) {
    DamageZone* made = zone(VariantMap{{"ShapeName", "Missing"}, {"WorkFrame", 2}, {"WorkCount", 0}});
    EXPECT_EQ(made->getBody(), nullptr);
    made->tick(GameLayer::kFrameTime);
    EXPECT_TRUE(world->unregistered.empty());
    // Work 2 with count 0 ends at the second tick, just as it would with a body.
    made->tick(GameLayer::kFrameTime);
    EXPECT_EQ(world->unregistered.size(), 1u);
    TargetBrain* brain = target(true, engine::Vec2(300, 200));
    // The contact is handed in directly, because a zone without a body gets none from the physics.
    // The fighter must still receive nothing.
    made->handleDamage(bodies.back()->GetFixtureList());
    EXPECT_TRUE(brain->received.empty());
}

TEST_F(DamageZoneTest, TheDamageValueTakesTheSkillRateAndAddTowardZero) {
    DamageZone* plain = DamageZone::create();
    VariantMap row;
    plain->setupWithProp(row, 0, 0, 0, engine::Vec2(), engine::Vec2(), world, 12.5f, 0.0f, false);
    // 100 * 1.0 + 12.5 = 112.5, cut to 112. The critical factor is only stored in the record and
    // does not raise Damage here.
    plain->resetDamageValue(100, 1.5f, true);
    EXPECT_EQ(plain->getCombatInfo().Damage, 112);
    EXPECT_FLOAT_EQ(plain->getCombatInfo().critDamageFactor, 1.5f);
    EXPECT_TRUE(plain->getCombatInfo().critical);
    EXPECT_FLOAT_EQ(plain->getCombatInfo().armorFactor, 1.0f);

    DamageZone* halved = DamageZone::create();
    VariantMap rated{{"SkillDamageRate", 0.5f}};
    halved->setupWithProp(rated, 0, 0, 0, engine::Vec2(), engine::Vec2(), world, 12.5f, 0.0f, false);
    // 100 * 0.5 + 12.5 = 62.5, cut to 62. The rate applies to the base value and not to the add,
    // and it is also what armorFactor takes.
    halved->resetDamageValue(100, 1.5f, false);
    EXPECT_EQ(halved->getCombatInfo().Damage, 62);
    EXPECT_FLOAT_EQ(halved->getCombatInfo().armorFactor, 0.5f);
}

TEST_F(DamageZoneTest, TheHitIsReadFromTheRowsCombatInfo) {
    const VariantMap keys{
        {"Damage", 40},
        {"DamageType", 2},
        {"HitSoundType", 3},
        {"HitPauseFrameCount", 6},
        {"HitPauseAppearFrame", 2},
        {"FloatFlag", true},
        {"FloatFrame", 30},
        {"FloatVelocityForward", 4},
        {"FloatVelocityUp", 9},
        {"FloatResetFlag", true},
        {"FloatResetFrame", 12},
        {"FloatResetVelocityForward", 1},
        {"FloatResetVelocityUp", 2},
        {"KnockbackFlag", true},
        {"KnockbackVelocityForward", 5},
        {"KnockbackVelocityUp", 3},
        {"MagnetFlag", true},
        {"MagnetFrame", 8},
        {"MagnetForce", 0.25f},
        {"FreezeFlag", true},
        {"FreezeFrame", 50},
        {"PerfectStartFlag", true},
        {"PerfectResetFlag", true},
        {"PerfectFrame", 20},
        {"ArmorBreakFlag", true},
        {"CanDropHealthFlag", true},
        {"RagePerHit", 15.5f},
    };
    const CombatInfo hit = zone(VariantMap{{"CombatInfo", keys}}, false, engine::Vec2(), 7)->getCombatInfo();
    EXPECT_EQ(hit.Damage, 40);
    EXPECT_EQ(hit.damageType, 2);
    EXPECT_EQ(hit.HitSoundType, 3);
    EXPECT_EQ(hit.HitPauseFrameCount, 6);
    EXPECT_EQ(hit.HitPauseAppearFrame, 2);
    EXPECT_EQ(hit.host, 0);
    EXPECT_EQ(hit.attackerId, 7);
    EXPECT_EQ(hit.origin, engine::Vec2(100, 150));
    // The row names no buff, and -1 stands for none.
    EXPECT_EQ(hit.DamageBuffID, -1);
    EXPECT_TRUE(hit.FloatFlag && hit.FloatResetFlag && hit.KnockbackFlag && hit.MagnetFlag && hit.FreezeFlag);
    EXPECT_EQ(hit.FloatFrame, 30);
    EXPECT_FLOAT_EQ(hit.FloatVelocityForward, 4);
    EXPECT_FLOAT_EQ(hit.FloatVelocityUp, 9);
    EXPECT_EQ(hit.FloatResetFrame, 12);
    EXPECT_FLOAT_EQ(hit.FloatResetVelocityForward, 1);
    EXPECT_FLOAT_EQ(hit.FloatResetVelocityUp, 2);
    EXPECT_FLOAT_EQ(hit.KnockbackVelocityForward, 5);
    EXPECT_FLOAT_EQ(hit.KnockbackVelocityUp, 3);
    EXPECT_EQ(hit.MagnetFrame, 8);
    EXPECT_FLOAT_EQ(hit.MagnetForce, 0.25f);
    EXPECT_EQ(hit.FreezeFrame, 50);
    EXPECT_TRUE(hit.PerfectStartFlag && hit.PerfectResetFlag && hit.ArmorBreakFlag && hit.CanDropHealthFlag);
    EXPECT_EQ(hit.PerfectFrame, 20);
    EXPECT_FLOAT_EQ(hit.RagePerHit, 15.5f);
    // Critical and its factor are not read from the row; they keep these defaults until
    // resetDamageValue sets them.
    EXPECT_FALSE(hit.critical);
    EXPECT_FLOAT_EQ(hit.critDamageFactor, 1.0f);

    const CombatInfo mirrored = zone(VariantMap{{"CombatInfo", keys}}, true)->getCombatInfo();
    EXPECT_EQ(mirrored.host, 2);
    // The same keys on the mirror side lose their hit pause: the count falls to 0 and the appear
    // frame to -1, although the row says 6 and 2.
    EXPECT_EQ(mirrored.HitPauseFrameCount, 0);
    EXPECT_EQ(mirrored.HitPauseAppearFrame, -1);
}

TEST_F(DamageZoneTest, TheBuffIsRolledOnceAtSetUpFromTheAttackersBuffEffectRate) {
    CharacterAttribute attribute;
    attribute.Life = 100;
    attribute.LifeRate = 1;
    attribute.BuffEffectRate = 0.5f;
    HitBrain* attacker = makeFighter(false, 0, 100, attribute);
    const VariantMap row{{"CombatInfo", VariantMap{{"DamageBuffID", 4}, {"DamageBuffRate", 0.8f}}}};
    // One draw for each of the next three zones. The chance is 0.8 * 0.5 = 40 percent, so a draw
    // of 40 still passes and 41 fails. With the add of 0.6 it is 40 + 60 = 100 percent, and 99
    // passes; adding to the attacker's rate instead would give 88 and fail.
    script({40, 41, 99});
    EXPECT_EQ(zone(row, false, engine::Vec2(), attacker->getBrainID())->getCombatInfo().DamageBuffID, 4);
    EXPECT_EQ(zone(row, false, engine::Vec2(), attacker->getBrainID())->getCombatInfo().DamageBuffID, -1);
    EXPECT_EQ(zone(row, false, engine::Vec2(), attacker->getBrainID(), 0.6f)->getCombatInfo().DamageBuffID, 4)
        << "the maker's buff add joins the chance";
    EXPECT_EQ(drawsLeft(), 0u);

    // An attacker gone rolls with a rate of 1.0, in one draw.
    script({80, 81});
    // 0.8 * 1.0 gives 80 percent: 80 passes, 81 fails.
    EXPECT_EQ(zone(row, false, engine::Vec2(), 42)->getCombatInfo().DamageBuffID, 4);
    EXPECT_EQ(zone(row, false, engine::Vec2(), 42)->getCombatInfo().DamageBuffID, -1);
    EXPECT_EQ(drawsLeft(), 0u);

    // A draw of 0 would pass at this rate, so the one left over shows that the roll was skipped
    // and not lost.
    script({0});
    zone(VariantMap{{"CombatInfo", VariantMap{{"DamageBuffRate", 1.0f}}}});
    EXPECT_EQ(drawsLeft(), 1u) << "no roll without a buff";
}

TEST_F(DamageZoneTest, EveryFighterTouchedGetsTheSameBuffOutcome) {
    const VariantMap row{{"WorkFrame", 5}, {"CombatInfo", VariantMap{{"DamageBuffID", 2}, {"DamageBuffRate", 0.5f}}}};
    // Only one draw is supplied, and set-up uses it before either fighter exists. Both then get
    // the outcome kept in the record.
    script({10});
    zone(row, false, engine::Vec2(300, 200), 99);
    TargetBrain* first = target(true, engine::Vec2(290, 200));
    TargetBrain* second = target(true, engine::Vec2(310, 200));
    frames(2);
    ASSERT_EQ(first->received.size(), 1u);
    ASSERT_EQ(second->received.size(), 1u);
    EXPECT_EQ(first->received[0].DamageBuffID, 2);
    EXPECT_EQ(second->received[0].DamageBuffID, 2);
    EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(DamageZoneTest, SetUpPlaysTheZonesWorldEffectsAndReportsTheTutorialTrigger) {
    using T = TutorialTriggerId;
    tutorial.setRunning(true);
    tutorial.expect({T::kTutorialZoneSetUp, T::kB11TutorialZoneSetUp});
    const VariantMap row{
        {"TutorialFlagOn", true},
        {"DamageZoneWorldVFXArray",
         VariantList{VariantMap{{"VfxDesc", VariantMap{{"VfxName", "dust"}}}, {"ZPosition", 2}},
                     VariantMap{{"VfxDesc", VariantMap{{"VfxName", "ring"}}}, {"ZPosition", 0}}}},
    };
    zone(row, true, engine::Vec2(250, 120));
    ASSERT_EQ(world->effects.size(), 2u);
    EXPECT_EQ(engine::lookup(world->effects[0].desc, "VfxName").asString(), "dust");
    EXPECT_EQ(world->effects[0].layer, 2);
    EXPECT_EQ(world->effects[0].position, engine::Vec2(250, 120));
    EXPECT_TRUE(world->effects[0].mirrored);
    EXPECT_EQ(world->effects[1].layer, 0);
    EXPECT_TRUE(tutorial.allCame()) << "(17, 0), (1, 11)";

    // Two ways of staying silent follow: a zone without the flag while the tutorial runs, and a
    // zone with the flag after it has stopped.
    tutorial.expect({T::kTutorialZoneSetUp, T::kB11TutorialZoneSetUp});
    zone(VariantMap{});
    tutorial.setRunning(false);
    zone(row);
    EXPECT_TRUE(tutorial.checks().empty());
}

TEST_F(DamageZoneTest, AContactHitsTheFighterAtTheMidpointWithItsOffsetAndImpactEffect) {
    const VariantMap row{{"WorkFrame", 10}, {"ImpactVFX", VariantMap{{"VfxName", "spark"}}}};
    zone(row, false, engine::Vec2(300, 200));
    TargetBrain* brain = target(true, engine::Vec2(320, 210));
    frames(1);
    ASSERT_EQ(brain->received.size(), 1u);
    const CombatInfo& hit = brain->received[0];
    // Halfway between the zone at (300, 200) and the fighter at (320, 210).
    EXPECT_NEAR(hit.impactPoint.x, 310.0f, 1e-3);
    EXPECT_NEAR(hit.impactPoint.y, 205.0f, 1e-3);
    // The offset runs to the fighter and not to the impact point: 320 - 100 = 220 and 210 - 150 =
    // 60.
    EXPECT_NEAR(hit.hitOffset.x, 220.0f, 1e-3) << "from the origin at (100, 150)";
    EXPECT_NEAR(hit.hitOffset.y, 60.0f, 1e-3);
    ASSERT_EQ(world->effects.size(), 1u);
    EXPECT_NEAR(world->effects[0].position.x, 310.0f, 1e-3);
    EXPECT_EQ(world->effects[0].layer, 1);
    // Six frames in all, still inside the work phase of 10, while the two bodies go on
    // overlapping.
    frames(5);
    EXPECT_EQ(brain->received.size(), 1u) << "once per work phase";
}

TEST_F(DamageZoneTest, AZoneHitsOnlyTheSideItsFilterTouches) {
    zone(VariantMap{{"WorkFrame", 3}}, false);
    // Both fighters stand on the same spot, so only the filter can tell them apart.
    TargetBrain* own = target(false, engine::Vec2(300, 200));
    TargetBrain* other = target(true, engine::Vec2(300, 200));
    frames(2);
    EXPECT_TRUE(own->received.empty());
    EXPECT_EQ(other->received.size(), 1u);
}

TEST_F(DamageZoneTest, AFighterStandingInAZoneOfThreeWorkPhasesIsHitThreeTimes) {
    zone(VariantMap{{"WorkFrame", 3}, {"RestFrame", 2}, {"WorkCount", 3}});
    TargetBrain* brain = target(true, engine::Vec2(300, 200));
    // The cycle takes 3 * (3 + 2) + 3 = 18 ticks, so 40 frames leave time to spare. Switching the
    // body off ends the contact and switching it on begins a new one, which is why a fighter who
    // never moves is hit in each phase.
    frames(40);
    EXPECT_EQ(brain->received.size(), 3u);
    EXPECT_EQ(world->getDamageZoneCount(), 0u) << "the finished zone has left";
}

TEST_F(DamageZoneTest, TheMultiLabelShowsAtTheThirdFighterOfEachWorkPhase) {
    zone(VariantMap{{"WorkFrame", 4}, {"RestFrame", 2}, {"WorkCount", 2}});
    std::vector<TargetBrain*> fighters;
    for (int i = 0; i < 4; ++i) fighters.push_back(target(true, engine::Vec2(285.0f + 10.0f * i, 200)));
    frames(2);
    EXPECT_EQ(multiLabels(), 1) << "at the third, not again at the fourth";
    // Work 4 and rest 2 bring the body back at tick 6, so eight frames reach into the second
    // phase.
    frames(6);
    EXPECT_EQ(multiLabels(), 2) << "the count starts again in the next work phase";
    for (TargetBrain* fighter : fighters) EXPECT_EQ(fighter->received.size(), 2u);
}

TEST_F(DamageZoneTest, ABodyOfNoFighterIsSkippedAndNotCounted) {
    zone(VariantMap{{"WorkFrame", 10}});
    target(true, engine::Vec2(290, 200));
    target(true, engine::Vec2(300, 200));
    // A combat sensor whose sprite belongs to no fighter of the world.
    auto* stray = HitCharacter::create();
    // The body keeps only a raw address of this sprite, so the test holds a reference until the
    // frames have run.
    stray->retain();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0.0f;
    def.position.Set(310.0f / 32.0f, 200.0f / 32.0f);
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(stray));
    world->generateRectCollision(def, 10, 10, COLLISION_MIRROR_COMBAT, Character::kCombatMaskMirror, true);
    frames(2);
    // Two fighters and the stray make three contacts. Had the stray been counted, the third would
    // have shown the label.
    EXPECT_EQ(world->registered.back()->getHitsThisPhase(), 2);
    EXPECT_EQ(multiLabels(), 0);
    stray->release();
}

TEST_F(DamageZoneTest, AFighterLeavingAndReenteringDuringOnePhaseIsHitAgain) {
    zone(VariantMap{{"WorkFrame", 30}});
    TargetBrain* brain = target(true, engine::Vec2(300, 200));
    frames(2);
    ASSERT_EQ(brain->received.size(), 1u);
    // 20 units are 640 pixels, far outside the zone. The frames that follow let Box2D end the
    // contact before the body returns; all eight frames lie within the one phase of 30.
    bodies.back()->SetTransform(b2Vec2(20.0f, 20.0f), 0.0f);
    frames(3);
    bodies.back()->SetTransform(b2Vec2(300.0f / 32.0f, 200.0f / 32.0f), 0.0f);
    frames(3);
    EXPECT_EQ(brain->received.size(), 2u);
}

TEST_F(DamageZoneTest, ALaterContactPassesTheRecordAsTheEarlierFighterLeftIt) {
    zone(VariantMap{{"WorkFrame", 10}, {"CombatInfo", VariantMap{{"Damage", 50}}}});
    TargetBrain* first = target(true, engine::Vec2(300, 200));
    TargetBrain* second = target(true, engine::Vec2(305, 200));
    first->rewrite = 7;
    second->rewrite = 7;
    frames(2);
    ASSERT_EQ(first->received.size(), 1u);
    ASSERT_EQ(second->received.size(), 1u);
    // One fighter gets 50 and the other 57. The sum is checked because the order of the two
    // contacts is up to Box2D.
    EXPECT_EQ(first->received[0].Damage + second->received[0].Damage, 107);
}

}  // namespace

namespace {

TEST_F(DamageZoneTest, AZoneOutlivingItsWorldLeavesItsBodyAlone) {
    // A world of its own, so that it can go while the fixture's world stays.
    HitWorld* other = HitWorld::create();
    other->initPhysics();
    other->shapes["Box_R"] = box(20, 20);
    DamageZone* made = DamageZone::create();
    // Keeps the zone alive through the drain below, which would otherwise take it along with the
    // world.
    made->retain();
    VariantMap row{{"ShapeName", "Box"}, {"WorkFrame", 2}};
    made->setupWithProp(row, 0, 0, 0, engine::Vec2(50, 50), engine::Vec2(), other, 0.0f, 0.0f, false);
    other->registerDamageZone(made);
    ASSERT_NE(made->getBody(), nullptr);
    // The pool holds the world's last reference.
    engine::AutoreleasePool::instance().drain();
    // Bodies belong to the physics world and end with it, so the zone must have dropped its
    // pointer by now.
    EXPECT_EQ(made->getBody(), nullptr);
    // With work 2 and count 0 the second tick is the one that switches the body off and
    // unregisters the zone. Neither may be tried on the world that has gone.
    made->tick(GameLayer::kFrameTime);
    made->tick(GameLayer::kFrameTime);
    made->release();
}

}  // namespace
