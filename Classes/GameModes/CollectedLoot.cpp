/*
 * Keeps a count per item id and derives the totals from the loot item table on request.
 */
#include "GameModes/CollectedLoot.h"

#include "GameModes/LootItemTable.h"

int CollectedLoot::countOf(int itemID) const {
    // A find, unlike operator[], adds no zero entry and works on a const map.
    auto it = _counts.find(itemID);
    return it == _counts.end() ? 0 : it->second;
}

int CollectedLoot::chestCount() const {
    int chests = 0;
    for (const auto& [id, count] : _counts) {
        if (LootItemTable::isChest(id)) chests += count;
    }
    return chests;
}

int CollectedLoot::goldCount() const {
    int gold = 0;
    for (const auto& [id, count] : _counts) {
        if (LootItemTable::isGold(id)) gold += count * LootItemTable::getGoldValue(id);
    }
    return gold;
}
