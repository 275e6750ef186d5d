#include "Battle/Units/GameFactory.h"

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/BattleSkill.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "Battle/Effects/Material.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/Effects/Talent.h"
#include "Battle/Effects/TurnBuffParalyze.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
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
    {"BehaviourTrigger", &make<BehaviourTrigger>},
    {"BehaviourTriggerAI", &make<BehaviourTriggerAI>},
    {"BehaviourTriggerButton", &make<BehaviourTriggerButton>},
    {"StrategyBase", nullptr},
    {"StrategyRandom", nullptr},
    {"StrategyRandomWeight", nullptr},
    {"AttributeBuff", &make<AttributeBuff>},
    {"BaseBuff", nullptr},
    {"LeaderAttributeBuff", &make<LeaderAttributeBuff>},
    {"LeaderAttributeBuffBomb", &make<LeaderAttributeBuffBomb>},
    {"TurnBuff", nullptr},
    {"TurnBuffArmorBreak", nullptr},
    {"TurnBuffParalyze", &make<TurnBuffParalyze>},
    {"TurnBuffPoison", nullptr},
    {"TurnBuffStun", &make<TurnBuffStun>},
    {"TurnBuffDamageReduce", nullptr},
    {"RunningSkill", &make<RunningSkill>},
    {"BattleSkill", &make<BattleSkill>},
    {"CrushSkill", nullptr},
    {"MageSkill", nullptr},
    {"MageSkillExtra", nullptr},
    {"ShootArchSkill", nullptr},
    {"ShootArchSkillMulti", nullptr},
    {"ShootBrainSkill", nullptr},
    {"ShootStraightSkill", nullptr},
    {"Talent", &make<Talent>},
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
    {"WorldVfx", nullptr},
    {"WorldVfxAnim", nullptr},
    {"WorldVfxAnimLoop", nullptr},
    {"LootItem", nullptr},
    {"LootBox", nullptr},
    {"LootGold", nullptr},
    {"LootHealth", nullptr},
    {"Material", &make<Material>},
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
    {"DefendSkill", &make<DefendSkill>},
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
    {"Equipment", &make<Equipment>},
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
