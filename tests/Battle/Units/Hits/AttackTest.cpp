/*
 * Exercises how a fighter attacks: starting and stopping skills, paying for them, building damage
 * zones and bullets, deciding criticals and choosing a target. Most tests make a fighter through
 * the shared fixture, script the coming random draws, trigger one action and then read the zone,
 * bullet or brain state it left. Draws are percentages from 0 to 99 for chances, and positions
 * within the summed weights for targets. Since scripted draws are consumed in order, a change in
 * the number or order of draws inside the brain breaks these tests even when the resulting rule
 * stays the same.
 */
#include <string>

#include "Battle/Effects/BattleSkill.h"
#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "HitFixture.h"

namespace {

// The two IDs are indexes into SkillList: entry 0 is the normal attack and entry 1 the rage
// attack, so callers must pass the skills in that order.
VariantMap attackRow(VariantList skills) {
    return VariantMap{{"SkillList", std::move(skills)}, {"CurrentSkillID", 0}, {"RageSkillID", 1}};
}

VariantMap skillRow(const std::string& anim, const std::string& skillClass) {
    return VariantMap{{"SkillAnimKey", anim}, {"SkillClass", skillClass}};
}

class AttackTest : public HitTest {
protected:
    // A fighter with a main trigger, set up from a row with the two skills.
    HitBrain* attacker(bool isMirror = false, const std::string& normalClass = "BattleSkill") {
        // The costs are chosen for easy arithmetic: 60 action points less an ApCost of 20 leave 40
        // after one paid attack. The trigger starts switched on, so a test can see whether the
        // attack switched it off.
        HitBrain* brain = makeFighter(isMirror);
        trigger = BehaviourTriggerAI::create();
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(world);
        // This reference belongs to the fixture and is given back in TearDown. The fixture holds
        // one trigger, so call attacker() once per test.
        trigger->retain();
        brain->setMainBehaviourTrigger(trigger);
        brain->setupWithProp(attackRow({skillRow("Attack", normalClass), skillRow("Rage", "RunningSkill")}));
        CharacterAttribute attribute = brain->getBaseAttribute();
        attribute.ApCost = 20.0f;
        brain->setBaseAttribute(attribute);
        brain->updateBuff();
        world->setActionPointMax(100.0f, isMirror);
        world->setActionPoint(60.0f, isMirror);
        trigger->setIsTiggerOn(true);
        return brain;
    }
    void TearDown() override {
        // Tests that use makeFighter directly leave the trigger null. The reference is released
        // before the base fixture takes down the rest.
        if (trigger) trigger->release();
        HitTest::TearDown();
    }

    // One zone of a bare zone row (Damage 7 in the row, replaced), with the
    // fighter's buffed attributes as given.
    DamageZone* zoneFrom(HitBrain* brain, const VariantMap& row, int host) {
        // Clearing first ensures that the zone returned comes from this call; null means that none
        // was registered. The zone's base point is fixed at (100, 150), whatever the fighter's own
        // position.
        world->registered.clear();
        brain->generateDamageZone(brain->getCharacter(), host, brain->getBrainID(), engine::Vec2(100, 150), row);
        return world->registered.empty() ? nullptr : world->registered.back();
    }

    BehaviourTrigger* trigger = nullptr;
};

// The character reports 6 skill frames and the brain counts 12 attack frames from them, so
// skillFrames has to be set before the attack starts.
TEST_F(AttackTest, ANormalAttackPlaysItsAnimationStartsItsSkillForTwiceTheFramesAndUsesTheTrigger) {
    HitBrain* brain = attacker();
    characterOf(brain)->skillFrames = 6;
    brain->startAttackState();

    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_ATTACK);
    EXPECT_EQ(characterOf(brain)->skillAnims, std::vector<std::string>{"Attack"});
    EXPECT_EQ(brain->attackFrames(), 12);
    ASSERT_EQ(brain->runningSkillCount(), 1u);
    auto* skill = dynamic_cast<BattleSkill*>(brain->runningSkill(0));
    ASSERT_NE(skill, nullptr) << "the row's SkillClass is built";
    EXPECT_EQ(skill->getOwnerBrain(), brain);
    EXPECT_EQ(skill->getAttackerId(), brain->getBrainID());
    EXPECT_FALSE(trigger->getIsTiggerOn());
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 40.0f);
}

// With no skill object there is nothing to finish the attack, so the brain goes straight to
// retreat. The price is still taken: 60 - 20 = 40.
TEST_F(AttackTest, AnUnknownSkillClassStartsNoSkillAndEndsTheAttackAtOnce) {
    HitBrain* brain = attacker(false, "NoSuchSkill");
    brain->startAttackState();
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_RETREAT) << "nothing would end it";
    EXPECT_EQ(brain->runningSkillCount(), 0u);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 40.0f) << "the attack is paid all the same";
}

// Rage is the whole price here: 500 rage points drop to 0 while the 60 action points stay. The HUD
// entry carries the animal ID, which is why it is set to 4 first.
TEST_F(AttackTest, ARageAttackSpendsRageButNoActionPointsAndLeavesTheTriggerOn) {
    HitBrain* brain = attacker();
    brain->setAnimalID(4);
    brain->setRagePoint(500);
    brain->startRageAttackState();

    EXPECT_EQ(brain->currentSkill(), 1);
    EXPECT_TRUE(brain->rageAttackFlag());
    EXPECT_EQ(brain->getRagePoint(), 0);
    EXPECT_EQ(characterOf(brain)->skillAnims, std::vector<std::string>{"Rage"});
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 60.0f);
    EXPECT_TRUE(trigger->getIsTiggerOn());
    EXPECT_EQ(hud->getJournal(), std::vector<std::string>{"rage 4"});
}

// One row of the damage table. The roll is a percentage compared with critRate, and expectedFactor
// is the critical multiplier stored in the zone, which is filled in even when the hit is not
// critical.
struct ZoneCase {
    const char* name;
    float damage, damageRate, critRate, critDamage;
    long roll;
    bool rage, challenge;
    int host;
    int expectedDamage;
    bool expectedCritical;
    float expectedFactor;
};

// Damage is damage x rate, times the critical factor when critical, then truncated: 33 x 1.5 =
// 49.5 becomes 49. A roll must be strictly below the rate, so at 0.2 a roll of 19 is critical and
// 20 is not. A challenge overrules both rage and a rate of 1.0. Hosts 0 and 2 have their numbers
// clamped, while host 1 keeps a factor of 0.5, which turns 100 into 50.
TEST_F(AttackTest, ZoneDamageFollowsTheCriticalRuleAndItsClamps) {
    const ZoneCase cases[] = {
        {"a roll below the rate is critical", 100, 1.5f, 0.2f, 2.0f, 19, false, false, 0, 300, true, 2.0f},
        {"a roll at the rate is not", 100, 1.5f, 0.2f, 2.0f, 20, false, false, 0, 150, false, 2.0f},
        {"a side in rage is always critical", 100, 1.0f, 0.0f, 2.0f, 99, true, false, 0, 200, true, 2.0f},
        {"nothing is critical in a challenge", 100, 1.0f, 1.0f, 2.0f, 0, true, true, 0, 100, false, 2.0f},
        {"CritRate 2.5 counts as 1.0", 100, 1.0f, 2.5f, 2.0f, 99, false, false, 2, 200, true, 2.0f},
        {"CritDamage 0.5 counts as 1.0", 100, 1.0f, 1.0f, 0.5f, 0, false, false, 0, 100, true, 1.0f},
        {"damage is cut at a million", 900000, 1.0f, 1.0f, 2.0f, 0, false, false, 2, 1000000, true, 2.0f},
        {"damage is truncated", 33, 1.5f, 0.0f, 1.5f, 50, false, false, 0, 49, false, 1.5f},
        {"a critical product is truncated", 33, 1.0f, 1.0f, 1.5f, 0, false, false, 0, 49, true, 1.5f},
        {"another host is not clamped", 100, 1.0f, 0.0f, 0.5f, 0, true, false, 1, 50, true, 0.5f},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterAttribute attribute;
        attribute.Life = 1000;
        attribute.LifeRate = 1;
        attribute.Damage = c.damage;
        attribute.DamageRate = c.damageRate;
        attribute.CritRate = c.critRate;
        attribute.CritDamage = c.critDamage;
        HitBrain* brain = makeFighter(false, 0, 100, attribute);
        // The world and the challenge manager are shared by all rows, so both flags are written
        // each time. The last row leaves the challenge flag off.
        world->normalRage = c.rage;
        ChallengeManager::getInstance()->setIsRuningChallenge(c.challenge);
        script({c.roll});
        DamageZone* zone = zoneFrom(brain, VariantMap{{"CombatInfo", VariantMap{{"Damage", 7}}}}, c.host);
        ASSERT_NE(zone, nullptr);
        // The draw is used up even where rage or a challenge has already settled the outcome, so
        // later draws keep their place in the sequence.
        EXPECT_EQ(drawsLeft(), 0u) << "one draw for the critical decision";
        EXPECT_EQ(zone->getCombatInfo().Damage, c.expectedDamage);
        EXPECT_EQ(zone->getCombatInfo().critical, c.expectedCritical);
        EXPECT_FLOAT_EQ(zone->getCombatInfo().critDamageFactor, c.expectedFactor);
    }
}

TEST_F(AttackTest, TheComboCriticalBonusRaisesTheRate) {
    CharacterAttribute attribute;
    attribute.Damage = 100;
    attribute.DamageRate = 1;
    attribute.CritRate = 0.3f;
    attribute.CritDamage = 2;
    HitBrain* brain = makeFighter(false, 0, 100, attribute);
    world->comboCritBonus = 1.0f;
    // A roll of 59 would miss the plain rate of 0.3, so the critical can only come from the combo
    // bonus.
    script({59});
    DamageZone* zone = zoneFrom(brain, VariantMap{}, 0);
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->getCombatInfo().critical) << "0.3 x (1 + 1) is above a roll of 0.59";
}

// Each number is read from a curve at the level of the slot its row names. Slot 0 is at level 3,
// giving a critical rate of 0.5 + 0.3 = 0.8. Slot 1 is at level 2, giving a buff chance of 0.4.
// Slot 99 is the rage skill at level 2, giving 10 + 5 = 15 damage.
TEST_F(AttackTest, SkillNumbersAddToTheZoneItsDamageBuffChanceAndCriticalRate) {
    // Curve 0: 10 + 2.5 a level; curve 1: 0.5 + 0.1 a level; curve 2: 0.2 a level.
    writeSkillNumbers({{10.0f, 2.5f}, {0.5f, 0.1f}, {0.0f, 0.2f}});
    CharacterAttribute attribute;
    attribute.Damage = 100;
    attribute.DamageRate = 1;
    attribute.CritDamage = 2;
    HitBrain* brain = makeFighter(false, 0, 100, attribute);
    brain->setupSkillLevel(3, 2, 0, 0);
    brain->setupRageSkillLevel(2);
    const VariantMap row{
        {"SkillDamageAdd", VariantMap{{"CurveID", 0}, {"SkillSlot", 99}}},
        {"CritRateAdd", VariantMap{{"CurveID", 1}, {"SkillSlot", 0}}},
        {"BuffRateAdd", VariantMap{{"CurveID", 2}, {"SkillSlot", 1}}},
        {"CombatInfo", VariantMap{{"DamageBuffID", 4}, {"DamageBuffRate", 0.0f}}},
    };
    // The zone's buff roll comes first, then the critical roll.
    script({40, 79});
    DamageZone* zone = zoneFrom(brain, row, 0);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(drawsLeft(), 0u);
    // The buff roll passes when it equals the chance, unlike the critical roll, which must be
    // below its rate.
    EXPECT_EQ(zone->getCombatInfo().DamageBuffID, 4) << "a chance of 0.4 against a roll of 0.40";
    EXPECT_TRUE(zone->getCombatInfo().critical) << "a rate of 0.8 against a roll of 0.79";
    // The added damage joins after the critical multiplication. Adding it before would give (100 +
    // 15) x 2 = 230.
    EXPECT_EQ(zone->getCombatInfo().Damage, 215) << "100 x 2 + the rage level's 15";

    // Each roll is one higher than before and now fails: 41 is over 40 and 80 is not below 80. The
    // damage is then 100 + 15, and a buff ID of -1 means no buff.
    script({41, 80});
    zone = zoneFrom(brain, row, 0);
    EXPECT_EQ(zone->getCombatInfo().DamageBuffID, -1);
    EXPECT_FALSE(zone->getCombatInfo().critical);
    EXPECT_EQ(zone->getCombatInfo().Damage, 115);
}

// The curve is a flat 0.9, so a slot that was read would make a roll of 0 critical. A rate of zero
// cannot, because the roll has to be strictly below it.
TEST_F(AttackTest, ABuffOrCriticalNumberOnTheRageSlotOrAnUnknownSlotReadsZero) {
    writeSkillNumbers({{0.9f, 0.0f}});
    CharacterAttribute attribute;
    attribute.Damage = 100;
    attribute.DamageRate = 1;
    attribute.CritDamage = 2;
    HitBrain* brain = makeFighter(false, 0, 100, attribute);
    brain->setupSkillLevel(0, 0, 0, 0);
    for (int slot : {99, 4, -1}) {
        SCOPED_TRACE(slot);
        script({0});
        DamageZone* zone =
            zoneFrom(brain, VariantMap{{"CritRateAdd", VariantMap{{"CurveID", 0}, {"SkillSlot", slot}}}}, 0);
        EXPECT_FALSE(zone->getCombatInfo().critical);
    }
    // The last argument lets slot 99 through, as the damage number needs; the rates above are read
    // without it. The curve has no slope, so the rage level does not matter here.
    EXPECT_FLOAT_EQ(brain->skillNumber(VariantMap{{"CurveID", 0}, {"SkillSlot", 99}}, true), 0.9f);
}

TEST_F(AttackTest, AZoneSitsAtItsOffsetMirroredOnTheMirrorSideAndComesFromTheBodyPoint) {
    world->initPhysics();
    // The row names only "Box" and the world holds a left and a right variant. Making them equal
    // leaves the offset as the one thing that can move the centre.
    world->shapes["Box_L"] = VariantMap{{"type", "Collision_Rect"}, {"width", 20}, {"height", 20}};
    world->shapes["Box_R"] = world->shapes["Box_L"];
    const VariantMap row{{"ShapeName", "Box"}, {"OffsetForward", 30}, {"OffsetUp", 10}};
    for (bool isMirror : {false, true}) {
        HitBrain* brain = makeFighter(isMirror, 0, 200);
        characterOf(brain)->setBodyOffsetY(16);
        script({99});
        DamageZone* zone = zoneFrom(brain, row, isMirror ? 2 : 0);
        ASSERT_NE(zone->getBody(), nullptr);
        // The forward offset of 30 is added to the base x of 100 on the normal side and subtracted
        // on the mirror side, giving 130 or 70. The upward offset is the same for both: 150 + 10 =
        // 160.
        EXPECT_NEAR(zone->getDamageCenter().x, isMirror ? 70.0f : 130.0f, 1e-3);
        EXPECT_NEAR(zone->getDamageCenter().y, 160.0f, 1e-3);
        // The origin follows the fighter, created at x 200, and not the zone's base point at x
        // 100.
        EXPECT_FLOAT_EQ(zone->getCombatInfo().origin.x, 200.0f);
        EXPECT_FLOAT_EQ(zone->getCombatInfo().origin.y, 136.0f);
        EXPECT_EQ(zone->getCombatInfo().host, isMirror ? 2 : 0);
        EXPECT_EQ(zone->getCombatInfo().attackerId, brain->getBrainID());
    }
}

// A class name the factory refuses gives null, so callers of generateBullet must check its result.
TEST_F(AttackTest, WithoutABulletClassNothingIsRegisteredAndNoBulletComesBack) {
    HitBrain* brain = makeFighter(false);
    const VariantMap row{{"BulletDesc", VariantMap{{"BulletClass", "NoSuchBullet"}}}};
    EXPECT_EQ(brain->generateBullet(brain->getCharacter(), 0, 0, engine::Vec2(), b2Vec2(1, 1), engine::Vec2(), row),
              nullptr);
    EXPECT_EQ(world->getWaitingBulletCount(), 0u);
}

// The bullet takes the raw product and the critical numbers along, without the truncation or
// critical multiplication a zone gets. Its offset is applied as passed, even for this mirrored
// fighter: 100 - 10 = 90 and 50 + 5 = 55. Host and attacker ID come from the arguments, and the
// new bullet waits in the world's queue.
TEST_F(AttackTest, AFightersBulletCarriesItsUnroundedDamageTimesRateAndItsCriticalNumbers) {
    CharacterAttribute attribute;
    attribute.Life = 1000.0f;
    attribute.LifeRate = 1.0f;
    attribute.Damage = 101.0f;
    attribute.DamageRate = 1.5f;
    attribute.CritRate = 0.25f;
    attribute.CritDamage = 1.8f;
    HitBrain* brain = makeFighter(true, 0, 100.0f, attribute);
    const VariantMap row{{"BulletDesc", VariantMap{{"BulletClass", "Bullet"}}}};
    Bullet* bullet = brain->generateBullet(brain->getCharacter(), 2, 7, engine::Vec2(100.0f, 50.0f), b2Vec2(1, 1),
                                           engine::Vec2(-10.0f, 5.0f), row);
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->getDamage(), 151.5f) << "101 x 1.5, not rounded";
    EXPECT_FLOAT_EQ(bullet->getCritRate(), 0.25f);
    EXPECT_FLOAT_EQ(bullet->getCritDamage(), 1.8f);
    EXPECT_EQ(bullet->getPosition(), engine::Vec2(90.0f, 55.0f)) << "origin plus offset";
    EXPECT_EQ(bullet->getHost(), 2);
    EXPECT_EQ(bullet->getAttackerId(), 7);
    EXPECT_TRUE(bullet->isMirror());
    EXPECT_EQ(bullet->getOwnerBrain(), brain);
    EXPECT_EQ(world->getWaitingBulletCount(), 1u);
}

TEST_F(AttackTest, LeaderFlagsSetOneBitPerHeldFlagFromZeroToThirtyOne) {
    HitBrain* brain = makeFighter(false);
    // The flags 3 and 31 give 0x8 + 0x80000000. The second 3 changes nothing, and -1 and 32 lie
    // outside the 32 bits and are skipped.
    for (int flag : {3, 31, 3, -1, 32}) {
        LeaderAttributeBuff* buff = LeaderAttributeBuff::create();
        buff->setLeaderBuffFlag(flag);
        brain->addLeaderBuff(buff);
    }
    EXPECT_EQ(static_cast<unsigned>(brain->generateLeaderFlags()), 0x80000008u);
    // No flag is set on this buff, so it keeps its default of 0, which counts as a held flag.
    LeaderAttributeBuff* first = LeaderAttributeBuff::create();
    brain->addLeaderBuff(first);
    EXPECT_EQ(static_cast<unsigned>(brain->generateLeaderFlags()), 0x80000009u) << "a flag of 0 sets bit 0";
}

TEST_F(AttackTest, TheFirstHitCriticalIsRolledOnTheFirstHitOnly) {
    HitBrain* brain = makeFighter(false);
    brain->setEnableFirstHit(true);
    brain->setFirstHitCritRate(0.5f);
    CombatInfo hit;
    hit.Damage = 100;
    hit.critDamageFactor = 2.5f;

    // The roll of 49 is below 50, so the first hit becomes 100 x 2.5 = 250. The 0 left over would
    // pass any positive rate, so the plain second hit shows that no roll was made.
    script({49, 0});
    const CombatInfo first = brain->updateHitCount(hit);
    EXPECT_TRUE(first.critical);
    EXPECT_EQ(first.Damage, 250);
    EXPECT_FALSE(hit.critical) << "the caller's record is left alone";
    const CombatInfo second = brain->updateHitCount(hit);
    EXPECT_FALSE(second.critical);
    EXPECT_EQ(second.Damage, 100);
    EXPECT_EQ(drawsLeft(), 1u) << "no draw after the first hit";
    EXPECT_EQ(brain->getHitCount(), 2);
}

TEST_F(AttackTest, TheFirstHitCriticalNeedsItsRollAndSkipsAHitAlreadyCritical) {
    HitBrain* brain = makeFighter(false);
    brain->setEnableFirstHit(true);
    brain->setFirstHitCritRate(0.5f);
    CombatInfo hit;
    hit.Damage = 100;
    hit.critDamageFactor = 2.0f;
    script({50});
    EXPECT_FALSE(brain->updateHitCount(hit).critical);

    // A second fighter is needed because the first one has already used up its first hit. An
    // incoming critical is not multiplied again, so the damage stays 100, and its draw stays
    // unused.
    HitBrain* other = makeFighter(false);
    other->setEnableFirstHit(true);
    other->setFirstHitCritRate(1.0f);
    hit.critical = true;
    script({0});
    EXPECT_EQ(other->updateHitCount(hit).Damage, 100);
    EXPECT_EQ(drawsLeft(), 1u);
}

TEST_F(AttackTest, TargetChoiceDrawsByPositionWeightsAmongLivingEnemies) {
    HitBrain* brain = makeFighter(false);
    // The dead enemy stands at position 2, which later gets the weight of 100. If it were counted,
    // it would take nearly every draw.
    HitBrain* dead = makeFighter(true, 2);
    dead->setIsAlive(false);
    HitBrain* front = makeFighter(true, 0);
    HitBrain* second = makeFighter(true, 1);

    EXPECT_EQ(brain->findTargetBrain(), front) << "all weights 0: the first living one, no draw";

    brain->setupWithProp(VariantMap{{"TargetBrainWeight", VariantList{0, 5, 100, 0, 0}}});
    script({0});
    EXPECT_EQ(brain->findTargetBrain(), front) << "a weight of 0 equals a draw of 0";
    // The draw is walked down the weights: 1 exceeds the front's 0, then fits within the 5 of the
    // enemy at position 1.
    script({1});
    EXPECT_EQ(brain->findTargetBrain(), second);
    EXPECT_EQ(drawsLeft(), 0u);

    front->setIsAlive(false);
    second->setIsAlive(false);
    EXPECT_EQ(brain->findTargetBrain(), nullptr);
}

TEST_F(AttackTest, TheEnemyAtPositionZeroWeighsItsOwnTargetWeight) {
    HitBrain* brain = makeFighter(false);
    brain->setupWithProp(VariantMap{{"TargetBrainWeight", VariantList{3, 3, 0, 0, 0}}});
    HitBrain* front = makeFighter(true, 0);
    HitBrain* second = makeFighter(true, 1);
    // A draw of 2 of 6 falls in the front weight; weighing nothing there, it
    // would be a draw of 2 of 3 and fall in the second one's.
    script({2, 3, 4});
    EXPECT_EQ(brain->findTargetBrain(), front);
    EXPECT_EQ(brain->findTargetBrain(), front) << "a weight equal to the draw is enough";
    EXPECT_EQ(brain->findTargetBrain(), second);
    EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(AttackTest, AnEnemyOutsidePositionsZeroToFourWeighsNothing) {
    HitBrain* brain = makeFighter(false);
    brain->setupWithProp(VariantMap{{"TargetBrainWeight", VariantList{0, 3, 0, 0, 0}}});
    makeFighter(true, 7);
    makeFighter(true, 5);
    HitBrain* weighted = makeFighter(true, 1);
    // The draw is 2 and not 0, since a weight of 0 already satisfies a draw of 0. The enemies at 7
    // and 5 take nothing off it, so it reaches the weight of 3 at position 1.
    script({2});
    EXPECT_EQ(brain->findTargetBrain(), weighted);
}

TEST_F(AttackTest, StoppingSkillsQueuesThemAndTheNextStepDropsThem) {
    HitBrain* brain = attacker();
    brain->startAttackState();
    // A second start adds another skill beside the first instead of replacing it, which gives the
    // stop calls two to handle.
    brain->startAttackState();
    ASSERT_EQ(brain->runningSkillCount(), 2u);
    brain->stopAllSkillStartState();
    EXPECT_EQ(brain->runningSkill(0)->getPhase(), RunningSkill::PHASE_RUNNING);
    // This marks the skills finished and queues their removal, but they stay in the list until the
    // next tick, so runningSkill(1) can still be read below. The earlier stopAllSkillStartState
    // leaves a skill that is already running alone.
    brain->stopAllSkill();
    EXPECT_EQ(brain->queuedSkillRemovals(), 2u);
    EXPECT_EQ(brain->runningSkill(1)->getPhase(), RunningSkill::PHASE_FINISHED);
    brain->tick(GameLayer::kFrameTime);
    EXPECT_EQ(brain->runningSkillCount(), 0u);
}

}  // namespace
