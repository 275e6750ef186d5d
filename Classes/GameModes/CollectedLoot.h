#pragma once

#include <map>

// The loot picked up in one level, counted per loot item id, with the totals
// the results report. Shared by the adventure and challenge records.
class CollectedLoot {
public:
    void add(int itemID) { ++_counts[itemID]; }
    void clear() { _counts.clear(); }
    // 0 when none was picked up.
    int countOf(int itemID) const;
    // Items whose "ItemClass" is "LootBox".
    int chestCount() const;
    // Count x "GoldValue" over the items whose "ItemClass" is "LootGold".
    int goldCount() const;

private:
    std::map<int, int> _counts;
};
