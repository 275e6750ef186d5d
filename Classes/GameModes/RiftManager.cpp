/*
 * Tracks a rift run: the hit points of the player's animals by UniqueID, the current opponent's
 * team by sorted position, and the loot on offer. Replies are checked entry by entry and rebuilt
 * into the record's own lists, so later reads can rely on their shape. Opponent indexes refer to
 * the order after sorting, and each opponent entry carries its place in the reply as its last
 * element. Group values and recover bases add up per side until they are reset.
 */
#include "GameModes/RiftManager.h"

#include "GameModes/AnimalDescSort.h"
#include "GameModes/LootItemTable.h"
#include "engine/base/Log.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// The caller's name is passed in because __func__ here would name this helper.
void reportIndex(const char* caller, int index, std::size_t size) {
    engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, __LINE__);
    ENGINE_WARN("rift: index %d outside %zu entries", index, size);
}

bool inside(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

RiftManager::RiftManager() = default;

bool RiftManager::init() {
    // When the base class fails, the fields below are left untouched.
    if (!engine::Node::init()) return false;
    _running = false;
    _currentStageID = -1;
    _leftResetCount = 0;
    return true;
}

// Stage, reset count, both teams and the loot stay, so the run itself continues.
void RiftManager::resetRiftManager() {
    _running = false;
    _riftStar = -1;
    resetGroupValue();
}

void RiftManager::resetGroupValue() {
    for (int s = 0; s < 2; ++s) {
        _groupValues[s] = AdventureGroupValue();
        _lifeRecoverBases[s] = 0.0f;
    }
}

// ------------------------------------------------------- the player's team

void RiftManager::loadTeamRiftInfo(const VariantMap& reply) {
    _teamRiftInfo.clear();
    const VariantList& pairs = engine::lookup(reply, "list").asList();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (!pairs[i].isList() || pairs[i].size() < 2) {
            ENGINE_WARN("rift team: entry %zu is not a [UniqueID, hit points] pair; skipped", i);
            continue;
        }
        _teamRiftInfo.push_back(
            VariantMap{{"UniqueID", pairs[i].at(0).asInt()}, {"CurrentHp", pairs[i].at(1).asInt()}});
    }
}

void RiftManager::resetTeamRiftInfo() {
    // Entries are kept and only refilled, so every known animal stays registered.
    for (Variant& entry : _teamRiftInfo) entry["CurrentHp"] = kFullHp;
}

int RiftManager::getPlayerAnimalHpByUniqueID(int uniqueID) {
    for (const Variant& entry : _teamRiftInfo) {
        if (entry.at("UniqueID").asInt() == uniqueID) return entry.at("CurrentHp").asInt();
    }
    // Reading registers an unseen animal at full hit points, which is what lets setPlayerAnimalHp
    // find it later.
    _teamRiftInfo.push_back(VariantMap{{"UniqueID", uniqueID}, {"CurrentHp", kFullHp}});
    return kFullHp;
}

// An unknown id changes nothing. For a new animal 42, getPlayerAnimalHpByUniqueID must run first;
// after that, setting 30 is stored.
void RiftManager::setPlayerAnimalHp(int hp, int uniqueID) {
    for (Variant& entry : _teamRiftInfo) {
        if (entry.at("UniqueID").asInt() != uniqueID) continue;
        entry["CurrentHp"] = hp;
        return;
    }
}

// ------------------------------------------------------------ the opponent

void RiftManager::loadEnemyTeamRiftInfo(const VariantMap& reply) {
    // Cleared before the early return below, so a finished run leaves an empty team, while the
    // last opponent's id, name and experience remain.
    _enemyTeam.clear();
    _currentStageID = engine::lookup(reply, "stageid").asInt();
    _leftResetCount = engine::lookup(reply, "reset").asInt();
    if (_currentStageID >= kStageCount) return;  // finished: no opponent
    _enemyID = engine::lookup(reply, "userid").asInt();
    _enemyName = engine::lookup(reply, "nickname").asString();
    _enemyExp = engine::lookup(reply, "userexp").asInt();
    const VariantList& rows = engine::lookup(reply, "petlist").asList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const VariantList& row = rows[i].asList();
        if (row.size() < kServerEnemyLength) {
            ENGINE_WARN("rift: opponent animal %zu has %zu of %zu values; skipped", i, row.size(), kServerEnemyLength);
            continue;
        }
        // Exactly the server's 19 values, then the place as rift id.
        VariantList entry(row.begin(), row.begin() + kServerEnemyLength);
        // The place counts skipped rows too: if row 1 of three is too short, the kept entries
        // carry 0 and 2. It is added before sorting, so it still names the reply's row afterwards.
        entry.push_back(static_cast<int>(i));
        _enemyTeam.push_back(std::move(entry));
    }
    bubbleSortGroup(_enemyTeam);
}

// Unlike in duels, descs with a negative animal id go behind all others.
void RiftManager::bubbleSortGroup(VariantList& team) const { AnimalDescSort::bubbleSort(team, true); }

VariantList RiftManager::getEnemyAnimalDescByIndex(int index) const {
    if (!inside(index, _enemyTeam.size())) {
        reportIndex(__func__, index, _enemyTeam.size());
        return {};
    }
    return _enemyTeam[static_cast<std::size_t>(index)].asList();
}

// A result of -1 means a bad index, but an element may itself hold -1.
int RiftManager::enemyElement(int index, std::size_t element, const char* caller) const {
    if (!inside(index, _enemyTeam.size())) {
        reportIndex(caller, index, _enemyTeam.size());
        return -1;
    }
    return _enemyTeam[static_cast<std::size_t>(index)].at(element).asInt();
}

void RiftManager::setEnemyAnimalHp(int hp, int index) {
    if (!inside(index, _enemyTeam.size())) {
        reportIndex(__func__, index, _enemyTeam.size());
        return;
    }
    // Element 18 is the last of the server's values and holds the hit points. It exists in every
    // entry because shorter rows were dropped on load.
    _enemyTeam[static_cast<std::size_t>(index)].asMutableList()[18] = hp;
}

// ------------------------------------------------------------------- loot

void RiftManager::setupRiftByDesc(const VariantMap& reply) {
    // A reply replaces the whole loot list, so one without "riftloot" leaves it empty.
    _riftLoot.clear();
    const VariantList& pairs = engine::lookup(reply, "riftloot").asList();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (!pairs[i].isList() || pairs[i].size() < 2) {
            ENGINE_WARN("rift loot: entry %zu is not an [item id, count] pair; skipped", i);
            continue;
        }
        _riftLoot.push_back(VariantMap{{"ChestID", pairs[i].at(0).asInt()}, {"ChestMaxNum", pairs[i].at(1).asInt()}});
    }
}

int RiftManager::lootValue(int index, const char* key, const char* caller) const {
    if (!inside(index, _riftLoot.size())) {
        reportIndex(caller, index, _riftLoot.size());
        return -1;
    }
    return _riftLoot[static_cast<std::size_t>(index)].at(key).asInt();
}

// Adds up item counts, looking up the class of each entry's id in the loot table.
int RiftManager::lootCountOfClass(const std::string& itemClass) const {
    int total = 0;
    for (const Variant& entry : _riftLoot) {
        if (LootItemTable::getItemClass(entry.at("ChestID").asInt()) == itemClass)
            total += entry.at("ChestMaxNum").asInt();
    }
    return total;
}

int RiftManager::getRiftLootChestCount() const { return lootCountOfClass(LootItemTable::kChestClass); }

// This is the number of gold items, not their worth: three items worth 50 each give 3, where
// CollectedLoot::goldCount would give 150.
int RiftManager::getRiftLootGoldCount() const { return lootCountOfClass(LootItemTable::kGoldClass); }

// ----------------------------------------------------------- group values

float RiftManager::getGroupLifeRecover(bool mirror) const {
    // The base is the sum over the side's units, so the result is 0 until setupLifeRecover has
    // added to it.
    return _lifeRecoverBases[side(mirror)] * _groupValues[side(mirror)].lifeRecover;
}

void RiftManager::setGroupAnimalTypes(const VariantList& types, bool mirror) {
    _groupValues[side(mirror)].setAnimalTypes(types);
}

int RiftManager::getGroupCountOfAnimalType(int type, bool mirror) const {
    return _groupValues[side(mirror)].countOfAnimalType(type);
}
