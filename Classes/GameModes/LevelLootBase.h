#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/base/Variant.h"

// The loot pool of one level: one slot per list of the stage-entry reply (0
// "normallist", 1 "bounslist", 2 "bosslist"), each slot the count still to
// drop per loot item id. Shared by the adventure and challenge records.
class LevelLootBase {
public:
    // Replaces the slots, one per element of lists, each a list of [item id,
    // count] pairs; a later pair of the same id replaces the earlier count.
    // Pairs shorter than two are skipped with a log line.
    void setup(const engine::VariantList& lists);
    void clear() { _slots.clear(); }
    std::size_t getSlotCount() const { return _slots.size(); }

    // Draws one item of the slot and takes it from the pool: r is the random
    // source's next draw modulo the slot's total, and the slot is walked in
    // ascending item id; the first item whose count is at least r and at
    // least 1 is drawn, each other lowers r by its count. -1 when the total
    // is below 1 (then nothing is drawn from the random source) or the slot
    // is outside the pool. A negative count is bad data and counts as 0.
    int selectLootItem(int slot);

private:
    std::vector<std::map<int, int>> _slots;
};
