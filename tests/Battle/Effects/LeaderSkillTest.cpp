/*
 * Builds leader skills from row maps and checks what they do to the fighters of a battle world. A
 * skill comes from the class factory, is set up for a side and handed to the world; a test then
 * applies it, ticks it, updates the world or sends damage through it. Results are read from the
 * fighters' buff counts and attributes, the managers' group values or the returned damage. Many
 * counts are running totals on one fighter, so the order of steps inside a test matters.
 */
#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Effects/LeaderSkillComboBonus.h"
#include "Battle/Effects/LeaderSkillCondition.h"
#include "Battle/Effects/LeaderSkillPoisonDamage.h"
#include "Battle/Effects/LeaderSkillRandom.h"
#include "Battle/Effects/LeaderSkillTurnRage.h"
#include "Battle/Units/DamageType.h"
#include "EffectsFixture.h"

namespace {

class LeaderSkillTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // Row 0 adds 1 Damage, row 1 adds 1 Armor.
        writeTable("LeaderBuffList.plist", VariantList{VariantMap{{"ClassName", "LeaderAttributeBuff"},
                                                                  {"BuffID", 10},
                                                                  {"AttributeBuff", VariantMap{{"BuffDamage", 1.0f}}}},
                                                       VariantMap{{"ClassName", "LeaderAttributeBuff"},
                                                                  {"BuffID", 11},
                                                                  {"AttributeBuff", VariantMap{{"BuffArmor", 1.0f}}}}});
    }

    // Built as the battle world builds a leader skill: by the row's class,
    // given the world, set up for its side, and kept by the world.
    template <class Skill = LeaderSkill>
    Skill* lead(VariantMap row, bool mirror) {
        // The name is copied out before the row is moved into the skill below; read afterwards it
        // would come from a moved-from map.
        const std::string className = lookup(row, "SkillClass").asString();
        auto* skill = dynamic_cast<LeaderSkill*>(GameFactory::CreateClass(className));
        EXPECT_NE(skill, nullptr) << className;
        // The expectation above records a failure but lets the code run on, so a null skill has to
        // be turned away here.
        if (!skill) return nullptr;
        skill->setGameLayer(world);
        skill->setupWithProp(std::move(row), mirror);
        effectsWorld()->addLeaderSkill(skill);
        // Gives null when the row's class is not a Skill. Callers use the result without a check,
        // so the template argument must fit the row.
        return dynamic_cast<Skill*>(skill);
    }
    static VariantMap skillRow(const char* className, VariantList buffs = VariantList{0}) {
        return VariantMap{{"SkillClass", className}, {"BrainBuffList", std::move(buffs)}, {"TargetAnimalType", -1}};
    }
    // The buffed attribute is read right after updateBuff, so it takes in buffs given since the
    // last frame. Tests expect an unbuffed fighter to read 0 here.
    static float damageOf(Brain* brain) {
        brain->updateBuff();
        return brain->getBuffedAttribute().Damage;
    }
    static float armorOf(Brain* brain) {
        brain->updateBuff();
        return brain->getBuffedAttribute().Armor;
    }
    float extra(Brain* target, float damage, int type) {
        return world->applyExtraDamageFromDeferedLeadSkillToBrain(target, damage, type);
    }
    void negativeBuffs(Brain* brain, int count) {
        for (int i = 0; i < count; ++i)
            brain->generateNormalBuff(
                VariantMap{{"ClassName", "TurnBuffArmorBreak"}, {"BuffID", 100 + i}, {"BuffRunType", 1}});
    }
};

// The side is an exclusive or of the two flags: either one alone leads to the mirror side, both
// together lead back to the plain side.
TEST_F(LeaderSkillTest, TheTargetSideIsTheSkillsSideFlippedByTargetMirror) {
    struct Case {
        bool isMirror, targetMirror, targetsMirrorSide;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(c.isMirror * 10 + c.targetMirror);
        useEffectsWorld();
        EffectsBrain* own = fighter(false);
        EffectsBrain* enemy = fighter(true);
        VariantMap row = skillRow("LeaderSkill");
        row["TargetMirror"] = c.targetMirror;
        lead(row, c.isMirror)->applyBrainBuff();
        EXPECT_EQ(own->leaderBuffCount(), c.targetsMirrorSide ? 0u : 1u);
        EXPECT_EQ(enemy->leaderBuffCount(), c.targetsMirrorSide ? 1u : 0u);
    }
}

TEST_F(LeaderSkillTest, AnAbsentTargetTypeMeansTypeZeroAndMinusOneMeansEveryType) {
    EffectsBrain* kinds[3];
    for (int type = 0; type < 3; ++type) {
        kinds[type] = fighter(false);
        kinds[type]->setAnimalType(type);
    }
    VariantMap typeless{{"SkillClass", "LeaderSkill"}, {"BrainBuffList", VariantList{0}}};
    lead(typeless, false)->applyBrainBuff();
    EXPECT_EQ(kinds[0]->leaderBuffCount(), 1u);
    EXPECT_EQ(kinds[1]->leaderBuffCount(), 0u);
    EXPECT_EQ(kinds[2]->leaderBuffCount(), 0u);
    VariantMap second = typeless;
    second["TargetAnimalType"] = 2;
    lead(second, false)->applyBrainBuff();
    EXPECT_EQ(kinds[2]->leaderBuffCount(), 1u);
    lead(skillRow("LeaderSkill"), false)->applyBrainBuff();
    // The fighters of type 0 and 2 hold two buffs by now. The one of type 1 was passed over twice,
    // so its single buff must come from the skill with type -1.
    for (EffectsBrain* brain : kinds) EXPECT_GE(brain->leaderBuffCount(), 1u);
    EXPECT_EQ(kinds[1]->leaderBuffCount(), 1u);
}

TEST_F(LeaderSkillTest, TheListIsGivenInOrderAndTheSameRowThreeTimesAddsUp) {
    EffectsBrain* own = fighter(false);
    // Three entries of row 0 give 3 Damage although they share BuffID 10, so equal IDs add up. Row
    // 7 is logged and skipped, which leaves four buffs from five entries.
    lead(skillRow("LeaderSkill", VariantList{0, 1, 0, 0, 7}), false)->applyBrainBuff();
    EXPECT_EQ(own->leaderBuffCount(), 4u) << "a row outside the table gives nothing";
    EXPECT_FLOAT_EQ(damageOf(own), 3.0f);
    EXPECT_FLOAT_EQ(armorOf(own), 1.0f);
    EXPECT_TRUE(app.log().contains("buff row 7 outside LeaderBuffList.plist"));
}

TEST_F(LeaderSkillTest, GroupBuffsGoToTheAdventureWhateverTheSideToTheDuelOrRiftSideAndNeverToAChallenge) {
    // All eight numbers differ, so a value added to the wrong field would show up in the
    // comparison.
    const VariantMap group{{"GroupAirDamageRateBuff", 0.5f},
                           {"GroupStunDamageRateBuff", 0.25f},
                           {"GroupComboAttackRateBuff", 0.1f},
                           {"GroupComboWaitBuff", 0.2f},
                           {"GroupInitAPBuff", 3},
                           {"GroupMaxRageBuff", 40},
                           {"GroupRageDropRateBuff", 0.3f},
                           {"GroupLifeRecoverRateBuff", 0.4f}};
    const VariantMap row{{"SkillClass", "LeaderSkill"}, {"GroupBuff", group}};
    // Each of the eight values added once.
    auto buffed = [](AdventureGroupValue v) {
        v.airDamageRate += 0.5f;
        v.stunDamageRate += 0.25f;
        v.comboAttackRate += 0.1f;
        v.comboWait += 0.2f;
        v.initAP += 3;
        v.maxRage += 40;
        v.rageDropRate += 0.3f;
        v.lifeRecover += 0.4f;
        return v;
    };
    const AdventureGroupValue fresh;

    // Two modes are flagged as running at once, which shows the order of precedence: the adventure
    // takes the buff and the duel stays untouched.
    adventure()->setIsRunningAdventure(true);
    DualManager::getInstance()->setRunningDual(true);
    const AdventureGroupValue before = adventure()->getGroupValue();
    // Leading the skill is enough for a group buff; no apply method is called in this test.
    lead(row, true);
    EXPECT_EQ(adventure()->getGroupValue(), buffed(before)) << "a mirror-side skill too";
    EXPECT_EQ(DualManager::getInstance()->getGroupValue(true), fresh) << "the adventure is asked first";

    adventure()->setIsRunningAdventure(false);
    lead(row, true);
    EXPECT_EQ(DualManager::getInstance()->getGroupValue(true), buffed(fresh));
    EXPECT_EQ(DualManager::getInstance()->getGroupValue(false), fresh);

    DualManager::getInstance()->setRunningDual(false);
    RiftManager::getInstance()->setIsRuningRift(true);
    lead(row, false);
    EXPECT_EQ(RiftManager::getInstance()->getGroupValue(false), buffed(fresh));
    EXPECT_EQ(RiftManager::getInstance()->getGroupValue(true), fresh);

    RiftManager::getInstance()->setIsRuningRift(false);
    ChallengeManager::getInstance()->setIsRuningChallenge(true);
    // A running challenge must keep this value, and the buff must not spill into the modes
    // switched off earlier, which still hold just what they got before.
    const AdventureGroupValue challengeBefore = ChallengeManager::getInstance()->groupValue;
    lead(row, false);
    EXPECT_EQ(ChallengeManager::getInstance()->groupValue, challengeBefore);
    EXPECT_EQ(RiftManager::getInstance()->getGroupValue(false), buffed(fresh));
    EXPECT_EQ(adventure()->getGroupValue(), buffed(before));
}

TEST_F(LeaderSkillTest, ComboBonusesSetTheirFieldToWholeComboStepsEveryFrame) {
    struct Case {
        const char* className;
        const char* key;
        float CharacterAttribute::*field;
    };
    const Case cases[] = {{"LeaderSkillComboBonusDamage", "ComboExtraDamage", &CharacterAttribute::Damage},
                          {"LeaderSkillComboBonusDamageRate", "ComboExtraDamageRate", &CharacterAttribute::DamageRate},
                          {"LeaderSkillComboBonusCritDamage", "ComboExtraCritDamage", &CharacterAttribute::CritDamage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        useEffectsWorld();
        EffectsBrain* own = fighter(false);
        EffectsBrain* enemy = fighter(true);
        // Entry 1 adds Armor, so the table row puts nothing into the field being watched.
        VariantMap row = skillRow(c.className, VariantList{1});
        row["ComboCount"] = 5;
        row[c.key] = 3.0f;
        auto* skill = lead<LeaderSkillComboBonus>(row, false);
        skill->applyBrainBuff();
        // The other side's combo would give 100 / 5 * 3 = 60 if it were read instead.
        effectsWorld()->setCombo(true, 100);
        // Each tick replaces the bonus: 14 makes two whole steps and gives 6, 4 gives 0, 10 gives
        // 6 again. Bonuses that piled up would end at 12.
        for (int combo : {14, 4, 10}) {
            effectsWorld()->setCombo(false, combo);
            skill->tick(kFrame);
            own->updateBuff();
            EXPECT_FLOAT_EQ(own->getBuffedAttribute().*c.field, combo / 5 * 3.0f) << combo;
        }
        EXPECT_EQ(enemy->leaderBuffCount(), 0u);

        skill->resetLeaderSkill();
        // A combo of 25 would be worth 15. The fighter stays at the 6 from combo 10, as the tick
        // no longer changes the buff it carries.
        effectsWorld()->setCombo(false, 25);
        skill->tick(kFrame);
        own->updateBuff();
        EXPECT_FLOAT_EQ(own->getBuffedAttribute().*c.field, 6.0f) << "a reset lets the kept buffs go";
    }
}

// The row has no ComboCount, which reads as 0 and could not serve as a divisor. Raised to 1, it
// makes each hit a step, so combo 3 gives 3 * 2 = 6. The 1 Damage of table row 0 does not come on
// top.
TEST_F(LeaderSkillTest, AComboCountOfZeroCountsAsOne) {
    EffectsBrain* own = fighter(false);
    VariantMap row = skillRow("LeaderSkillComboBonusDamage");
    row["ComboExtraDamage"] = 2.0f;
    auto* skill = lead<LeaderSkillComboBonus>(row, false);
    EXPECT_EQ(skill->getComboCount(), 1);
    EXPECT_TRUE(app.log().contains("ComboCount 0 counts as 1"));
    skill->applyBrainBuff();
    effectsWorld()->setCombo(false, 3);
    skill->tick(kFrame);
    EXPECT_FLOAT_EQ(damageOf(own), 6.0f);
}

// One kept buff per list entry exists right after set-up, before a fighter holds any. The
// condition is looked at when condition buffs are applied and on each tick.
TEST_F(LeaderSkillTest, LifeConditionsShareTheirBuffsAndFollowTheLifeRatioFromTheNextTick) {
    EffectsBrain* first = fighter(false, 1000.0f);
    EffectsBrain* second = fighter(false, 1000.0f);
    EffectsBrain* enemy = fighter(true, 1000.0f);
    first->setCurrentLifePoint(500.0f);
    second->setCurrentLifePoint(800.0f);
    VariantMap row = skillRow("LeaderSkillLifeGreater", VariantList{0, 1});
    row["LifeReferenceValue"] = 0.5f;
    auto* healthy = lead<LeaderSkillCondition>(row, false);
    ASSERT_EQ(healthy->getKeptBuffs().size(), 2u);
    healthy->applyBrainBuff();
    EXPECT_EQ(first->leaderBuffCount(), 0u) << "not before the condition buffs";
    healthy->applyBrainConditionBuff();
    EXPECT_EQ(first->leaderBuffCount(), 2u) << "exactly half holds";
    EXPECT_EQ(second->leaderBuffCount(), 2u);
    EXPECT_EQ(enemy->leaderBuffCount(), 0u);
    EXPECT_EQ(first->getLeaderBuffBomb(), nullptr);
    // 499 of 1000 is 0.499, just under the reference of 0.5, but the buffs stay until the skill's
    // own tick looks again.
    first->setCurrentLifePoint(499.0f);
    EXPECT_EQ(first->leaderBuffCount(), 2u);
    healthy->tick(kFrame);
    EXPECT_EQ(first->leaderBuffCount(), 0u);
    healthy->tick(kFrame);
    EXPECT_EQ(second->leaderBuffCount(), 2u) << "held once however often it is ticked";
    EXPECT_FLOAT_EQ(damageOf(second), 1.0f);

    VariantMap low = skillRow("LeaderSkillStruggle");
    low["StruggleLifeRate"] = 0.5f;
    auto* struggle = lead<LeaderSkillCondition>(low, false);
    // From here only struggle is ticked. At 500 life healthy would give first its two buffs again,
    // which would change the counts below.
    struggle->tick(kFrame);
    EXPECT_EQ(first->leaderBuffCount(), 1u);
    EXPECT_EQ(second->leaderBuffCount(), 2u);
    first->setCurrentLifePoint(500.0f);
    struggle->tick(kFrame);
    EXPECT_EQ(first->leaderBuffCount(), 1u) << "at most the rate holds";
    first->setCurrentLifePoint(501.0f);
    struggle->tick(kFrame);
    EXPECT_EQ(first->leaderBuffCount(), 0u);
}

// These kinds act when damage passes through the world, so nothing is applied beforehand. Skills
// stay in the world from step to step, and each one that holds adds its share to the result.
TEST_F(LeaderSkillTest, EnemyConditionsAddDamageOnlyAgainstTheOtherSidesDeservingFighters) {
    EffectsBrain* own = fighter(false);
    EffectsBrain* enemy = fighter(true, 1000.0f);
    VariantMap debuffed = skillRow("LeaderSkillEnemyBuff");
    debuffed["DamageExtraRate"] = 0.1f;
    lead(debuffed, false);
    EXPECT_FLOAT_EQ(extra(enemy, 100.0f, DAMAGE_TYPE_MELEE), 100.0f) << "no negative buff";
    negativeBuffs(enemy, 2);
    EXPECT_FLOAT_EQ(extra(enemy, 100.0f, DAMAGE_TYPE_MELEE), 120.0f) << "twice the rate with two";
    negativeBuffs(own, 2);
    EXPECT_FLOAT_EQ(extra(own, 100.0f, DAMAGE_TYPE_MELEE), 100.0f);

    VariantMap healthy = skillRow("LeaderSkillEnemyLifeGreater");
    healthy["DamageExtraRate"] = 0.5f;
    healthy["LifeReferenceValue"] = 0.8f;
    lead(healthy, false);
    // Full life is above 0.8, so 50 joins the 20. Shares are taken from the original 100;
    // compounding them would give 180.
    EXPECT_FLOAT_EQ(extra(enemy, 100.0f, DAMAGE_TYPE_MELEE), 170.0f);
    enemy->setCurrentLifePoint(700.0f);
    EXPECT_FLOAT_EQ(extra(enemy, 100.0f, DAMAGE_TYPE_MELEE), 120.0f);

    VariantMap paralysed = skillRow("LeaderSkillParalyzeEnemy");
    paralysed["DamageExtraRate"] = 1.0f;
    lead(paralysed, false);
    // Led by the mirror side, the same row must not work against its own fighter; the final 230
    // would otherwise be 330.
    lead(paralysed, true);
    EXPECT_FLOAT_EQ(extra(enemy, 100.0f, DAMAGE_TYPE_MELEE), 120.0f);
    // Paralysis counts for two skills: as a third negative buff it brings the first one to 30, and
    // it brings the full 100 of the paralysis skill, so 100 + 30 + 100 = 230.
    enemy->generateNormalBuff(VariantMap{{"ClassName", "TurnBuffParalyze"}, {"BuffID", 7}, {"BuffRunType", 1}});
    EXPECT_FLOAT_EQ(extra(enemy, 100.0f, DAMAGE_TYPE_MELEE), 230.0f) << "three negative buffs now, and paralysed";

    VariantMap base = skillRow("LeaderSkillEnemyCondition");
    base["DamageExtraRate"] = 9.0f;
    lead(base, false);
    EXPECT_FLOAT_EQ(extra(enemy, 100.0f, DAMAGE_TYPE_MELEE), 230.0f) << "the base kind deserves nobody";
}

// The bonus needs both a poison hit and a target on the other side: 40 * 1.5 = 60. The row lists
// entry 0, but this kind does not hand it out.
TEST_F(LeaderSkillTest, PoisonGrowsOnlyOnTheOtherSidesFightersAndOnlyForPoisonHits) {
    EffectsBrain* own = fighter(false);
    EffectsBrain* enemy = fighter(true);
    VariantMap row = skillRow("LeaderSkillPoisonDamage");
    row["DamageExtraRate"] = 0.5f;
    auto* poison = lead<LeaderSkillPoisonDamage>(row, false);
    poison->applyBrainBuff();
    EXPECT_EQ(own->leaderBuffCount(), 0u) << "it gives no buffs";
    EXPECT_FLOAT_EQ(poison->getDamageExtraRate(), 0.5f);
    EXPECT_FLOAT_EQ(extra(enemy, 40.0f, DAMAGE_TYPE_POISON), 60.0f);
    EXPECT_FLOAT_EQ(extra(own, 40.0f, DAMAGE_TYPE_POISON), 40.0f);
    EXPECT_FLOAT_EQ(extra(enemy, 40.0f, DAMAGE_TYPE_MAGIC), 40.0f);
}

// Departures are counted from one world update to the next. Two in the same frame give a list of
// two entries twice, so four buffs, two of them Damage.
TEST_F(LeaderSkillTest, EveryFighterThatLeftSinceTheLastFrameGivesTheTargetsTheWholeListAgain) {
    EffectsBrain* own = fighter(false);
    EffectsBrain* enemies[3] = {fighter(true), fighter(true), fighter(true)};
    auto* revenge = lead(skillRow("LeaderSkillDeath", VariantList{0, 1}), false);
    revenge->applyBrainBuff();
    EXPECT_EQ(own->leaderBuffCount(), 0u);
    world->destroyBrain(enemies[0]);
    world->destroyBrain(enemies[1]);
    world->update(0.0f);
    EXPECT_EQ(own->leaderBuffCount(), 4u);
    EXPECT_FLOAT_EQ(damageOf(own), 2.0f);
    world->update(0.0f);
    EXPECT_EQ(own->leaderBuffCount(), 4u) << "each departure counts once";
    fighter(true);
    // The newcomer gets an update of its own before the next fighter leaves, so an arrival and a
    // departure do not fall into the same frame.
    world->update(0.0f);
    world->destroyBrain(enemies[2]);
    world->update(0.0f);
    EXPECT_EQ(own->leaderBuffCount(), 6u) << "a newcomer gives nothing and moves the count";
}

// The turn number is the index into BuffArray, and an entry is given once, on the tick that sees a
// new turn. Turn 0 is the starting point, so its entry is not given here.
TEST_F(LeaderSkillTest, ATurnSkillGivesTheEntryOfTheTargetSidesTurnAndNothingPastItsList) {
    EffectsBrain* own = fighter(false);
    EffectsBrain* enemy = fighter(true);
    VariantMap row = skillRow("LeaderSkillTurnRage", VariantList{});
    row["BuffArray"] = VariantList{VariantList{0}, VariantList{0, 1}, VariantList{1}};
    row["AddRagePoint"] = 30.0f;
    row["TargetMirror"] = true;
    auto* skill = lead<LeaderSkillTurnRage>(row, false);
    EXPECT_FLOAT_EQ(skill->getAddRagePoint(), 30.0f);
    skill->applyBrainBuff();
    EXPECT_EQ(enemy->leaderBuffCount(), 0u);
    struct Step {
        int turn;
        std::size_t buffs;
    };
    // The skill's own side stands at turn 7, which must have no effect, as TargetMirror makes the
    // mirror side's turn count.
    effectsWorld()->setTurnCount(false, 7);
    // The second number is the running total: turn 1 adds two buffs, its repeat none, turn 2 adds
    // one, and turns 3 and 4 lie past the three entries.
    for (const Step& s : {Step{0, 0}, Step{1, 2}, Step{1, 2}, Step{2, 3}, Step{3, 3}, Step{4, 3}}) {
        effectsWorld()->setTurnCount(true, s.turn);
        skill->tick(kFrame);
        EXPECT_EQ(enemy->leaderBuffCount(), s.buffs) << s.turn;
    }
    EXPECT_EQ(own->leaderBuffCount(), 0u);
    skill->resetLeaderSkill();
    effectsWorld()->setTurnCount(true, 0);
    skill->tick(kFrame);
    EXPECT_EQ(enemy->leaderBuffCount(), 3u) << "the new area's turn 0 is where the last one is";
}

TEST_F(LeaderSkillTest, TurnHealthHealsOnlyTheLivingTargets) {
    EffectsBrain* alive = fighter(false, 1000.0f);
    EffectsBrain* dead = fighter(false, 1000.0f);
    alive->setCurrentLifePoint(500.0f);
    dead->setCurrentLifePoint(500.0f);
    dead->setIsAlive(false);
    VariantMap row = skillRow("LeadderSkillTurnHealth", VariantList{});
    row["BuffArray"] = VariantList{VariantList{}, VariantList{0}};
    row["AddHealthRate"] = 0.1f;
    row["AddHealthPoint"] = 5.0f;
    auto* skill = lead(row, false);
    effectsWorld()->setTurnCount(false, 1);
    skill->tick(kFrame);
    // The rate is taken from the full life, not the current one: 500 + 1000 * 0.1 + 5 = 605, where
    // the current life would lead to 555.
    EXPECT_FLOAT_EQ(alive->getCurrentLifePoint(), 605.0f);
    EXPECT_FLOAT_EQ(dead->getCurrentLifePoint(), 500.0f);
    EXPECT_EQ(dead->leaderBuffCount(), 1u) << "the buffs still go to every target";
}

// One unit holds the buffs at a time. The first draw is among the target side's fighters in the
// air, later ones, made when that side's turn changes, among the whole side. A newly drawn unit
// gets the list and the former one loses it.
TEST_F(LeaderSkillTest, TheRandomSkillMovesItsBuffsToTheDrawnFighterAndADrawOfTheCurrentOneChangesNothing) {
    EffectsBrain* enemies[3] = {fighter(true), fighter(true), fighter(true)};
    enemies[1]->setState(BRAIN_STATE_FLOAT_FALL);
    enemies[2]->setState(BRAIN_STATE_FREEZE);
    auto* skill = lead<LeaderSkillRandom>(skillRow("LeaderSkillRandom", VariantList{0, 1}), true);
    EXPECT_TRUE(skill->getTargetMirror());
    EXPECT_EQ(skill->getCurrentUnit(), nullptr);

    // 3 over two candidates wraps to index 1, the second of them, which is enemies[2].
    RandomSource::getInstance()->script({3});  // among the two in the air
    skill->applyBrainBuff();
    EXPECT_EQ(skill->getCurrentUnit(), enemies[2]);
    EXPECT_EQ(enemies[2]->leaderBuffCount(), 2u);

    RandomSource::getInstance()->script({2});  // among the whole side: the same one
    effectsWorld()->setTurnCount(true, 1);
    skill->tick(kFrame);
    // The used-up script proves that a draw took place; otherwise an unchanged unit could also
    // mean an unnoticed turn.
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u);
    EXPECT_EQ(skill->getCurrentUnit(), enemies[2]);
    EXPECT_EQ(enemies[2]->leaderBuffCount(), 2u);

    skill->tick(kFrame);
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u) << "no draw without a new turn";

    // Index 0 is the fighter who is not in the air, which shows that this draw covers the whole
    // side.
    RandomSource::getInstance()->script({0});
    effectsWorld()->setTurnCount(true, 2);
    skill->tick(kFrame);
    EXPECT_EQ(skill->getCurrentUnit(), enemies[0]);
    EXPECT_EQ(enemies[0]->leaderBuffCount(), 2u);
    EXPECT_EQ(enemies[2]->leaderBuffCount(), 0u);

    // The current unit leaves the battle: there is none, and the next draw
    // only gives.
    world->destroyBrain(enemies[0]);
    RandomSource::getInstance()->script({0, 0});
    world->update(0.0f);
    EXPECT_EQ(skill->getCurrentUnit(), nullptr);
    // With enemies[0] gone the side has two fighters left, and index 0 now means enemies[1].
    effectsWorld()->setTurnCount(true, 3);
    skill->tick(kFrame);
    EXPECT_EQ(skill->getCurrentUnit(), enemies[1]);
    EXPECT_EQ(enemies[1]->leaderBuffCount(), 2u);
}

// A fighter in its starting state is not in the air, so the first draw has no candidates and the
// current unit stays null.
TEST_F(LeaderSkillTest, TheRandomSkillFindsNobodyInTheAirAtTheStart) {
    EffectsBrain* enemy = fighter(true);
    auto* skill = lead<LeaderSkillRandom>(skillRow("LeaderSkillRandom"), true);
    skill->applyBrainBuff();
    EXPECT_EQ(skill->getCurrentUnit(), nullptr);
    EXPECT_EQ(enemy->leaderBuffCount(), 0u);
}

TEST_F(LeaderSkillTest, SideWideKindsReachEveryOwnSideFighterOfAnyType) {
    EffectsBrain* own = fighter(false);
    EffectsBrain* other = fighter(false);
    other->setAnimalType(2);
    EffectsBrain* enemy = fighter(true);

    VariantMap drops = skillRow("LeaderSkillDropHealth");
    drops["HealthDropRate"] = 15;
    // A filter of type 0 would leave out other, which is of type 2. It still gets the rate, so
    // this kind ignores the type, and own's count shows that it gives no list.
    drops["TargetAnimalType"] = 0;
    lead(drops, false)->applyBrainBuff();
    EXPECT_EQ(own->healthDropRates, std::vector<int>{15});
    EXPECT_EQ(other->healthDropRates, std::vector<int>{15});
    EXPECT_TRUE(enemy->healthDropRates.empty());
    EXPECT_EQ(own->leaderBuffCount(), 0u);

    VariantMap first = skillRow("LeaderSkillFirstHit");
    first["ExtraCritRate"] = 0.3f;
    lead(first, true)->applyBrainBuff();
    EXPECT_TRUE(enemy->getEnableFirstHit());
    EXPECT_FLOAT_EQ(enemy->getFirstHitCritRate(), 0.3f);
    EXPECT_FALSE(own->getEnableFirstHit());
}

// What counts is the line-up of the running mode, not the fighters on the field: ActiveAnimalType
// is counted there for the skill's side, and the list is given that many times.
TEST_F(LeaderSkillTest, ASpecificUnitSkillGivesTheListOncePerFighterOfItsTypeInTheGroup) {
    EffectsBrain* own = fighter(false);
    EffectsBrain* enemy = fighter(true);
    VariantMap row = skillRow("LeaderSkillSpecificUnit");
    row["ActiveAnimalType"] = 1;

    lead(row, false)->applyBrainBuff();
    EXPECT_EQ(own->leaderBuffCount(), 0u) << "no running mode";

    DualManager::getInstance()->setRunningDual(true);
    // Type 1 occurs three times on the plain side and once on the mirror side, hence 3 buffs and 1
    // for the single fighter standing on each.
    DualManager::getInstance()->setGroupAnimalTypes(VariantList{1, 0, 1, 1}, false);
    DualManager::getInstance()->setGroupAnimalTypes(VariantList{1}, true);
    lead(row, false)->applyBrainBuff();
    EXPECT_EQ(own->leaderBuffCount(), 3u);
    EXPECT_EQ(enemy->leaderBuffCount(), 0u);
    lead(row, true)->applyBrainBuff();
    EXPECT_EQ(enemy->leaderBuffCount(), 1u);

    VariantMap empty = row;
    empty["BrainBuffList"] = VariantList{};
    lead(empty, false)->applyBrainBuff();
    EXPECT_EQ(own->leaderBuffCount(), 3u);

    row["ActiveAnimalType"] = 2;
    lead(row, false)->applyBrainBuff();
    EXPECT_EQ(own->leaderBuffCount(), 3u) << "none of that type";
}

}  // namespace
