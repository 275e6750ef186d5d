/*
 * Credits a list of reward entries to the player's state. Each entry is positional: its first
 * element picks the kind of goods, SettleItemEntry::requiredLength gives the length that kind
 * needs, and the switch hands the payload to the matching add method. An empty or short entry is
 * skipped with a warning and the remaining entries are still credited.
 */
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"
#include "PlayerManager/SettleItemEntry.h"

using namespace playerstate;

// =========================================================================
// Reward intake
// =========================================================================

void PlayerManager::loadSettleItemsFromArray(VariantList& entries) {
    for (const Variant& original : entries) {
        const VariantList entry = original.asList();
        if (entry.empty()) {
            ENGINE_WARN("loadSettleItemsFromArray: skipped an empty entry");
            continue;
        }
        const int type = entry[0].asInt();
        const int required = SettleItemEntry::requiredLength(type);
        if (required == 0) continue;  // credited through the reply's own keys
        // Longer entries pass. Extra values are ignored, except for an animal, which receives
        // everything from the payload start to the end.
        if (entry.size() < static_cast<std::size_t>(required)) {
            ENGINE_WARN("loadSettleItemsFromArray: skipped a code %d entry of %zu values", type, entry.size());
            continue;
        }
        // Indexes without a bounds check and relies on the length test above: cases reading
        // element 3 require four elements.
        const auto value = [&entry](int index) { return entry[static_cast<std::size_t>(index)].asInt(); };
        switch (type) {
            case ITEM_TYPE_DIAMOND:
                addDiamond(value(2));
                break;
            case ITEM_TYPE_ANIMAL:
                addAnimalByAnimalDesc(VariantList(entry.begin() + SettleItemEntry::kPayloadStart, entry.end()));
                refreshReformableAnimalArray();
                break;
            case ITEM_TYPE_EQUIPMENT:
                // Equipment passes element 3 before element 2, while material passes 2 before 3;
                // keep the two orders apart.
                addEquipmentByEquipID(value(3), value(2));
                break;
            case ITEM_TYPE_MATERIAL:
                addMaterialByMatID(value(2), value(3));
                break;
            case ITEM_TYPE_RAID_CARD:
                addRaidCard(value(2));
                break;
            case ITEM_TYPE_RIFT_COIN:
                addRiftCoin(value(2));
                break;
            default:
                break;
        }
    }
}
