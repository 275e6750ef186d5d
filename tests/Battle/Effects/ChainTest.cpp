// The effects a fighter asks while it takes a hit: reductions, shields, gut,
// equipment reductions, leader-skill extra damage and the bomb of a leader
// buff, through the fighter's own incoming-hit chain.

#include "Battle/Effects/DefendSkillShieldHitCount.h"
#include "Battle/Effects/DefendSkillShieldMaxDamange.h"
#include "Battle/Units/DamageType.h"
#include "EffectsFixture.h"

namespace {

// Sends hits through receieveCombatInfo, as combat does, and reads the outcome from the life lost
// and from the journal of labels. Testing the effects through the whole chain also covers the
// order in which the fighter asks them.
class ChainTest : public EffectsFixture {
protected:
    // No attacker, no buff, no sound; armour and type factors left out by
    // the targets the tests pick.
    static CombatInfo plainHit(int damage, int type, int attackerId = -1) {
        CombatInfo hit;
        hit.attackerId = attackerId;
        // -1 stands for no buff. 0 would be a real one, the first row of the buff table, as the
        // debuff test uses it.
        hit.DamageBuffID = -1;
        hit.HitSoundType = -1;
        hit.damageType = type;
        hit.Damage = damage;
        return hit;
    }
    // A fighter of that AnimalType, so that hits of the same number meet no
    // type factor.
    EffectsBrain* target(int animalType, float life = 1000.0f) {
        EffectsBrain* brain = fighter(true, life);
        brain->setAnimalType(animalType);
        return brain;
    }
    // Returns the life actually lost, so a swallowed hit gives 0. A loss cannot exceed the life
    // that is left, which is why the targets have far more life than the hits take. The hit is a
    // copy, so callers can pass a temporary.
    static float take(Brain* brain, CombatInfo hit) {
        const float before = brain->getCurrentLifePoint();
        brain->receieveCombatInfo(hit);
        return before - brain->getCurrentLifePoint();
    }
    // The curve number selects one of the values written by writeSkillNumbers. The label is the
    // class name, so the journal can be searched for it.
    static VariantMap reducer(const char* className, int curve) {
        return VariantMap{{"ClassName", className},
                          {"CurveID", curve},
                          {"SkillID", 0},
                          {"BattleLabelName", className},
                          {"WorldVfxArray", VariantList{effect("ward")}}};
    }
};

// The numbers are the share of the damage that remains. Two reductions give 100 * 0.5 * 0.8 = 40.
TEST_F(ChainTest, DamageTypeReductionsMultiplyTheirHitsEachWithItsEffectsAndLabel) {
    writeSkillNumbers({0.5f, 0.8f});
    EffectsBrain* mage = target(DAMAGE_TYPE_MAGIC);
    mage->setupDefendSkill(VariantList{reducer("DefendSkillMagicReduce", 0)});
    EXPECT_FLOAT_EQ(take(mage, plainHit(100, DAMAGE_TYPE_MAGIC)), 50.0f);
    EXPECT_EQ(journalCount("label DefendSkillMagicReduce"), 1);
    EXPECT_EQ(effectsWorld()->worldEffects.size(), 1u);

    EffectsBrain* guard = target(DAMAGE_TYPE_MELEE);
    guard->setupDefendSkill(VariantList{reducer("DefendSkillMagicReduce", 0)});
    EXPECT_FLOAT_EQ(take(guard, plainHit(100, DAMAGE_TYPE_MELEE)), 100.0f) << "a melee hit is left alone";
    // The count is still the 1 from the mage, since the journal is shared by the fighters of a
    // test.
    EXPECT_EQ(journalCount("label DefendSkillMagicReduce"), 1) << "and shows no label";

    EffectsBrain* both = target(DAMAGE_TYPE_MAGIC);
    both->setupDefendSkill(VariantList{reducer("DefendSkillMagicReduce", 0), reducer("DefendSkillMagicReduce", 1)});
    EXPECT_FLOAT_EQ(take(both, plainHit(100, DAMAGE_TYPE_MAGIC)), 40.0f);
    // One label from the first fighter and two from this one, as both of its reductions took part.
    EXPECT_EQ(journalCount("label DefendSkillMagicReduce"), 3);
}

// A roll of 60 counts as 0.60 and must be above the evasion of 0.6 for the buff to land, so 60 is
// evaded and 61 is not. The label belongs to the evasion, and the second hit must not add one.
TEST_F(ChainTest, TheDebuffReductionRaisesTheEvasionAndShowsItsLabelWhenTheBuffIsEvaded) {
    writeSkillNumbers({0.6f});
    writeTable("BuffList.plist",
               VariantList{VariantMap{{"ClassName", "AttributeBuff"}, {"BuffID", 1}, {"BuffRunType", 2}}});
    EffectsBrain* brain = target(DAMAGE_TYPE_MELEE);
    brain->setupDefendSkill(VariantList{reducer("DefendSkillDebuffReduce", 0)});
    CombatInfo hit = plainHit(10, DAMAGE_TYPE_MELEE);
    hit.DamageBuffID = 0;
    RandomSource::getInstance()->script({60});
    brain->receieveCombatInfo(hit);
    EXPECT_EQ(brain->buffCount(), 0u) << "0.60 is not above 0.6";
    EXPECT_EQ(journalCount("label DefendSkillDebuffReduce"), 1);
    RandomSource::getInstance()->script({61});
    // Starts from a new hit instead of reusing the one that has been through the chain.
    hit = plainHit(10, DAMAGE_TYPE_MELEE);
    hit.DamageBuffID = 0;
    brain->receieveCombatInfo(hit);
    EXPECT_EQ(brain->buffCount(), 1u);
    EXPECT_EQ(journalCount("label DefendSkillDebuffReduce"), 1);
}

// A hit can start a float or renew one that is under way, by different flags. Only the start may
// show the label, so the count stays at 1 after the second hit.
TEST_F(ChainTest, TheFloatReductionShowsItsLabelWhenAFloatStartsButNotWhenItIsRenewed) {
    EffectsBrain* brain = target(DAMAGE_TYPE_MELEE);
    brain->setupDefendSkill(VariantList{
        VariantMap{{"ClassName", "DefendSkillFloatReduce"}, {"FloatReduceRate", 0.5f}, {"BattleLabelName", "Steady"}}});
    CombatInfo start = plainHit(10, DAMAGE_TYPE_MELEE);
    start.FloatFlag = true;
    start.FloatVelocityUp = 10.0f;
    start.FloatFrame = 20;
    brain->receieveCombatInfo(start);
    EXPECT_EQ(journalCount("label Steady"), 1);
    // The fighter is put in the air by hand, because a renewal concerns one that is already
    // floating.
    brain->setState(BRAIN_STATE_FLOAT_FALL);
    CombatInfo renew = plainHit(10, DAMAGE_TYPE_MELEE);
    renew.FloatResetFlag = true;
    renew.FloatResetVelocityUp = 10.0f;
    renew.FloatResetFrame = 20;
    brain->receieveCombatInfo(renew);
    EXPECT_EQ(journalCount("label Steady"), 1);
}

// The shield takes 4 hits, whatever their damage. With a crack rate of 0.5 it is cracked from the
// second hit on, and the fourth is still swallowed although it breaks the shield.
TEST_F(ChainTest, AWholeHitCountShieldSwallowsHitsWithoutDamageLabelOrAnswerUntilItBreaks) {
    writeSkillNumbers({4.0f});
    EffectsBrain* attacker = fighter(false);
    EffectsBrain* brain = target(DAMAGE_TYPE_MELEE);
    brain->setupDefendSkill(VariantList{VariantMap{{"ClassName", "DefendSkillShieldHitCount"},
                                                   {"CurveID", 0},
                                                   {"SkillID", 0},
                                                   {"CrackRate", 0.5f},
                                                   {"BrokeTurnCount", 9},
                                                   {"BattleLabelName", "Shield"}}});
    auto* shield = dynamic_cast<DefendSkillShieldHitCount*>(brain->defendSkill(0));
    for (int i = 1; i <= 4; ++i) {
        // The hits name a real attacker, otherwise the missing answers would prove nothing.
        EXPECT_FLOAT_EQ(take(brain, plainHit(100, DAMAGE_TYPE_MELEE, attacker->getBrainID())), 0.0f) << i;
        // Gives the fighter a step after each hit, before the shield's crack is checked.
        step({brain});
        EXPECT_EQ(shield->isCracked(), i >= 2) << i;
    }
    EXPECT_TRUE(shield->getIsBroken());
    EXPECT_EQ(journalCount("label Shield"), 4);
    EXPECT_EQ(journalCount("damage 0 type 0"), 0);
    EXPECT_EQ(attacker->answers, 0);
    // With the shield broken the fifth hit does full damage, and the attacker gets its first
    // answer.
    EXPECT_FLOAT_EQ(take(brain, plainHit(100, DAMAGE_TYPE_MELEE, attacker->getBrainID())), 100.0f);
    EXPECT_EQ(attacker->answers, 1);
}

// The maximum itself is still swallowed: 100 leaves the shield whole, 101 breaks it.
TEST_F(ChainTest, AMaxDamageShieldSwallowsHitsUpToItsMaximumAndALargerOneBreaksItAndPasses) {
    writeSkillNumbers({100.0f});
    EffectsBrain* brain = target(DAMAGE_TYPE_MELEE);
    brain->setupDefendSkill(VariantList{VariantMap{{"ClassName", "DefendSkillShieldMaxDamange"},
                                                   {"CurveID", 0},
                                                   {"SkillID", 0},
                                                   {"BrokeTurnCount", 9},
                                                   {"BattleLabelName", "Shield"},
                                                   {"WorldVfxArray", VariantList{effect("shatter")}}}});
    auto* shield = dynamic_cast<DefendSkillShieldMaxDamange*>(brain->defendSkill(0));
    EXPECT_FLOAT_EQ(take(brain, plainHit(100, DAMAGE_TYPE_MELEE)), 0.0f);
    EXPECT_FALSE(shield->getIsBroken());
    // The full 101 goes through, not just the 1 above the maximum.
    EXPECT_FLOAT_EQ(take(brain, plainHit(101, DAMAGE_TYPE_MELEE)), 101.0f);
    EXPECT_TRUE(shield->getIsBroken());
    EXPECT_EQ(effectsWorld()->worldEffects.size(), 1u);
    // 50 would have been swallowed before, so this shows that a broken shield no longer protects.
    EXPECT_FLOAT_EQ(take(brain, plainHit(50, DAMAGE_TYPE_MELEE)), 50.0f);
}

// The gut does not work for one hit only but until the turn ends, so a second lethal hit in the
// same turn also leaves 1 life.
TEST_F(ChainTest, TheGutLeavesOneLifeThroughTheTurnOfItsFirstLethalHitAndNotAfter) {
    EffectsBrain* brain = target(DAMAGE_TYPE_MELEE, 100.0f);
    brain->setupEquipment(VariantMap{{"ClassName", "EquipmentGut"}});
    CombatInfo first = plainHit(150, DAMAGE_TYPE_MELEE);
    brain->receieveCombatInfo(first);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 1.0f);
    CombatInfo again = plainHit(150, DAMAGE_TYPE_MELEE);
    brain->receieveCombatInfo(again);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 1.0f) << "the same turn";
    // Ends the turn for the equipment. From here on the gut is used up and the next 150 kills.
    brain->playEquipItemStateEndEffect();
    CombatInfo later = plainHit(150, DAMAGE_TYPE_MELEE);
    brain->receieveCombatInfo(later);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 0.0f);
}

// The rates are added before they are applied: on the ground only the 0.3 for the damage type
// counts, in the air 0.3 + 0.2 leaves 50. Multiplying them would leave 100 * 0.7 * 0.8 = 56.
TEST_F(ChainTest, EquipmentReductionsAddUpForTheirDamageTypeAndInTheAir) {
    EffectsBrain* brain = target(DAMAGE_TYPE_MAGIC);
    brain->setupEquipment(VariantMap{
        {"ClassName", "EquipmentSpecificDamageType"}, {"TargetDamageType", 2}, {"DamageRateToReduce", 0.3f}});
    brain->setupEquipment(VariantMap{{"ClassName", "EquipmentDecreaseFloatDamage"}, {"DamageRateToReduce", 0.2f}});
    EXPECT_NEAR(take(brain, plainHit(100, DAMAGE_TYPE_MAGIC)), 70.0f, 1e-3f) << "on the ground";
    // The same fighter and the same hit again, so the state is the only difference between the two
    // results.
    brain->setState(BRAIN_STATE_FLOAT_FALL);
    EXPECT_NEAR(take(brain, plainHit(100, DAMAGE_TYPE_MAGIC)), 50.0f, 1e-3f) << "in the air";
}

// The bomb takes the place of the health ball, so the ball's own chance still has to succeed
// first. A fighter without the leader buff shows the ordinary case beforehand, with the same
// answer and the same roll.
TEST_F(ChainTest, ABombHolderThrowsItsBombWhereItsHitWouldDropAHealthBallAndShowsNoDropLabel) {
    writeTable("LeaderBuffList.plist",
               VariantList{VariantMap{{"ClassName", "LeaderAttributeBuffBomb"},
                                      {"BulletArray", VariantList{VariantMap{{"BulletClass", "BulletArch"},
                                                                             {"BulletMaxAngle", 60},
                                                                             {"BulletStartSpeed", 10.0f}}}}}});
    EffectsBrain* enemy = target(DAMAGE_TYPE_MELEE);
    CombatResultInfo answer;
    answer.CanDropHealthFlag = true;
    answer.hitBrainId = enemy->getBrainID();

    EffectsBrain* plain = fighter(false);
    // A chance of 100 together with a roll of 0 makes the drop certain.
    plain->addOwnHealthDrop(100);
    RandomSource::getInstance()->script({0});
    plain->receieveCombatResult(answer);
    EXPECT_EQ(effectsWorld()->healthBalls, 1);
    EXPECT_EQ(journalCount("drop label 0"), 1) << "a health ball shows the drop label";

    EffectsBrain* bomber = fighter(false);
    bomber->addOwnHealthDrop(100);
    // Takes the first row of the table written above.
    bomber->generateLeaderBuff(0);
    RandomSource::getInstance()->script({0, 30, 50});
    bomber->receieveCombatResult(answer);
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u) << "the ball's roll, then the bomb's two draws";
    // Still the one ball of the plain fighter: the bomber's drop became a bomb.
    EXPECT_EQ(effectsWorld()->healthBalls, 1);
    ASSERT_EQ(effectsWorld()->bombs.size(), 1u);
    EXPECT_EQ(effectsWorld()->bombs[0].owner, bomber);
    // The first draw after the roll, 30, is the throwing angle and lies within the maximum of 60:
    // 10 * cos 30 = 8.660254.
    EXPECT_NEAR(effectsWorld()->bombs[0].velocity.x, 8.660254f, 1e-5f);
    EXPECT_EQ(lookup(effectsWorld()->bombs[0].bulletDesc, "BulletClass").asString(), "BulletArch");
    EXPECT_EQ(journalCount("drop label 0"), 1) << "no label for a bomb";
}

// An unhurt target is above the reference of half its life, so the rate of 0.5 is added and 100
// becomes 150. The hit names no attacker, so the extra damage comes from the leader skill known to
// the world.
TEST_F(ChainTest, TheLeaderSkillsExtraDamageReachesTheHit) {
    EffectsBrain* enemy = target(DAMAGE_TYPE_MELEE);
    auto* skill = dynamic_cast<LeaderSkill*>(GameFactory::CreateClass("LeaderSkillEnemyLifeGreater"));
    skill->setGameLayer(world);
    skill->setupWithProp(VariantMap{{"DamageExtraRate", 0.5f}, {"LifeReferenceValue", 0.5f}}, false);
    effectsWorld()->addLeaderSkill(skill);
    EXPECT_FLOAT_EQ(take(enemy, plainHit(100, DAMAGE_TYPE_MELEE)), 150.0f);
}

}  // namespace
