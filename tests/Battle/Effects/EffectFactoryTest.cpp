/*
 * Checks that GameFactory turns the name of an effect class, given as a string, into a new object
 * of exactly that class. A table pairs each name with the type it must give, and the first test
 * walks it, making two objects per name and comparing run-time types. The second test goes the
 * other way: it asks about strings that must be refused, then shows that a base class refused by
 * name still stands behind a class that can be made.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/BaseBuff.h"
#include "Battle/Effects/ChallengeCondition.h"
#include "Battle/Effects/ChallengeConditionAttackCount.h"
#include "Battle/Effects/ChallengeConditionMultiKill.h"
#include "Battle/Effects/ChallengeConditionSpecificKill.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/DefendSkillAttackTimes.h"
#include "Battle/Effects/DefendSkillBehit.h"
#include "Battle/Effects/DefendSkillCondition.h"
#include "Battle/Effects/DefendSkillDebuffReduce.h"
#include "Battle/Effects/DefendSkillFloatReduce.h"
#include "Battle/Effects/DefendSkillHealth.h"
#include "Battle/Effects/DefendSkillKnockbackReduce.h"
#include "Battle/Effects/DefendSkillMagicReduce.h"
#include "Battle/Effects/DefendSkillMeleeReduce.h"
#include "Battle/Effects/DefendSkillRangeReduce.h"
#include "Battle/Effects/DefendSkillShieldHitCount.h"
#include "Battle/Effects/DefendSkillShieldMaxDamange.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/EquipmentBonusAp.h"
#include "Battle/Effects/EquipmentComboBonus.h"
#include "Battle/Effects/EquipmentDecreaseFloat.h"
#include "Battle/Effects/EquipmentDecreaseFloatDamage.h"
#include "Battle/Effects/EquipmentDropHealth.h"
#include "Battle/Effects/EquipmentFirstTurn.h"
#include "Battle/Effects/EquipmentFirstTurnArmor.h"
#include "Battle/Effects/EquipmentFirstTurnCritRate.h"
#include "Battle/Effects/EquipmentFirstTurnDamage.h"
#include "Battle/Effects/EquipmentGut.h"
#include "Battle/Effects/EquipmentInitAP.h"
#include "Battle/Effects/EquipmentSpecificDamageType.h"
#include "Battle/Effects/EquipmentTurnArmor.h"
#include "Battle/Effects/EquipmentTurnDamage.h"
#include "Battle/Effects/EquipmentTurnLife.h"
#include "Battle/Effects/LeadderSkillTurnHealth.h"
#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Effects/LeaderSkillComboBonus.h"
#include "Battle/Effects/LeaderSkillComboBonusCritDamage.h"
#include "Battle/Effects/LeaderSkillComboBonusDamage.h"
#include "Battle/Effects/LeaderSkillComboBonusDamageRate.h"
#include "Battle/Effects/LeaderSkillCondition.h"
#include "Battle/Effects/LeaderSkillDeath.h"
#include "Battle/Effects/LeaderSkillDropHealth.h"
#include "Battle/Effects/LeaderSkillEnemyBuff.h"
#include "Battle/Effects/LeaderSkillEnemyCondition.h"
#include "Battle/Effects/LeaderSkillEnemyLifeGreater.h"
#include "Battle/Effects/LeaderSkillFirstHit.h"
#include "Battle/Effects/LeaderSkillLifeGreater.h"
#include "Battle/Effects/LeaderSkillParalyzeEnemy.h"
#include "Battle/Effects/LeaderSkillPoisonDamage.h"
#include "Battle/Effects/LeaderSkillRandom.h"
#include "Battle/Effects/LeaderSkillSpecificUnit.h"
#include "Battle/Effects/LeaderSkillStruggle.h"
#include "Battle/Effects/LeaderSkillTurn.h"
#include "Battle/Effects/LeaderSkillTurnRage.h"
#include "Battle/Effects/Material.h"
#include "Battle/Effects/Talent.h"
#include "Battle/Effects/TurnBuff.h"
#include "Battle/Effects/TurnBuffArmorBreak.h"
#include "Battle/Effects/TurnBuffDamageReduce.h"
#include "Battle/Effects/TurnBuffParalyze.h"
#include "Battle/Effects/TurnBuffPoison.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Units/GameFactory.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

// One row of the table below, filled by position. type_index has no default constructor, so a row
// that leaves out its type does not compile.
struct Named {
    const char* name;
    // A type_info cannot be copied into an array, so the row holds a type_index, which wraps one
    // and compares with ==. Taking typeid of a class needs its full definition, hence one header
    // above for each class in the table.
    std::type_index type;
};

// Every effect class a table may name, with the class it must make.
const Named kEffects[] = {
    {"AttributeBuff", typeid(AttributeBuff)},
    {"BaseBuff", typeid(BaseBuff)},
    {"LeaderAttributeBuff", typeid(LeaderAttributeBuff)},
    {"LeaderAttributeBuffBomb", typeid(LeaderAttributeBuffBomb)},
    {"TurnBuff", typeid(TurnBuff)},
    {"TurnBuffArmorBreak", typeid(TurnBuffArmorBreak)},
    {"TurnBuffParalyze", typeid(TurnBuffParalyze)},
    {"TurnBuffPoison", typeid(TurnBuffPoison)},
    {"TurnBuffStun", typeid(TurnBuffStun)},
    {"TurnBuffDamageReduce", typeid(TurnBuffDamageReduce)},
    {"Talent", typeid(Talent)},
    {"Material", typeid(Material)},
    {"LeadderSkillTurnHealth", typeid(LeadderSkillTurnHealth)},
    {"LeaderSkill", typeid(LeaderSkill)},
    {"LeaderSkillComboBonus", typeid(LeaderSkillComboBonus)},
    {"LeaderSkillComboBonusCritDamage", typeid(LeaderSkillComboBonusCritDamage)},
    {"LeaderSkillComboBonusDamageRate", typeid(LeaderSkillComboBonusDamageRate)},
    {"LeaderSkillComboBonusDamage", typeid(LeaderSkillComboBonusDamage)},
    {"LeaderSkillEnemyCondition", typeid(LeaderSkillEnemyCondition)},
    {"LeaderSkillDropHealth", typeid(LeaderSkillDropHealth)},
    {"LeaderSkillFirstHit", typeid(LeaderSkillFirstHit)},
    {"LeaderSkillLifeGreater", typeid(LeaderSkillLifeGreater)},
    {"LeaderSkillParalyzeEnemy", typeid(LeaderSkillParalyzeEnemy)},
    {"LeaderSkillEnemyLifeGreater", typeid(LeaderSkillEnemyLifeGreater)},
    {"LeaderSkillPoisonDamage", typeid(LeaderSkillPoisonDamage)},
    {"LeaderSkillRandom", typeid(LeaderSkillRandom)},
    {"LeaderSkillSpecificUnit", typeid(LeaderSkillSpecificUnit)},
    {"LeaderSkillStruggle", typeid(LeaderSkillStruggle)},
    {"LeaderSkillTurn", typeid(LeaderSkillTurn)},
    {"LeaderSkillTurnRage", typeid(LeaderSkillTurnRage)},
    {"LeaderSkillEnemyBuff", typeid(LeaderSkillEnemyBuff)},
    {"LeaderSkillDeath", typeid(LeaderSkillDeath)},
    {"DefendSkill", typeid(DefendSkill)},
    {"DefendSkillAttackTimes", typeid(DefendSkillAttackTimes)},
    {"DefendSkillBehit", typeid(DefendSkillBehit)},
    {"DefendSkillCondition", typeid(DefendSkillCondition)},
    {"DefendSkillDebuffReduce", typeid(DefendSkillDebuffReduce)},
    {"DefendSkillFloatReduce", typeid(DefendSkillFloatReduce)},
    {"DefendSkillHealth", typeid(DefendSkillHealth)},
    {"DefendSkillKnockbackReduce", typeid(DefendSkillKnockbackReduce)},
    {"DefendSkillMagicReduce", typeid(DefendSkillMagicReduce)},
    {"DefendSkillMeleeReduce", typeid(DefendSkillMeleeReduce)},
    {"DefendSkillRangeReduce", typeid(DefendSkillRangeReduce)},
    {"DefendSkillShieldHitCount", typeid(DefendSkillShieldHitCount)},
    {"DefendSkillShieldMaxDamange", typeid(DefendSkillShieldMaxDamange)},
    {"Equipment", typeid(Equipment)},
    {"EquipmentBonusAp", typeid(EquipmentBonusAp)},
    {"EquipmentComboBonus", typeid(EquipmentComboBonus)},
    {"EquipmentDecreaseFloat", typeid(EquipmentDecreaseFloat)},
    {"EquipmentDecreaseFloatDamage", typeid(EquipmentDecreaseFloatDamage)},
    {"EquipmentDropHealth", typeid(EquipmentDropHealth)},
    {"EquipmentFirstTurn", typeid(EquipmentFirstTurn)},
    {"EquipmentFirstTurnArmor", typeid(EquipmentFirstTurnArmor)},
    {"EquipmentFirstTurnCritRate", typeid(EquipmentFirstTurnCritRate)},
    {"EquipmentFirstTurnDamage", typeid(EquipmentFirstTurnDamage)},
    {"EquipmentGut", typeid(EquipmentGut)},
    {"EquipmentInitAP", typeid(EquipmentInitAP)},
    {"EquipmentSpecificDamageType", typeid(EquipmentSpecificDamageType)},
    {"EquipmentTurnArmor", typeid(EquipmentTurnArmor)},
    {"EquipmentTurnDamage", typeid(EquipmentTurnDamage)},
    {"EquipmentTurnLife", typeid(EquipmentTurnLife)},
    {"ChallengeCondition", typeid(ChallengeCondition)},
    {"ChallengeConditionAttackCount", typeid(ChallengeConditionAttackCount)},
    {"ChallengeConditionMultiKill", typeid(ChallengeConditionMultiKill)},
    {"ChallengeConditionSpecificKill", typeid(ChallengeConditionSpecificKill)},
};

// The match is on the exact class, not on kinship: a factory that answered "LeaderSkillTurn" with
// a plain LeaderSkill would fail here, where a cast to LeaderSkill would let it through.
TEST(EffectFactoryTest, EveryEffectNameMakesANewObjectOfExactlyThatClass) {
    engine::HeadlessDirector app;
    // The count is written by hand apart from the table, so a row lost in an edit fails here
    // instead of quietly shrinking the check. A new effect needs its row and 66 here.
    ASSERT_EQ(std::size(kEffects), 65u);
    for (const Named& effect : kEffects) {
        // Adds the name to every failure of this pass; the type and pointer checks below would not
        // say which row they were on.
        SCOPED_TRACE(effect.name);
        engine::Ref* first = GameFactory::CreateClass(effect.name);
        engine::Ref* second = GameFactory::CreateClass(effect.name);
        // Has to come before the typeid below, which throws std::bad_typeid on a dereferenced null
        // pointer. As an ASSERT it ends the whole test, so names further down the table are then
        // not tried.
        ASSERT_NE(first, nullptr);
        // The dereference matters: typeid(*first) gives the class of the object itself because Ref
        // is polymorphic, while typeid(first) would give the pointer type for every row.
        EXPECT_EQ(std::type_index(typeid(*first)), effect.type);
        // A factory that handed out one shared object per name would pass the type check and fail
        // only here.
        EXPECT_NE(first, second);
    }
}

// Refusal is tested through canCreate, which answers for a name without the test having to make an
// object from it.
TEST(EffectFactoryTest, TheConditionLeaderSkillBaseAndMisspellingsAreNotNames) {
    engine::HeadlessDirector app;
    // The first string is a real class that is only a base. The others are near misses: the table
    // has "LeadderSkillTurnHealth" with a double d, "DefendSkillShieldMaxDamange" with an extra n,
    // and "TurnBuff" with a capital. The lookup is therefore case-sensitive, and the odd spellings
    // are the working names; correcting one in the factory would break every table that uses it.
    for (const char* name : {"LeaderSkillCondition", "LeaderSkillTurnHealth", "DefendSkillShieldMaxDamage", "turnBuff"})
        EXPECT_FALSE(GameFactory::canCreate(name)) << name;
    engine::Ref* made = GameFactory::CreateClass("LeaderSkillLifeGreater");
    // The cast also gives null for a null pointer, so this one check covers both a failed creation
    // and a class outside the LeaderSkillCondition family.
    EXPECT_NE(dynamic_cast<LeaderSkillCondition*>(made), nullptr) << "a kind of the condition base";
}

}  // namespace
