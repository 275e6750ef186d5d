#pragma once
// The goods code of rewards, loot, summon results and market goods. The
// payload that follows the code in a goods entry depends on it.

enum ItemType {
    ITEM_TYPE_GOLD = 0,
    ITEM_TYPE_UNUSED = 1,
    ITEM_TYPE_DIAMOND = 2,
    ITEM_TYPE_ANIMAL = 3,     // an animal desc follows
    ITEM_TYPE_EQUIPMENT = 4,  // UniqueID, equipment id
    ITEM_TYPE_MATERIAL = 5,   // material id, count
    ITEM_TYPE_RAID_CARD = 6,
    ITEM_TYPE_RIFT_COIN = 7,
    ITEM_TYPE_FEAT = 8,
    ITEM_TYPE_ENERGY = 9,       // new energy, next-energy time
    ITEM_TYPE_PLAYER_EXP = 10,  // experience, energy, energy time
    ITEM_TYPE_RAGE_FRUIT = 11,
};
