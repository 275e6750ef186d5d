/*
 * Keeps challenge progress in two parallel lists indexed by stage and loads the enemy side of the
 * level being fought. loadChallengeInfo sizes both lists from the index table, so it must run
 * before updateChallengeState or enterChallengeStage can change anything. The stage and level ids
 * must be set before setupChallengeStatus, which builds its file name from them. Drawing from the
 * pool and counting what was picked up are separate steps that share no state.
 */
#include "GameModes/ChallengeManager.h"

#include <cstdio>
#include <string>

#include "Core/DataManager.h"
#include "Core/SoundController.h"
#include "GameModes/LootItemTable.h"
#include "engine/base/Log.h"

using engine::Variant;
using engine::VariantList;

namespace {

// Gives the shared null Variant for an index outside the list, so lookups can be chained without a
// check at each step.
const Variant& elementAt(const VariantList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return Variant::null();
    return list[static_cast<std::size_t>(index)];
}

const VariantList& indexTable() {
    return DataManager::getInstance()->getArrayByFileName(ChallengeManager::kIndexTable);
}

}  // namespace

ChallengeManager::ChallengeManager() { init(); }

bool ChallengeManager::init() {
    _running = false;
    currentStageID = -1;
    currentLevelID = -1;
    battleMirrorGroupID = -1;
    return true;
}

// Progress lists and the enemy-side lists survive this; only init's fields, the loot and the group
// value change.
void ChallengeManager::resetChallengeManager() {
    init();
    _lootBase.clear();
    _collectedLoot.clear();
    resetGroupValue();
}

// The pool keeps the counts already lowered by draws, so a retry without a new setup draws from
// what is left.
void ChallengeManager::resetChallengeManagerWhenLose() {
    _collectedLoot.clear();
    resetGroupValue();
}

// --------------------------------------------------------------- progress

bool ChallengeManager::storeProgress(const VariantList& entry, const char* caller) {
    // The length is checked first because elements 0 to 2 are read below without further checks.
    if (entry.size() < 3) {
        ENGINE_WARN("%s: a progress entry of %zu values is skipped", caller, entry.size());
        return false;
    }
    const int stage = entry[0].asInt();
    if (stage < 0 || static_cast<std::size_t>(stage) >= _currentLevels.size()) {
        ENGINE_WARN("%s: stage %d is not among the %zu challenge stages; skipped", caller, stage,
                    _currentLevels.size());
        return false;
    }
    _currentLevels[static_cast<std::size_t>(stage)] = entry[1].asInt();
    _newLevelFlags[static_cast<std::size_t>(stage)] = entry[2].asInt();
    return true;
}

void ChallengeManager::loadChallengeInfo(const VariantList& entries) {
    const std::size_t stages = indexTable().size();
    // Filling with defaults first leaves a stage that the reply omits locked. With three stages
    // and the single entry [1, 4, 1], the levels become -1, 4, -1 and the flags 0, 1, 0.
    _currentLevels.assign(stages, Variant(-1));
    _newLevelFlags.assign(stages, Variant(0));
    for (const Variant& entry : entries) storeProgress(entry.asList(), __func__);
}

void ChallengeManager::updateChallengeState(const VariantList& entry) { storeProgress(entry, __func__); }

void ChallengeManager::enterChallengeStage(int stage) {
    if (stage < 0 || static_cast<std::size_t>(stage) >= _newLevelFlags.size()) {
        ENGINE_WARN("challenge: no stage %d to enter", stage);
        return;
    }
    _newLevelFlags[static_cast<std::size_t>(stage)] = 0;
}

bool ChallengeManager::hasChallengeUnlock() const {
    for (const Variant& level : _currentLevels) {
        // Level 0 already counts as unlocked; only negative levels are locked.
        if (level.asInt() >= 0) return true;
    }
    return false;
}

bool ChallengeManager::hasNewChallengeLevel() const {
    for (const Variant& flag : _newLevelFlags) {
        if (flag.asInt() == 1) return true;
    }
    return false;
}

int ChallengeManager::getCurrentLevelOfStageID(int stage) const {
    const Variant& level = elementAt(_currentLevels, stage);
    // The null test keeps an unknown stage at -1; a null read as a number would give 0, which
    // means unlocked.
    return level.isNull() ? -1 : level.asInt();
}

// ------------------------------------------------------------ index table

int ChallengeManager::getLevelCountOfChallengeStage(int stage) const {
    return static_cast<int>(elementAt(indexTable(), stage).size());
}

int ChallengeManager::getLevelBonus(int stage, int level) const {
    // A bad stage yields an empty row list and a bad level a null row, so both end in bonus 0.
    return elementAt(elementAt(indexTable(), stage).asList(), level).at("LevelBonus").asInt();
}

// ------------------------------------------------------------------ level

void ChallengeManager::setupChallengeStatus() {
    // Two ints of at most 11 characters make a name of at most 44 characters, so 64 bytes hold it
    // with its terminator.
    char file[64];
    std::snprintf(file, sizeof file, "ChallengeLevel_%d_%d.plist", currentStageID, currentLevelID);
    const VariantList& steps =
        engine::lookup(DataManager::getInstance()->getDictionaryByFileName(file), "EventList").asList();
    if (steps.empty() || !steps.front().isMap()) {
        ENGINE_WARN("challenge: %s has no step; nothing loaded", file);
        // Every enemy field is emptied so that nothing of the previously loaded level reaches the
        // next battle.
        battleMirrorGroupID = -1;
        battleMirrorBrainLevelList.clear();
        battleMirrorBrainSkillLevelList.clear();
        battleMirrorBrainDropList.clear();
        battleMirrorBrainDropHealthList.clear();
        battleMirrorBrainRageRateList.clear();
        return;
    }
    const Variant& step = steps.front();
    battleMirrorGroupID = step.at("GroupID").asInt();
    battleMirrorBrainLevelList = step.at("BrainLevel").asList();
    battleMirrorBrainSkillLevelList = step.at("SkillLevelArray").asList();
    battleMirrorBrainDropList = step.at("LootList").asList();
    battleMirrorBrainDropHealthList = step.at("DropHealthBallList").asList();
    battleMirrorBrainRageRateList = step.at("RageRate").asList();
    SoundController::getInstance()->playWorldBgm(0);
}

// ------------------------------------------------------------------- loot

int ChallengeManager::selectLootItem(int slot) { return _lootBase.selectLootItem(slot); }

void ChallengeManager::addLootItem(int itemID) { _collectedLoot.add(itemID); }

int ChallengeManager::getLevelLootChestGoldCount() const {
    return _collectedLoot.countOf(LootItemTable::kGoldChestItemID);
}

int ChallengeManager::getLevelLootChestSilverCount() const {
    return _collectedLoot.countOf(LootItemTable::kSilverChestItemID);
}

int ChallengeManager::getLevelLootChestWoodCount() const {
    return _collectedLoot.countOf(LootItemTable::kWoodChestItemID);
}

int ChallengeManager::getLevelLootChestCount() const { return _collectedLoot.chestCount(); }

int ChallengeManager::getLevelLootGoldCount() const { return _collectedLoot.goldCount(); }
