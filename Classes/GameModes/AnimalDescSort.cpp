/*
 * Sorts a team list in place, ascending by position, then life, armour and animal id. keyOf first
 * turns each entry into a key through PlayerManager, lessThan orders the keys, and bubbleSort
 * moves keys and entries in step.
 */
#include "GameModes/AnimalDescSort.h"

#include <tuple>
#include <utility>
#include <vector>

#include "PlayerManager/PlayerManager.h"

namespace {

struct SortKey {
    bool last = false;  // a negative animal id under negativeIDsLast
    int position = 0;
    int life = 0;
    int armour = 0;
    int animalID = 0;
};

SortKey keyOf(const engine::Variant& desc, bool negativeIDsLast) {
    auto at = [&desc](std::size_t index) { return desc.at(index).asInt(); };
    SortKey key;
    key.animalID = at(0);
    if (negativeIDsLast && key.animalID < 0) {
        // The early return skips the PlayerManager lookups for such an id.
        key.last = true;
        return key;
    }
    const PlayerManager* player = PlayerManager::getInstance();
    const int level = player->getAnimalLevelByAnimalID(key.animalID, at(1));
    const int star = at(3);
    const int rare = at(2);
    key.position = player->getAnimalPositionIDByAnimalID(key.animalID);
    key.life = player->getAnimalHPByAnimalID(key.animalID, level, star, rare, at(4), at(5), at(6), at(12), at(13),
                                             at(14), at(15));
    key.armour = player->getAnimalDefendByAnimalID(key.animalID, level, star, rare, at(4), at(5), at(6), at(12), at(13),
                                                   at(14), at(15));
    return key;
}

bool lessThan(const SortKey& a, const SortKey& b) {
    // Two marked entries compare as equal, so they keep their order at the end.
    if (a.last || b.last) return !a.last && b.last;
    return std::tie(a.position, a.life, a.armour, a.animalID) < std::tie(b.position, b.life, b.armour, b.animalID);
}

}  // namespace

void AnimalDescSort::bubbleSort(engine::VariantList& team, bool negativeIDsLast) {
    const std::size_t count = team.size();
    if (count < 2) return;
    // The keys go through the formulas once per entry and move with it.
    std::vector<SortKey> keys;
    keys.reserve(count);
    for (const engine::Variant& desc : team) keys.push_back(keyOf(desc, negativeIDsLast));
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        // Each pass carries the smallest remaining key to the front: positions 3, 1, 2 become 1,
        // 3, 2 and then 1, 2, 3. As pass is at least 1, the unsigned j never drops below zero.
        for (std::size_t j = count - 1; j >= pass; --j) {
            // Swapping only on strictly less keeps equal entries in their given order.
            if (!lessThan(keys[j], keys[j - 1])) continue;
            std::swap(keys[j], keys[j - 1]);
            std::swap(team[j], team[j - 1]);
            swapped = true;
        }
        if (!swapped) break;
    }
}
