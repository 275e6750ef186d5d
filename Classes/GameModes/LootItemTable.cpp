/*
 * Looks up loot rows by using the item id as list index, and classifies an item by comparing its
 * class text.
 */
#include "GameModes/LootItemTable.h"

#include "Core/DataManager.h"

namespace {

// Ids outside the table, including the -1 of an empty draw, give the null row, whose class matches
// neither chest nor gold.
const engine::Variant& rowOf(int itemID) {
    const engine::VariantList& rows = DataManager::getInstance()->getArrayByFileName(LootItemTable::kFileName);
    if (itemID < 0 || static_cast<std::size_t>(itemID) >= rows.size()) return engine::Variant::null();
    return rows[static_cast<std::size_t>(itemID)];
}

}  // namespace

std::string LootItemTable::getItemClass(int itemID) { return rowOf(itemID).at("ItemClass").asString(); }

bool LootItemTable::isChest(int itemID) { return getItemClass(itemID) == kChestClass; }

bool LootItemTable::isGold(int itemID) { return getItemClass(itemID) == kGoldClass; }

int LootItemTable::getGoldValue(int itemID) { return rowOf(itemID).at("GoldValue").asInt(); }
