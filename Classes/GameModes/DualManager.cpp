/*
 * Holds the duel state, with index 0 of the per-side arrays for the player and 1 for the opponent.
 * An opponent's team is filtered by length and then sorted before the battle reads it. Group buffs
 * and recover bases add up until resetGroupValue, so a reset has to come before a new duel's
 * buffs.
 */
#include "GameModes/DualManager.h"

#include "GameModes/AnimalDescSort.h"
#include "PlayerManager/DailyQuestManager.h"
#include "engine/base/Log.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// The opponent's team, the search result and the league history stay.
void DualManager::resetDualManager() {
    _loseCup = 0;
    _duelUserID = -1;
    _running = false;
    resetGroupValue();
    DailyQuestManager::getInstance()->resetQuestBattleData();
}

void DualManager::resetGroupValue() {
    for (int s = 0; s < 2; ++s) {
        _groupValues[s] = AdventureGroupValue();
        _lifeRecoverBases[s] = 0.0f;
    }
}

void DualManager::setupDualByDesc(const VariantMap& desc) {
    _duelTarget.clear();
    const VariantList& team = engine::lookup(desc, "petlist").asList();
    for (std::size_t i = 0; i < team.size(); ++i) {
        if (!team[i].isList() || team[i].size() < kAnimalDescLength) {
            ENGINE_WARN("duel: opponent animal %zu has %zu of %zu values; skipped", i, team[i].size(),
                        kAnimalDescLength);
            continue;
        }
        _duelTarget.push_back(team[i]);
    }
    // Sorting comes after the length filter, so the comparison sees only full-length descs.
    bubbleSortGroup(_duelTarget);
}

void DualManager::bubbleSortGroup(VariantList& team) const { AnimalDescSort::bubbleSort(team, false); }

VariantMap DualManager::getDuelTargetByUserID(int userID) const {
    for (const Variant& entry : _searchResult) {
        if (entry.isMap() && entry.at("userid").asInt() == userID) return entry.asMap();
    }
    return {};
}

VariantMap DualManager::getLeagueHistory(int listNumber, int index) const {
    // A negative index is refused here, before the cast below would turn it into a huge unsigned
    // number.
    if (listNumber < 1 || listNumber > 3 || index < 0) return {};
    const VariantList& list = engine::lookup(_leagueHistory, "list" + std::to_string(listNumber)).asList();
    if (static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)].asMap();
}

float DualManager::getGroupLifeRecover(bool mirror) const {
    // A base of 20 with a rate of 1.5 gives 30.
    return _lifeRecoverBases[side(mirror)] * _groupValues[side(mirror)].lifeRecover;
}

void DualManager::setGroupAnimalTypes(const VariantList& types, bool mirror) {
    _groupValues[side(mirror)].setAnimalTypes(types);
}

int DualManager::getGroupCountOfAnimalType(int type, bool mirror) const {
    return _groupValues[side(mirror)].countOfAnimalType(type);
}
