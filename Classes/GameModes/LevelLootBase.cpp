/*
 * Holds the remaining drop counts per slot; setup fills them and each successful draw lowers one.
 */
#include "GameModes/LevelLootBase.h"

#include <algorithm>
#include <climits>

#include "Core/RandomSource.h"
#include "engine/base/Log.h"

void LevelLootBase::setup(const engine::VariantList& lists) {
    _slots.clear();
    for (const engine::Variant& list : lists) {
        // A slot is added even for an empty list, so slot numbers keep matching list positions.
        std::map<int, int>& slot = _slots.emplace_back();
        for (const engine::Variant& pair : list.asList()) {
            if (pair.size() < 2 || !pair.isList()) {
                ENGINE_WARN("loot pool: slot %zu: an entry without item id and count is skipped", _slots.size() - 1);
                continue;
            }
            slot[pair.at(0).asInt()] = pair.at(1).asInt();
        }
    }
}

int LevelLootBase::selectLootItem(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _slots.size()) {
        ENGINE_WARN("loot pool: no slot %d of %zu", slot, _slots.size());
        return -1;
    }
    std::map<int, int>& items = _slots[static_cast<std::size_t>(slot)];
    long long total = 0;
    // Summed in 64 bits so that large counts cannot overflow; the draw's bound is then capped to
    // int.
    for (const auto& [id, count] : items) total += std::max(count, 0);
    if (total < 1) return -1;
    long long r = RandomSource::getInstance()->nextInt(static_cast<int>(std::min<long long>(total, INT_MAX)));
    for (auto& [id, count] : items) {
        const int left = std::max(count, 0);
        // With counts 1 for id 4 and 2 for id 7, r of 0 or 1 draws id 4, while r of 2 drops to 1
        // and draws id 7.
        if (left >= 1 && left >= r) {
            count = left - 1;
            return id;
        }
        r -= left;
    }
    return 0;
}
