/*
 * Keeps the state of one adventure level and answers questions from it and from the level file.
 * The ids and the stage type select that file, so they must be set before any call that reads the
 * event list. setupAreaID picks a step, setupBattleStatus copies that step's enemy data into the
 * record, and addAdvStep moves the index on. advBattleOver clears what belongs to a single battle,
 * while resetAdvManager also clears area, life and collected loot; both rebuild the group value
 * from the current condition.
 */
#include "GameModes/AdventureManager.h"

#include <algorithm>
#include <cstdio>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/SoundController.h"
#include "GameModes/LootItemTable.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

constexpr float kAirDamageRateUnderCondition = 3.0f;

// Turns an index outside the list, negative ones included, into the shared null value, so callers
// can test or chain on the result without a bounds check of their own.
const Variant& elementAt(const VariantList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return Variant::null();
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

// The reset also reaches DailyQuestManager, so the first getInstance() call already clears the
// daily quests' battle data.
AdventureManager::AdventureManager() { resetAdvManager(); }

std::string AdventureManager::getLevelFileName(int stageType, int world, int stage, int level) {
    // The longest result is an elite name with three 11-character integers: 10 + 33 + 2 + 6 = 51
    // characters and the terminator, which fits.
    char name[64];
    switch (stageType) {
        case STAGE_TYPE_NORMAL:
            std::snprintf(name, sizeof name, "Level%d_%d_%d.plist", world, stage, level);
            break;
        case STAGE_TYPE_ELITE:
            std::snprintf(name, sizeof name, "EliteLevel%d_%d_%d.plist", world, stage, level);
            break;
        case STAGE_TYPE_MATERIAL:
            std::snprintf(name, sizeof name, "QuestLevel%d_%d.plist", stage, level);
            break;
        case STAGE_TYPE_EVENT:
            std::snprintf(name, sizeof name, "EventLevel%d_%d.plist", stage, level);
            break;
        case STAGE_TYPE_TUTORIAL:
            std::snprintf(name, sizeof name, "TutorialLevel_%d.plist", level);
            break;
        default:
            return std::string();
    }
    return name;
}

// The file is looked up from the current ids at each call, so changing an id or the stage type
// midway also changes what the area checks below answer.
const VariantList& AdventureManager::eventList() const {
    const std::string file = getLevelFileName(_stageType, _worldID, _stageID, _levelID);
    if (file.empty()) return Variant::null().asList();
    return engine::lookup(DataManager::getInstance()->getDictionaryByFileName(file), "EventList").asList();
}

// ------------------------------------------------------------------ areas

void AdventureManager::setupAreaID(int step) {
    _saveAreaID = step;
    _running = true;
}

// Call it after setupAreaID or addAdvStep has chosen the step. The area count is updated even when
// the step turns out to be missing.
void AdventureManager::setupBattleStatus() {
    const VariantList& steps = eventList();
    _maxAreaCount = static_cast<int>(steps.size());
    const Variant& step = elementAt(steps, _saveAreaID);
    if (!step.isMap()) {
        ENGINE_WARN("adventure: %s has no area %d of %zu; nothing loaded",
                    getLevelFileName(_stageType, _worldID, _stageID, _levelID).c_str(), _saveAreaID, steps.size());
        // The previous area's enemy data is wiped here, otherwise the next battle would fight that
        // group again.
        _mirrorGroupID = -1;
        _mirrorBrainLevels.clear();
        _mirrorSkillLevels.clear();
        _mirrorDrops.clear();
        _mirrorHealthDrops.clear();
        _bossDialogID = -1;
        return;
    }
    _mirrorGroupID = step.at("GroupID").asInt();
    _mirrorBrainLevels = step.at("BrainLevel").asList();
    _mirrorSkillLevels = step.at("SkillLevelArray").asList();
    _mirrorDrops = step.at("LootList").asList();
    _mirrorHealthDrops = step.at("DropHealthBallList").asList();
    // The explicit test keeps a missing key apart from a stored number, because -1 is the record's
    // mark for no dialog.
    _bossDialogID = step.has("BossDialogID") ? step.at("BossDialogID").asInt() : -1;
    resetMirrorLifeRate();

    SoundController* sound = SoundController::getInstance();
    // The boss test comes first, so a boss step on a material stage gets the boss music too.
    if (step.at("EventClass").asString() == kBossEventClass) {
        sound->playBossBgm();
    } else if (_stageType == STAGE_TYPE_MATERIAL) {
        sound->playWorldBgm(0);
    } else {
        int world = AccountManager::sharedAccountManager()->getCurrentWorld();
        // An elite world stored as 103 plays the music of world 3.
        if (world >= kEliteWorldOffset) world -= kEliteWorldOffset;
        sound->playWorldBgm(world);
    }
}

bool AdventureManager::isCurrentAreaLast() const {
    // Unsigned on purpose: an empty list is never at its last area.
    const std::size_t last = eventList().size() - 1;
    // With three steps, last is 2: areas 0 and 1 answer false, area 2 answers true. For an empty
    // list the subtraction wraps to the largest value, so area 0 still lies below it.
    return !(static_cast<std::size_t>(_saveAreaID) < last);
}

bool AdventureManager::addAdvStep() {
    // The index moves even when no area follows: from area 2 of three steps it becomes 3 and the
    // result is false. A setupBattleStatus call after that would load nothing.
    ++_saveAreaID;
    return _saveAreaID >= 0 && static_cast<std::size_t>(_saveAreaID) < eventList().size();
}

// -------------------------------------------------------------- boss dialog

int AdventureManager::getAdvBossDialogID() const {
    // The stored id passes two gates, the last area and then the player's unlock position. A
    // replay of an earlier level fails the second, and material, event and tutorial stages leave
    // newest false.
    if (!isCurrentAreaLast()) return -1;
    const PlayerManager* player = PlayerManager::getInstance();
    bool newest = false;
    if (_stageType == STAGE_TYPE_NORMAL) {
        newest = _worldID == static_cast<int>(player->getUnlockWorld()) &&
                 _stageID == static_cast<int>(player->getUnlockStage()) &&
                 _levelID == static_cast<int>(player->getUnlockLevel());
    } else if (_stageType == STAGE_TYPE_ELITE) {
        newest = _worldID == static_cast<int>(player->getUnlockEliteWorld()) &&
                 _stageID == static_cast<int>(player->getUnlockEliteStage()) &&
                 _levelID == static_cast<int>(player->getUnlockEliteLevel());
    }
    return newest ? _bossDialogID : -1;
}

int AdventureManager::getAdvBossIndexByStageType(int stageType, int world, int stage) const {
    if (stageType == STAGE_TYPE_ELITE) return stage;
    if (stageType != STAGE_TYPE_NORMAL || stage < 0) return -1;
    const VariantList& stages =
        elementAt(DataManager::getInstance()->getArrayByFileName(kAdvIndexTable), world).asList();
    // A stage counts as a boss stage by the flag of its first level alone. Indexes past the table
    // end in a null value.
    auto isBossStage = [&stages](int index) { return elementAt(stages, index).at(0).at("IsBossLevel").asBool(); };
    if (!isBossStage(stage)) return -1;
    // Starting at -1 makes the first boss stage rank 0. If stages 1 and 3 are the boss stages,
    // stage 3 steps through -1, 0, 0, 1 and returns 1.
    int rank = -1;
    for (int index = 0; index <= stage; ++index) {
        if (isBossStage(index)) ++rank;
    }
    return rank;
}

// ------------------------------------------------------------------- loot

int AdventureManager::selectLootItem(int slot) { return _lootBase.selectLootItem(slot); }

// Drawing with selectLootItem does not count as picking up; only items reported here enter the
// chest and gold totals.
void AdventureManager::addLootItem(int itemID) { _collectedLoot.add(itemID); }

int AdventureManager::getLevelLootChestGoldCount() const {
    return _collectedLoot.countOf(LootItemTable::kGoldChestItemID);
}

int AdventureManager::getLevelLootChestSilverCount() const {
    return _collectedLoot.countOf(LootItemTable::kSilverChestItemID);
}

int AdventureManager::getLevelLootChestWoodCount() const {
    return _collectedLoot.countOf(LootItemTable::kWoodChestItemID);
}

int AdventureManager::getLevelLootChestCount() const { return _collectedLoot.chestCount(); }

int AdventureManager::getLevelLootGoldCount() const { return _collectedLoot.goldCount(); }

int AdventureManager::updateAdvLevelCoin() {
    // The whole collected gold is added at each call and the collection is not emptied: with 50
    // gold picked up, a first call adds 50 and a second adds the same 50 again.
    _levelCoin += getLevelLootGoldCount();
    return _levelCoin;
}

// ------------------------------------------------------------------- life

bool AdventureManager::positionInside(int position, const char* caller) const {
    if (position >= 0 && position < kPositionCount) return true;
    // The caller passes its own __func__, so the log names the accessor that got the bad position.
    engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, __LINE__);
    return false;
}

int AdventureManager::getStar() const {
    int dead = 0;
    for (float rate : _lifeRates) {
        if (rate <= 0.0f) ++dead;
    }
    // One fallen unit gives 2 stars, two give 1, and the floor keeps it at 1 even when all five
    // positions are at zero.
    return std::max(3 - dead, 1);
}

float AdventureManager::getLifeRateWithPosition(int position) const {
    return positionInside(position, __func__) ? _lifeRates[position] : 0.0f;
}

void AdventureManager::setLifeRateWithPosition(int position, float rate) {
    if (positionInside(position, __func__)) _lifeRates[position] = rate;
}

float AdventureManager::getMirrorLifeRateWithPosition(int position) const {
    return positionInside(position, __func__) ? _mirrorLifeRates[position] : 0.0f;
}

void AdventureManager::setMirrorLifeRateWithPosition(int position, float rate) {
    if (positionInside(position, __func__)) _mirrorLifeRates[position] = rate;
}

void AdventureManager::resetMirrorLifeRate() {
    for (float& rate : _mirrorLifeRates) rate = 1.0f;
}

// ------------------------------------------------------------ group value

AdventureGroupValue AdventureManager::defaultGroupValue() const {
    AdventureGroupValue value;
    // The condition is read only while a default is built, so one set later has no effect until a
    // reset, and that reset drops the buffs added so far. Under this condition a buff of 0.5 gives
    // 3.5, not 2.0.
    if (_condition == ADV_CONDITION_AIR_DAMAGE) value.airDamageRate = kAirDamageRateUnderCondition;
    return value;
}

int AdventureManager::getGroupCountOfAnimalType(int type, bool mirror) const {
    return mirror ? 0 : _groupValue.countOfAnimalType(type);
}

// ----------------------------------------------------------------- resets

void AdventureManager::resetAdvManager() {
    resurgenceGroup();
    _collectedLoot.clear();
    _running = false;
    _saveAreaID = 0;
    _maxAreaCount = 0;
    _perfectGold = 0;
    _mirrorGroupID = -1;
    _lifeRecoverBase = 0.0f;
    _bossDialogID = -1;
    resetGroupValue();
    DailyQuestManager::getInstance()->resetQuestBattleData();
}

void AdventureManager::resetAdvBack() {
    _backMaterialID = -1;
    _backStageID = -1;
    _backEquipID = -1;
}

// The running flag, area index, player life and collected loot are left alone, since they must
// carry over to the level's next area.
void AdventureManager::advBattleOver() {
    _mirrorGroupID = -1;
    _lifeRecoverBase = 0.0f;
    _bossDialogID = -1;
    resetGroupValue();
}

void AdventureManager::resetGroupValue() { _groupValue = defaultGroupValue(); }

void AdventureManager::resurgenceGroup() {
    for (float& rate : _lifeRates) rate = 1.0f;
    resetGroupValue();
}

// ------------------------------------------------- automatic battle, hints

void AdventureManager::updateAutoBattleStatus() {
    AccountManager* settings = AccountManager::sharedAccountManager();
    switch (_stageType) {
        case STAGE_TYPE_MATERIAL:
            settings->setAdvMaterialAutoBattle(_enableAutoBattle, _stageID, _levelID);
            break;
        case STAGE_TYPE_ELITE:
            settings->setAdvEliteAutoBattle(_enableAutoBattle, _worldID, _stageID);
            break;
        case STAGE_TYPE_NORMAL: {
            // Only boss stages have a bit.
            const int bit = getAdvBossIndexByStageType(STAGE_TYPE_NORMAL, _worldID, _stageID);
            // The index is -1 for a stage without a boss, and that must not reach the settings as
            // a bit number.
            if (bit >= 0) settings->setAdvAutoBattle(_enableAutoBattle, _worldID, bit);
            break;
        }
        default:
            break;
    }
}

bool AdventureManager::showAssistanceButton() const {
    if (!_running || _stageType != STAGE_TYPE_NORMAL) return false;
    // World 1, stage 2, level 3 gives 10203. Comparing keys follows level order as long as stage
    // and level stay below 100.
    const int stageKey = _worldID * 10000 + _stageID * 100 + _levelID;
    return stageKey <= DataManager::getInstance()->getConstantParam("ASSIST_SYSTEM_ENABLE_LEVEL").asInt();
}
