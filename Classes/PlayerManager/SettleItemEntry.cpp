/*
 * Maps an item code to the shortest entry that the reward intake may read.
 */
#include "PlayerManager/SettleItemEntry.h"

#include "PlayerManager/AnimalEntry.h"

int SettleItemEntry::requiredLength(int itemType) {
    switch (itemType) {
        case ITEM_TYPE_DIAMOND:
        case ITEM_TYPE_RAID_CARD:
        case ITEM_TYPE_RIFT_COIN:
            // One payload value after the two leading elements: 2 + 1 = 3.
            return kPayloadStart + 1;
        case ITEM_TYPE_EQUIPMENT:
        case ITEM_TYPE_MATERIAL:
            return kPayloadStart + 2;
        case ITEM_TYPE_ANIMAL:
            return kPayloadStart + AnimalEntry::kDescLength;
        default:
            return 0;
    }
}
