#pragma once

#include <string>

// The loot item table "LootItemDesc.plist": a list indexed by loot item id
// whose rows give the battle class of the dropped item ("ItemClass") and the
// gold it is worth ("GoldValue"). An id without a row is neither chest nor
// gold and is worth nothing. Read from the table cache at each call.
class LootItemTable {
public:
    static constexpr const char* kFileName = "LootItemDesc.plist";
    static constexpr const char* kChestClass = "LootBox";
    static constexpr const char* kGoldClass = "LootGold";
    static constexpr const char* kHealthClass = "LootHealth";
    // The health ball's row.
    static constexpr int kHealthBallItemID = 9;
    // Chests by quality: the collected counts the results report.
    static constexpr int kGoldChestItemID = 0;
    static constexpr int kSilverChestItemID = 1;
    static constexpr int kWoodChestItemID = 2;

    // "" for an id without a row.
    static std::string getItemClass(int itemID);
    static bool isChest(int itemID);
    static bool isGold(int itemID);
    // 0 for an id without a row.
    static int getGoldValue(int itemID);
};
