#include "Battle/Units/GameFactory.h"

#include "Battle/Units/Brain.h"
#include "engine/base/Log.h"

namespace {

using Maker = engine::Ref* (*)();

template <class T>
engine::Ref* make() {
    return T::create();
}

struct Entry {
    const char* name;
    // Null while the class is not part of the build.
    Maker maker;
};

// Names as the tables write them, "LeadderSkillTurnHealth" and
// "DefendSkillShieldMaxDamange" included.
constexpr Entry kClasses[] = {
    {"AIBehaviourManager", nullptr},
    {"BehaviourTrigger", nullptr},
    {"BehaviourTriggerAI", nullptr},
    {"BehaviourTriggerButton", nullptr},
    {"StrategyBase", nullptr},
    {"StrategyRandom", nullptr},
    {"StrategyRandomWeight", nullptr},
    {"AttributeBuff", nullptr},
    {"BaseBuff", nullptr},
    {"LeaderAttributeBuff", nullptr},
    {"LeaderAttributeBuffBomb", nullptr},
    {"TurnBuff", nullptr},
    {"TurnBuffArmorBreak", nullptr},
    {"TurnBuffParalyze", nullptr},
    {"TurnBuffPoison", nullptr},
    {"TurnBuffStun", nullptr},
    {"TurnBuffDamageReduce", nullptr},
    {"RunningSkill", nullptr},
    {"BattleSkill", nullptr},
    {"CrushSkill", nullptr},
    {"MageSkill", nullptr},
    {"MageSkillExtra", nullptr},
    {"ShootArchSkill", nullptr},
    {"ShootArchSkillMulti", nullptr},
    {"ShootBrainSkill", nullptr},
    {"ShootStraightSkill", nullptr},
    {"Talent", nullptr},
    {"Brain", &make<Brain>},
    {"BrainArcher", nullptr},
    {"BrainArcherCluster", nullptr},
    {"BrainBoomerang", nullptr},
    {"BrainCrusher", nullptr},
    {"BrainCrusherAttack", nullptr},
    {"BrainCrusherBack", nullptr},
    {"BrainHoming", nullptr},
    {"BrainMage", nullptr},
    {"BrainMageDouble", nullptr},
    {"BrainMageTarget", nullptr},
    {"BrainNinja", nullptr},
    {"BrainShooter", nullptr},
    {"BrainShooterPistol", nullptr},
    {"BrainShooterRapidFire", nullptr},
    {"BrainTeleport", nullptr},
    {"BrainTeleportFindBrain", nullptr},
    {"BrainTeleportFixpoint", nullptr},
    {"BrainTeleportHoming", nullptr},
    {"BrainWarrior", nullptr},
    {"BrainWarriorTiger", nullptr},
    {"Bullet", nullptr},
    {"BulletArch", nullptr},
    {"BulletBoomerang", nullptr},
    {"BulletBoomerangStay", nullptr},
    {"BulletCluster", nullptr},
    {"BulletCombat", nullptr},
    {"BulletHoming", nullptr},
    {"BulletMoveDamage", nullptr},
    {"BulletRandomExplode", nullptr},
    {"BulletStick", nullptr},
    {"Character", nullptr},
    {"CharacterBase", nullptr},
    {"CharacterCrusherAttack", nullptr},
    {"CharacterCrusherBack", nullptr},
    {"CharacterMage", nullptr},
    {"CharacterNinja", nullptr},
    {"CharacterTeleport", nullptr},
    {"CharacterWarrior", nullptr},
    {"CharacterPart", nullptr},
    {"CharacterPartCrusherAttack", nullptr},
    {"CharacterPartCrusherBack", nullptr},
    {"CharacterPartMage", nullptr},
    {"CharacterPartNinja", nullptr},
    {"CharacterPartTeleport", nullptr},
    {"CharacterPartWarrior", nullptr},
    {"LocalVfx", nullptr},
    {"WorldVfx", nullptr},
    {"WorldVfxAnim", nullptr},
    {"WorldVfxAnimLoop", nullptr},
    {"LootItem", nullptr},
    {"LootBox", nullptr},
    {"LootGold", nullptr},
    {"LootHealth", nullptr},
    {"Material", nullptr},
    {"LeadderSkillTurnHealth", nullptr},
    {"LeaderSkill", nullptr},
    {"LeaderSkillComboBonus", nullptr},
    {"LeaderSkillComboBonusCritDamage", nullptr},
    {"LeaderSkillComboBonusDamageRate", nullptr},
    {"LeaderSkillComboBonusDamage", nullptr},
    {"LeaderSkillEnemyCondition", nullptr},
    {"LeaderSkillDropHealth", nullptr},
    {"LeaderSkillFirstHit", nullptr},
    {"LeaderSkillLifeGreater", nullptr},
    {"LeaderSkillParalyzeEnemy", nullptr},
    {"LeaderSkillEnemyLifeGreater", nullptr},
    {"LeaderSkillPoisonDamage", nullptr},
    {"LeaderSkillRandom", nullptr},
    {"LeaderSkillSpecificUnit", nullptr},
    {"LeaderSkillStruggle", nullptr},
    {"LeaderSkillTurn", nullptr},
    {"LeaderSkillTurnRage", nullptr},
    {"LeaderSkillEnemyBuff", nullptr},
    {"LeaderSkillDeath", nullptr},
    {"DefendSkill", nullptr},
    {"DefendSkillAttackTimes", nullptr},
    {"DefendSkillBehit", nullptr},
    {"DefendSkillCondition", nullptr},
    {"DefendSkillDebuffReduce", nullptr},
    {"DefendSkillFloatReduce", nullptr},
    {"DefendSkillHealth", nullptr},
    {"DefendSkillKnockbackReduce", nullptr},
    {"DefendSkillMagicReduce", nullptr},
    {"DefendSkillMeleeReduce", nullptr},
    {"DefendSkillRangeReduce", nullptr},
    {"DefendSkillShieldHitCount", nullptr},
    {"DefendSkillShieldMaxDamange", nullptr},
    {"Equipment", nullptr},
    {"EquipmentBonusAp", nullptr},
    {"EquipmentComboBonus", nullptr},
    {"EquipmentDecreaseFloat", nullptr},
    {"EquipmentDecreaseFloatDamage", nullptr},
    {"EquipmentDropHealth", nullptr},
    {"EquipmentFirstTurn", nullptr},
    {"EquipmentFirstTurnArmor", nullptr},
    {"EquipmentFirstTurnCritRate", nullptr},
    {"EquipmentFirstTurnDamage", nullptr},
    {"EquipmentGut", nullptr},
    {"EquipmentInitAP", nullptr},
    {"EquipmentSpecificDamageType", nullptr},
    {"EquipmentTurnArmor", nullptr},
    {"EquipmentTurnDamage", nullptr},
    {"EquipmentTurnLife", nullptr},
    {"ChallengeCondition", nullptr},
    {"ChallengeConditionAttackCount", nullptr},
    {"ChallengeConditionMultiKill", nullptr},
    {"ChallengeConditionSpecificKill", nullptr},
};

const Entry* findEntry(const std::string& className) {
    for (const Entry& entry : kClasses) {
        if (className == entry.name) return &entry;
    }
    return nullptr;
}

}  // namespace

engine::Ref* GameFactory::CreateClass(const std::string& className) {
    const Entry* entry = findEntry(className);
    if (!entry) {
        ENGINE_WARN("GameFactory: no class named \"%s\"", className.c_str());
        return nullptr;
    }
    if (!entry->maker) {
        ENGINE_WARN("GameFactory: class \"%s\" is not built", className.c_str());
        return nullptr;
    }
    engine::Ref* object = entry->maker();
    if (!object) ENGINE_WARN("GameFactory: class \"%s\" failed to initialise", className.c_str());
    return object;
}

std::vector<std::string> GameFactory::classNames() {
    std::vector<std::string> names;
    for (const Entry& entry : kClasses) names.emplace_back(entry.name);
    return names;
}

bool GameFactory::canCreate(const std::string& className) {
    const Entry* entry = findEntry(className);
    return entry && entry->maker;
}
