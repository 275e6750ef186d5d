/*
 * Checks the factory that turns class names from the data tables into engine objects. One list,
 * written as the data spells the names, is compared with the factory's own list, and the names
 * that cannot be created yet are printed without failing the run. The other two tests call
 * CreateClass under a headless director: a built name must give a new object held by the
 * autorelease pool, and a refused name must give null and a log line quoting it. When a class is
 * added or renamed, the list, its count and the refused cases have to stay in step with the
 * factory.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "Battle/Units/Brain.h"
#include "Battle/Units/GameFactory.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

// Every class name the data tables may pass, as they write them.
const std::vector<std::string> kTableNames = {
    "AIBehaviourManager",
    "BehaviourTrigger",
    "BehaviourTriggerAI",
    "BehaviourTriggerButton",
    "StrategyBase",
    "StrategyRandom",
    "StrategyRandomWeight",
    "AttributeBuff",
    "BaseBuff",
    "LeaderAttributeBuff",
    "LeaderAttributeBuffBomb",
    "TurnBuff",
    "TurnBuffArmorBreak",
    "TurnBuffParalyze",
    "TurnBuffPoison",
    "TurnBuffStun",
    "TurnBuffDamageReduce",
    "RunningSkill",
    "BattleSkill",
    "CrushSkill",
    "MageSkill",
    "MageSkillExtra",
    "ShootArchSkill",
    "ShootArchSkillMulti",
    "ShootBrainSkill",
    "ShootStraightSkill",
    "Talent",
    "Brain",
    "BrainArcher",
    "BrainArcherCluster",
    "BrainBoomerang",
    "BrainCrusher",
    "BrainCrusherAttack",
    "BrainCrusherBack",
    "BrainHoming",
    "BrainMage",
    "BrainMageDouble",
    "BrainMageTarget",
    "BrainNinja",
    "BrainShooter",
    "BrainShooterPistol",
    "BrainShooterRapidFire",
    "BrainTeleport",
    "BrainTeleportFindBrain",
    "BrainTeleportFixpoint",
    "BrainTeleportHoming",
    "BrainWarrior",
    "BrainWarriorTiger",
    "Bullet",
    "BulletArch",
    "BulletBoomerang",
    "BulletBoomerangStay",
    "BulletCluster",
    "BulletCombat",
    "BulletHoming",
    "BulletMoveDamage",
    "BulletRandomExplode",
    "BulletStick",
    "Character",
    "CharacterBase",
    "CharacterCrusherAttack",
    "CharacterCrusherBack",
    "CharacterMage",
    "CharacterNinja",
    "CharacterTeleport",
    "CharacterWarrior",
    "CharacterPart",
    "CharacterPartCrusherAttack",
    "CharacterPartCrusherBack",
    "CharacterPartMage",
    "CharacterPartNinja",
    "CharacterPartTeleport",
    "CharacterPartWarrior",
    "LocalVfx",
    "WorldVfx",
    "WorldVfxAnim",
    "WorldVfxAnimLoop",
    "LootItem",
    "LootBox",
    "LootGold",
    "LootHealth",
    "Material",
    "LeadderSkillTurnHealth",
    "LeaderSkill",
    "LeaderSkillComboBonus",
    "LeaderSkillComboBonusCritDamage",
    "LeaderSkillComboBonusDamageRate",
    "LeaderSkillComboBonusDamage",
    "LeaderSkillEnemyCondition",
    "LeaderSkillDropHealth",
    "LeaderSkillFirstHit",
    "LeaderSkillLifeGreater",
    "LeaderSkillParalyzeEnemy",
    "LeaderSkillEnemyLifeGreater",
    "LeaderSkillPoisonDamage",
    "LeaderSkillRandom",
    "LeaderSkillSpecificUnit",
    "LeaderSkillStruggle",
    "LeaderSkillTurn",
    "LeaderSkillTurnRage",
    "LeaderSkillEnemyBuff",
    "LeaderSkillDeath",
    "DefendSkill",
    "DefendSkillAttackTimes",
    "DefendSkillBehit",
    "DefendSkillCondition",
    "DefendSkillDebuffReduce",
    "DefendSkillFloatReduce",
    "DefendSkillHealth",
    "DefendSkillKnockbackReduce",
    "DefendSkillMagicReduce",
    "DefendSkillMeleeReduce",
    "DefendSkillRangeReduce",
    "DefendSkillShieldHitCount",
    "DefendSkillShieldMaxDamange",
    "Equipment",
    "EquipmentBonusAp",
    "EquipmentComboBonus",
    "EquipmentDecreaseFloat",
    "EquipmentDecreaseFloatDamage",
    "EquipmentDropHealth",
    "EquipmentFirstTurn",
    "EquipmentFirstTurnArmor",
    "EquipmentFirstTurnCritRate",
    "EquipmentFirstTurnDamage",
    "EquipmentGut",
    "EquipmentInitAP",
    "EquipmentSpecificDamageType",
    "EquipmentTurnArmor",
    "EquipmentTurnDamage",
    "EquipmentTurnLife",
    "ChallengeCondition",
    "ChallengeConditionAttackCount",
    "ChallengeConditionMultiKill",
    "ChallengeConditionSpecificKill",
};

TEST(GameFactoryTest, TheTableHoldsExactlyTheNamesTheDataUsesAndListsTheClassesNotBuiltYet) {
    // The count is checked apart from the comparison below, so a name dropped from both lists at
    // once still fails here.
    ASSERT_EQ(kTableNames.size(), 135u);
    // Comparing vectors is sensitive to order and duplicates, so the factory has to report its
    // names in the same sequence as the list above.
    EXPECT_EQ(GameFactory::classNames(), kTableNames);
    std::vector<std::string> missing;
    // A name may be in the table without being creatable. Such names are collected for the
    // printout only, so an unbuilt class does not fail this test.
    for (const std::string& name : kTableNames)
        if (!GameFactory::canCreate(name)) missing.push_back(name);
    std::cout << "classes not built yet (" << missing.size() << "):";
    for (const std::string& name : missing) std::cout << " " << name;
    std::cout << std::endl;
    // Brain is the one class required to be built, because the next test creates it.
    EXPECT_TRUE(GameFactory::canCreate("Brain"));
}

TEST(GameFactoryTest, EachBuiltNameMakesAnObjectOfItsOwnClassAndTwoCallsMakeTwo) {
    engine::HeadlessDirector app;
    engine::Ref* first = GameFactory::CreateClass("Brain");
    engine::Ref* second = GameFactory::CreateClass("Brain");
    // A dynamic_cast of null gives null, so this one check covers both a refused name and an
    // object of another class.
    ASSERT_NE(dynamic_cast<Brain*>(first), nullptr);
    ASSERT_NE(dynamic_cast<Brain*>(second), nullptr);
    // Both objects are alive here, so different addresses prove that the factory does not hand out
    // a shared instance.
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(first)) << "the caller retains what it keeps";
}

TEST(GameFactoryTest, NamesOutsideTheTableOrNotBuiltGiveNullAndALogLineNamingThem) {
    engine::HeadlessDirector app;
    // Matching is exact: a different case, a trailing space or the correct spelling of a misspelt
    // table name is refused. StrategyRandom is different, as it is in the table but not built;
    // once it can be created it has to leave this list.
    const char* const cases[] = {"brain", "Brain ", "LeaderSkillTurnHealth", "", "StrategyRandom"};
    for (const char* name : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GameFactory::CreateClass(name), nullptr);
        // The quotes are part of the searched text, so the log must show the name exactly as
        // passed, with the trailing space of "Brain " inside them.
        EXPECT_TRUE(app.log().contains("\"" + std::string(name) + "\""));
    }
    EXPECT_FALSE(GameFactory::canCreate("LeaderSkillTurnHealth")) << "the table spells it with a double d";
    EXPECT_EQ(GameFactory::classNames().front(), "AIBehaviourManager");
}

}  // namespace
