/*
 * Turns a leader skill row into effects on one side of a battle. Set-up pushes group values
 * straight into the running mode's manager and stores the buff ids and target filter;
 * applyBrainBuff later walks the layer's fighters and has each target generate its own buffs. The
 * layer must therefore be set before buffs are applied, or no target is found. The remaining
 * virtual methods are empty hooks, and the protected helpers give subclasses target lists, life
 * ratios and buffs that several fighters can share.
 */
#include "Battle/Effects/LeaderSkill.h"

#include <string>

#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kLeaderBuffTable = "LeaderBuffList.plist";
constexpr int kAnyAnimalType = -1;

// Carries one row's group values, so that the adventure and the per-side branches apply the same
// set.
struct GroupValues {
    float airDamageRate;
    float stunDamageRate;
    float comboAttackRate;
    float comboWait;
    int initAP;
    int maxRage;
    float rageDropRate;
    float lifeRecover;
};

GroupValues readGroupBuff(const engine::VariantMap& group) {
    using engine::lookup;
    return GroupValues{lookup(group, "GroupAirDamageRateBuff").asFloat(),
                       lookup(group, "GroupStunDamageRateBuff").asFloat(),
                       lookup(group, "GroupComboAttackRateBuff").asFloat(),
                       lookup(group, "GroupComboWaitBuff").asFloat(),
                       lookup(group, "GroupInitAPBuff").asInt(),
                       lookup(group, "GroupMaxRageBuff").asInt(),
                       lookup(group, "GroupRageDropRateBuff").asFloat(),
                       lookup(group, "GroupLifeRecoverRateBuff").asFloat()};
}

// A duel or rift record: the same operations, per side.
template <class Record>
void addToSide(Record* record, const GroupValues& v, bool mirror) {
    // The duel and rift managers offer the same method names, so a single template serves both; a
    // value added here must also go into the adventure branch of setupWithProp.
    record->buffGroupAirDamageRate(v.airDamageRate, mirror);
    record->buffGroupStunDamageRate(v.stunDamageRate, mirror);
    record->buffGroupComboAttackRate(v.comboAttackRate, mirror);
    record->buffGroupComboWait(v.comboWait, mirror);
    record->buffGroupInitAP(v.initAP, mirror);
    record->buffGroupMaxRage(v.maxRage, mirror);
    record->buffGroupRageDropRate(v.rageDropRate, mirror);
    record->buffGroupLifeRecover(v.lifeRecover, mirror);
}

}  // namespace

LeaderSkill* LeaderSkill::create() { return engine::createAndInit<LeaderSkill>(); }

void LeaderSkill::setupWithProp(engine::VariantMap row, bool isMirror) {
    using engine::lookup;
    _isMirror = isMirror;
    // A row without this key leaves the team values untouched. Each set-up with it calls the buff
    // methods again, so it belongs once per battle side.
    if (row.count("GroupBuff")) {
        const GroupValues v = readGroupBuff(lookup(row, "GroupBuff").asMap());
        AdventureManager* adventure = AdventureManager::getInstance();
        // The first running mode wins and the later ones are not asked. With none of the three
        // running, the group values are dropped but the rest of the row is still read.
        if (adventure->getIsRunningAdventure()) {
            // One group value for the whole adventure, whichever side leads.
            adventure->buffGroupAirDamageRate(v.airDamageRate);
            adventure->buffGroupStunDamageRate(v.stunDamageRate);
            adventure->buffGroupComboAttackRate(v.comboAttackRate);
            adventure->buffGroupComboWait(v.comboWait);
            adventure->buffGroupInitAP(v.initAP);
            adventure->buffGroupMaxRage(v.maxRage);
            adventure->buffGroupRageDropRate(v.rageDropRate);
            adventure->buffGroupLifeRecover(v.lifeRecover);
        } else if (DualManager::getInstance()->getRunningDual()) {
            addToSide(DualManager::getInstance(), v, _isMirror);
        } else if (RiftManager::getInstance()->getIsRuningRift()) {
            addToSide(RiftManager::getInstance(), v, _isMirror);
        }
    }
    _brainBuffList = lookup(row, "BrainBuffList").asList();
    _targetAnimalType = lookup(row, "TargetAnimalType").asInt();
    _targetMirror = lookup(row, "TargetMirror").asBool();
}

void LeaderSkill::applyBrainBuff() {
    for (Brain* brain : targetBrains()) giveList(brain);
}

// Does nothing here, like the two hooks below, so a plain skill acts only at set-up and in
// applyBrainBuff.
void LeaderSkill::tick(float) {}

void LeaderSkill::resetLeaderSkill() {}

void LeaderSkill::applyBrainConditionBuff() {}

bool LeaderSkill::isTarget(Brain* brain) const {
    // The side is tested before the type. A mirror skill with TargetMirror set has target side
    // false, so it picks normal fighters.
    if (!brain || brain->getIsMirror() != targetSide()) return false;
    return _targetAnimalType == kAnyAnimalType || _targetAnimalType == brain->getAnimalType();
}

// Built afresh from the layer on each call, so it follows changes in the fighter list. Dead
// fighters are not filtered out here; callers that care must check.
engine::RefVector<Brain> LeaderSkill::targetBrains() const {
    engine::RefVector<Brain> targets;
    if (!_gameLayer) return targets;
    for (Brain* brain : _gameLayer->getBrainList())
        if (isTarget(brain)) targets.pushBack(brain);
    return targets;
}

// Ignores both TargetMirror and the animal type, unlike targetBrains.
engine::RefVector<Brain> LeaderSkill::ownSideBrains() const {
    engine::RefVector<Brain> own;
    if (!_gameLayer) return own;
    for (Brain* brain : _gameLayer->getBrainList())
        if (brain->getIsMirror() == _isMirror) own.pushBack(brain);
    return own;
}

// Ids 3 and 7 with times 2 are generated as 3, 7, 3, 7. The result holds plain pointers, so a
// caller that keeps them must retain them.
std::vector<LeaderAttributeBuff*> LeaderSkill::giveList(Brain* brain, int times) {
    std::vector<LeaderAttributeBuff*> made;
    for (int i = 0; i < times; ++i) {
        for (const engine::Variant& id : _brainBuffList) {
            if (LeaderAttributeBuff* buff = brain->generateLeaderBuff(id.asInt())) made.push_back(buff);
        }
    }
    return made;
}

float LeaderSkill::lifeRatio(Brain* brain) {
    const CharacterAttribute buffed = brain->getBuffedAttribute();
    // With 300 life left, Life 1000 and LifeRate 1.2, the ratio is 300 / 1200 = 0.25.
    return brain->getCurrentLifePoint() / (buffed.Life * buffed.LifeRate);
}

void LeaderSkill::buildSharedBuffs(engine::RefVector<LeaderAttributeBuff>& into) const {
    const engine::VariantList& rows = DataManager::getInstance()->getArrayByFileName(kLeaderBuffTable);
    for (const engine::Variant& id : _brainBuffList) {
        const int index = id.asInt();
        // An id is a position in the table: with 10 rows, 0 to 9 pass. A bad id skips only itself,
        // so the result can be shorter than the id list.
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
            ENGINE_WARN("leader skill: buff row %d outside %s, skipped", index, kLeaderBuffTable);
            continue;
        }
        const engine::VariantMap& row = rows[static_cast<std::size_t>(index)].asMap();
        const std::string className = engine::lookup(row, "ClassName").asString();
        // The cast gives null for an object that is not a leader buff, which the check below
        // skips.
        auto* buff = dynamic_cast<LeaderAttributeBuff*>(GameFactory::CreateClass(className));
        if (!buff) {
            ENGINE_WARN("leader skill: leader buff class \"%s\" skipped", className.c_str());
            continue;
        }
        // Cleared because a shared buff belongs to no single fighter.
        buff->setTargetBrain(nullptr);
        buff->setSenderBrain(nullptr);
        buff->setupWithProp(row);
        into.pushBack(buff);
    }
}
