/*
 * Turns a class name held as text into a new object. A constant table pairs names with small
 * functions that call the class's create, and a hash index over that table, built on the first
 * lookup, finds the row. CreateClass runs the function it finds and logs a warning for each way it
 * can come back with null. canCreate asks the same index without building anything, and classNames
 * walks the table itself. A new class needs its header included above and a row in the table;
 * nothing registers itself at run time.
 */
#include "Battle/Units/GameFactory.h"

#include <string_view>
#include <unordered_map>

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/BaseBuff.h"
#include "Battle/Effects/BattleSkill.h"
#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/BulletArch.h"
#include "Battle/Effects/BulletBoomerang.h"
#include "Battle/Effects/BulletBoomerangStay.h"
#include "Battle/Effects/BulletCluster.h"
#include "Battle/Effects/BulletCombat.h"
#include "Battle/Effects/BulletHoming.h"
#include "Battle/Effects/BulletMoveDamage.h"
#include "Battle/Effects/BulletRandomExplode.h"
#include "Battle/Effects/BulletStick.h"
#include "Battle/Effects/ChallengeCondition.h"
#include "Battle/Effects/ChallengeConditionAttackCount.h"
#include "Battle/Effects/ChallengeConditionMultiKill.h"
#include "Battle/Effects/ChallengeConditionSpecificKill.h"
#include "Battle/Effects/CrushSkill.h"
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
#include "Battle/Effects/MageSkill.h"
#include "Battle/Effects/MageSkillExtra.h"
#include "Battle/Effects/Material.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/Effects/ShootArchSkill.h"
#include "Battle/Effects/ShootArchSkillMulti.h"
#include "Battle/Effects/ShootBrainSkill.h"
#include "Battle/Effects/ShootStraightSkill.h"
#include "Battle/Effects/Talent.h"
#include "Battle/Effects/TurnBuff.h"
#include "Battle/Effects/TurnBuffArmorBreak.h"
#include "Battle/Effects/TurnBuffDamageReduce.h"
#include "Battle/Effects/TurnBuffParalyze.h"
#include "Battle/Effects/TurnBuffPoison.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Scene/LootBox.h"
#include "Battle/Scene/LootGold.h"
#include "Battle/Scene/LootHealth.h"
#include "Battle/Scene/WorldVfx.h"
#include "Battle/Scene/WorldVfxAnim.h"
#include "Battle/Scene/WorldVfxAnimLoop.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/BrainArcher.h"
#include "Battle/Units/BrainArcherCluster.h"
#include "Battle/Units/BrainBoomerang.h"
#include "Battle/Units/BrainCrusher.h"
#include "Battle/Units/BrainCrusherAttack.h"
#include "Battle/Units/BrainCrusherBack.h"
#include "Battle/Units/BrainHoming.h"
#include "Battle/Units/BrainMage.h"
#include "Battle/Units/BrainMageDouble.h"
#include "Battle/Units/BrainMageTarget.h"
#include "Battle/Units/BrainNinja.h"
#include "Battle/Units/BrainShooter.h"
#include "Battle/Units/BrainShooterPistol.h"
#include "Battle/Units/BrainShooterRapidFire.h"
#include "Battle/Units/BrainTeleport.h"
#include "Battle/Units/BrainTeleportFindBrain.h"
#include "Battle/Units/BrainTeleportFixpoint.h"
#include "Battle/Units/BrainTeleportHoming.h"
#include "Battle/Units/BrainWarrior.h"
#include "Battle/Units/BrainWarriorTiger.h"
#include "Battle/Units/CharacterCrusherAttack.h"
#include "Battle/Units/CharacterCrusherBack.h"
#include "Battle/Units/CharacterMage.h"
#include "Battle/Units/CharacterNinja.h"
#include "Battle/Units/CharacterPartCrusherAttack.h"
#include "Battle/Units/CharacterPartCrusherBack.h"
#include "Battle/Units/CharacterPartMage.h"
#include "Battle/Units/CharacterPartNinja.h"
#include "Battle/Units/CharacterPartTeleport.h"
#include "Battle/Units/CharacterTeleport.h"
#include "Battle/Units/StrategyBase.h"
#include "Battle/Units/StrategyRandom.h"
#include "Battle/Units/StrategyRandomWeight.h"
#include "engine/base/Log.h"

namespace {

using Maker = engine::Ref* (*)();

// Gives every class the same plain function signature, so that functions for unrelated classes fit
// in one table. Naming make<Brain> in a row is what instantiates it, and the compiler then needs
// the full definition of Brain, not a forward declaration, to call create and to convert the
// result to engine::Ref*. A type that does not derive from engine::Ref fails to compile at its row
// instead of failing during a battle.
template <class T>
engine::Ref* make() {
    // Resolves create by ordinary name lookup. A class that declares no create of its own would
    // inherit its base's, and its row would then quietly yield a base object; so each listed class
    // should declare one, as CharacterPartNinja does beside CharacterPart.
    return T::create();
}

// One row of the table. It holds only a literal's address and a function pointer, so the whole
// table can be constexpr and needs no construction at program start, whichever other static object
// asks for a class first.
struct Entry {
    // Matched exactly, including upper and lower case: "Brain" is found and "brain" is not. It
    // must be a string literal or live as long, because the index refers to these characters
    // without copying them.
    const char* name;
    // Null while the class is not part of the build.
    Maker maker;
};

// Names as the tables write them, "LeadderSkillTurnHealth" and
// "DefendSkillShieldMaxDamange" included.
constexpr Entry kClasses[] = {
    {"AIBehaviourManager", &make<AIBehaviourManager>},
    {"BehaviourTrigger", &make<BehaviourTrigger>},
    {"BehaviourTriggerAI", &make<BehaviourTriggerAI>},
    {"BehaviourTriggerButton", &make<BehaviourTriggerButton>},
    {"StrategyBase", &make<StrategyBase>},
    {"StrategyRandom", &make<StrategyRandom>},
    {"StrategyRandomWeight", &make<StrategyRandomWeight>},
    {"AttributeBuff", &make<AttributeBuff>},
    {"BaseBuff", &make<BaseBuff>},
    {"LeaderAttributeBuff", &make<LeaderAttributeBuff>},
    {"LeaderAttributeBuffBomb", &make<LeaderAttributeBuffBomb>},
    {"TurnBuff", &make<TurnBuff>},
    {"TurnBuffArmorBreak", &make<TurnBuffArmorBreak>},
    {"TurnBuffParalyze", &make<TurnBuffParalyze>},
    {"TurnBuffPoison", &make<TurnBuffPoison>},
    {"TurnBuffStun", &make<TurnBuffStun>},
    {"TurnBuffDamageReduce", &make<TurnBuffDamageReduce>},
    {"RunningSkill", &make<RunningSkill>},
    {"BattleSkill", &make<BattleSkill>},
    {"CrushSkill", &make<CrushSkill>},
    {"MageSkill", &make<MageSkill>},
    {"MageSkillExtra", &make<MageSkillExtra>},
    {"ShootArchSkill", &make<ShootArchSkill>},
    {"ShootArchSkillMulti", &make<ShootArchSkillMulti>},
    {"ShootBrainSkill", &make<ShootBrainSkill>},
    {"ShootStraightSkill", &make<ShootStraightSkill>},
    {"Talent", &make<Talent>},
    {"Brain", &make<Brain>},
    {"BrainArcher", &make<BrainArcher>},
    {"BrainArcherCluster", &make<BrainArcherCluster>},
    {"BrainBoomerang", &make<BrainBoomerang>},
    {"BrainCrusher", &make<BrainCrusher>},
    {"BrainCrusherAttack", &make<BrainCrusherAttack>},
    {"BrainCrusherBack", &make<BrainCrusherBack>},
    {"BrainHoming", &make<BrainHoming>},
    {"BrainMage", &make<BrainMage>},
    {"BrainMageDouble", &make<BrainMageDouble>},
    {"BrainMageTarget", &make<BrainMageTarget>},
    {"BrainNinja", &make<BrainNinja>},
    {"BrainShooter", &make<BrainShooter>},
    {"BrainShooterPistol", &make<BrainShooterPistol>},
    {"BrainShooterRapidFire", &make<BrainShooterRapidFire>},
    {"BrainTeleport", &make<BrainTeleport>},
    {"BrainTeleportFindBrain", &make<BrainTeleportFindBrain>},
    {"BrainTeleportFixpoint", &make<BrainTeleportFixpoint>},
    {"BrainTeleportHoming", &make<BrainTeleportHoming>},
    {"BrainWarrior", &make<BrainWarrior>},
    {"BrainWarriorTiger", &make<BrainWarriorTiger>},
    {"Bullet", &make<Bullet>},
    {"BulletArch", &make<BulletArch>},
    {"BulletBoomerang", &make<BulletBoomerang>},
    {"BulletBoomerangStay", &make<BulletBoomerangStay>},
    {"BulletCluster", &make<BulletCluster>},
    {"BulletCombat", &make<BulletCombat>},
    {"BulletHoming", &make<BulletHoming>},
    {"BulletMoveDamage", &make<BulletMoveDamage>},
    {"BulletRandomExplode", &make<BulletRandomExplode>},
    {"BulletStick", &make<BulletStick>},
    {"Character", &make<Character>},
    {"CharacterBase", &make<CharacterBase>},
    {"CharacterCrusherAttack", &make<CharacterCrusherAttack>},
    {"CharacterCrusherBack", &make<CharacterCrusherBack>},
    {"CharacterMage", &make<CharacterMage>},
    {"CharacterNinja", &make<CharacterNinja>},
    {"CharacterTeleport", &make<CharacterTeleport>},
    {"CharacterWarrior", &make<CharacterWarrior>},
    {"CharacterPart", &make<CharacterPart>},
    {"CharacterPartCrusherAttack", &make<CharacterPartCrusherAttack>},
    {"CharacterPartCrusherBack", &make<CharacterPartCrusherBack>},
    {"CharacterPartMage", &make<CharacterPartMage>},
    {"CharacterPartNinja", &make<CharacterPartNinja>},
    {"CharacterPartTeleport", &make<CharacterPartTeleport>},
    {"CharacterPartWarrior", &make<CharacterPartWarrior>},
    {"LocalVfx", &make<LocalVfx>},
    {"WorldVfx", &make<WorldVfx>},
    {"WorldVfxAnim", &make<WorldVfxAnim>},
    {"WorldVfxAnimLoop", &make<WorldVfxAnimLoop>},
    // The base never flies, so it would hold the turn's wait state for good.
    {"LootItem", nullptr},
    {"LootBox", &make<LootBox>},
    {"LootGold", &make<LootGold>},
    {"LootHealth", &make<LootHealth>},
    {"Material", &make<Material>},
    {"LeadderSkillTurnHealth", &make<LeadderSkillTurnHealth>},
    {"LeaderSkill", &make<LeaderSkill>},
    {"LeaderSkillComboBonus", &make<LeaderSkillComboBonus>},
    {"LeaderSkillComboBonusCritDamage", &make<LeaderSkillComboBonusCritDamage>},
    {"LeaderSkillComboBonusDamageRate", &make<LeaderSkillComboBonusDamageRate>},
    {"LeaderSkillComboBonusDamage", &make<LeaderSkillComboBonusDamage>},
    {"LeaderSkillEnemyCondition", &make<LeaderSkillEnemyCondition>},
    {"LeaderSkillDropHealth", &make<LeaderSkillDropHealth>},
    {"LeaderSkillFirstHit", &make<LeaderSkillFirstHit>},
    {"LeaderSkillLifeGreater", &make<LeaderSkillLifeGreater>},
    {"LeaderSkillParalyzeEnemy", &make<LeaderSkillParalyzeEnemy>},
    {"LeaderSkillEnemyLifeGreater", &make<LeaderSkillEnemyLifeGreater>},
    {"LeaderSkillPoisonDamage", &make<LeaderSkillPoisonDamage>},
    {"LeaderSkillRandom", &make<LeaderSkillRandom>},
    {"LeaderSkillSpecificUnit", &make<LeaderSkillSpecificUnit>},
    {"LeaderSkillStruggle", &make<LeaderSkillStruggle>},
    {"LeaderSkillTurn", &make<LeaderSkillTurn>},
    {"LeaderSkillTurnRage", &make<LeaderSkillTurnRage>},
    {"LeaderSkillEnemyBuff", &make<LeaderSkillEnemyBuff>},
    {"LeaderSkillDeath", &make<LeaderSkillDeath>},
    {"DefendSkill", &make<DefendSkill>},
    {"DefendSkillAttackTimes", &make<DefendSkillAttackTimes>},
    {"DefendSkillBehit", &make<DefendSkillBehit>},
    {"DefendSkillCondition", &make<DefendSkillCondition>},
    {"DefendSkillDebuffReduce", &make<DefendSkillDebuffReduce>},
    {"DefendSkillFloatReduce", &make<DefendSkillFloatReduce>},
    {"DefendSkillHealth", &make<DefendSkillHealth>},
    {"DefendSkillKnockbackReduce", &make<DefendSkillKnockbackReduce>},
    {"DefendSkillMagicReduce", &make<DefendSkillMagicReduce>},
    {"DefendSkillMeleeReduce", &make<DefendSkillMeleeReduce>},
    {"DefendSkillRangeReduce", &make<DefendSkillRangeReduce>},
    {"DefendSkillShieldHitCount", &make<DefendSkillShieldHitCount>},
    {"DefendSkillShieldMaxDamange", &make<DefendSkillShieldMaxDamange>},
    {"Equipment", &make<Equipment>},
    {"EquipmentBonusAp", &make<EquipmentBonusAp>},
    {"EquipmentComboBonus", &make<EquipmentComboBonus>},
    {"EquipmentDecreaseFloat", &make<EquipmentDecreaseFloat>},
    {"EquipmentDecreaseFloatDamage", &make<EquipmentDecreaseFloatDamage>},
    {"EquipmentDropHealth", &make<EquipmentDropHealth>},
    {"EquipmentFirstTurn", &make<EquipmentFirstTurn>},
    {"EquipmentFirstTurnArmor", &make<EquipmentFirstTurnArmor>},
    {"EquipmentFirstTurnCritRate", &make<EquipmentFirstTurnCritRate>},
    {"EquipmentFirstTurnDamage", &make<EquipmentFirstTurnDamage>},
    {"EquipmentGut", &make<EquipmentGut>},
    {"EquipmentInitAP", &make<EquipmentInitAP>},
    {"EquipmentSpecificDamageType", &make<EquipmentSpecificDamageType>},
    {"EquipmentTurnArmor", &make<EquipmentTurnArmor>},
    {"EquipmentTurnDamage", &make<EquipmentTurnDamage>},
    {"EquipmentTurnLife", &make<EquipmentTurnLife>},
    {"ChallengeCondition", &make<ChallengeCondition>},
    {"ChallengeConditionAttackCount", &make<ChallengeConditionAttackCount>},
    {"ChallengeConditionMultiKill", &make<ChallengeConditionMultiKill>},
    {"ChallengeConditionSpecificKill", &make<ChallengeConditionSpecificKill>},
};

// Finds the row for a name, or returns null when there is none. A row whose maker is null is still
// returned, so the callers can tell a known but unbuilt class from an unknown name, and they must
// test maker before calling it. The pointer leads into kClasses and stays valid for the whole run,
// so nobody frees it.
const Entry* findEntry(const std::string& className) {
    // Every fighter part, skill use, bullet and effect asks: hashed once.
    static const std::unordered_map<std::string_view, const Entry*> byName = [] {
        // Runs once, on the first call to findEntry; C++ guarantees that even when several threads
        // arrive together. Afterwards the map is only read.
        std::unordered_map<std::string_view, const Entry*> names;
        // The loop variable must be a reference: with a copy, &entry would point at a local that
        // is gone after each pass. emplace keeps the first row for a name, so a duplicate added
        // further down would be ignored without notice, although classNames would list it twice.
        for (const Entry& entry : kClasses) names.emplace(entry.name, &entry);
        return names;
    }();
    // The std::string converts to a string_view for the search, so no copy of the name is made.
    // The view is not kept after the call.
    auto it = byName.find(className);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace

// Builds an object by name and returns it as the common base pointer; the caller casts it to the
// type it expects. Null comes back for an unknown name, for a row without a maker and for a create
// that returned null, so the result has to be tested before use. Nothing is cached here: each call
// runs the maker again.
engine::Ref* GameFactory::CreateClass(const std::string& className) {
    const Entry* entry = findEntry(className);
    if (!entry) {
        // c_str() is needed because %s takes a C string; a std::string cannot be passed for it.
        ENGINE_WARN("GameFactory: no class named \"%s\"", className.c_str());
        return nullptr;
    }
    // This test has to come before the call below, since calling a null function pointer is
    // undefined. "LootItem" takes this path: its row is found, its maker is null, and the warning
    // says not built instead of reporting an unknown name.
    if (!entry->maker) {
        ENGINE_WARN("GameFactory: class \"%s\" is not built", className.c_str());
        return nullptr;
    }
    // For "Brain" this runs make<Brain>, which returns Brain::create() as an engine::Ref*.
    engine::Ref* object = entry->maker();
    // Only warns and lets the null go on to the caller, so this case ends like the two above. The
    // separate texts let a log show whether the name, the build or the object's own set-up was the
    // cause.
    if (!object) ENGINE_WARN("GameFactory: class \"%s\" failed to initialise", className.c_str());
    return object;
}

// Lists the names in table order, which the hash index could not give because an unordered_map has
// no fixed order. Unbuilt classes are included, so a listed name is no promise that CreateClass
// succeeds; ask canCreate for that.
std::vector<std::string> GameFactory::classNames() {
    std::vector<std::string> names;
    // Copies each literal into a std::string, so the caller owns the list and may sort or change
    // it without touching the table.
    for (const Entry& entry : kClasses) names.emplace_back(entry.name);
    return names;
}

// Answers without creating an object or writing a warning, which suits checking names from the
// tables in advance. True means that a maker exists, not that it will succeed: create may still
// return null when CreateClass runs it.
bool GameFactory::canCreate(const std::string& className) {
    const Entry* entry = findEntry(className);
    // The order matters, because entry is null for an unknown name and must be tested before maker
    // is read. "LootItem" passes the first test and fails the second, so it gives false just as an
    // unknown name does.
    return entry && entry->maker;
}
