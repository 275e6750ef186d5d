// Loot drops: boxes and gold from the running record's loot pool, perfect-hit
// gold, health orbs and the bombs a leader skill turns drops into.

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/LootHealth.h"
#include "Battle/Scene/LootItem.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kLootFile = "LootItemDesc.plist";
constexpr int kLootZ = 11;
// Host values passed to generateBullet to tell it which side the bomb belongs to.
constexpr int kNormalHost = 0;
constexpr int kMirrorHost = 2;

// The row of an item id, or null (logged) outside the table.
const engine::VariantMap* lootRow(int itemId) {
    // The result points into the DataManager's table, so nothing is copied and the caller must not
    // keep it beyond the table's life.
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName(kLootFile);
    if (itemId < 0 || static_cast<std::size_t>(itemId) >= table.size()) {
        ENGINE_WARN("battle world: no loot row %d in %s", itemId, kLootFile);
        return nullptr;
    }
    return &table[static_cast<std::size_t>(itemId)].asMap();
}

}  // namespace

// A negative ID from the adventure means that nothing is drawn. The result tells whether an item
// really appeared, so a bad row or class also gives false.
bool GameLayer::dropItem(int kind, engine::Vec2 position) {
    const int itemId = AdventureManager::getInstance()->selectLootItem(kind);
    if (itemId < 0) return false;
    return dropItemWithItemID(itemId, position) != nullptr;
}

LootItem* GameLayer::dropItemWithItemID(int itemId, engine::Vec2 position) {
    const engine::VariantMap* row = lootRow(itemId);
    if (!row) return nullptr;
    const std::string className = engine::lookup(*row, "ItemClass").asString();
    auto* item = dynamic_cast<LootItem*>(GameFactory::CreateClass(className));
    if (!item) {
        ENGINE_WARN("battle world: loot row %d names no loot class (\"%s\"); nothing drops", itemId, className.c_str());
        return nullptr;
    }
    // Position and row data are in place before the item joins the scene and the item list, so
    // neither ever holds a half-prepared item.
    item->setPosition(position);
    item->setupWithProp(*row, itemId, this);
    addChild(item, kLootZ);
    registerItem(item);
    return item;
}

bool GameLayer::dropPerfectItem(int kind, engine::Vec2 position) {
    const int itemId = AdventureManager::getInstance()->selectLootItem(kind);
    if (itemId < 0) return false;
    // Gold that never fell is not the player's.
    if (!dropItemWithItemID(itemId, position)) return false;
    const engine::VariantMap* row = lootRow(itemId);
    // The gold is credited at the drop, not at the pick-up, and only for a row of class "LootGold"
    // while an adventure is running. Other items fall without any credit, and the result is still
    // true.
    if (row && AdventureManager::getInstance()->getIsRunningAdventure() &&
        engine::lookup(*row, "ItemClass").asString() == "LootGold")
        AdventureManager::getInstance()->addPerfectGold(engine::lookup(*row, "GoldValue").asInt());
    return true;
}

// The orb has a fixed row and class, so it bypasses both the loot pool and the factory. The result
// is the number of orbs dropped, 0 or 1.
int GameLayer::dropHealth(engine::Vec2 position, bool sideFlag) {
    const engine::VariantMap* row = lootRow(LootHealth::kHealthRow);
    LootHealth* health = LootHealth::create();
    if (!row || !health) return 0;
    health->setPosition(position);
    health->setupWithProp(*row, LootHealth::kHealthRow, this, sideFlag);
    addChild(health, kLootZ);
    registerItem(health);
    return 1;
}

int GameLayer::dropBomb(Brain* owner, engine::Vec2 position, b2Vec2 velocity, engine::VariantMap bulletDesc) {
    if (!owner) return 0;
    // The fighter reads a bullet from a skill entry's "BulletDesc"; the bomb
    // row holds the description itself.
    engine::VariantMap entry;
    // Wraps the row in the one-key map generateBullet expects. bulletDesc was passed by value, so
    // moving it leaves the caller's map untouched.
    entry["BulletDesc"] = engine::Variant(std::move(bulletDesc));
    const Bullet* bomb =
        owner->generateBullet(owner->getCharacter(), owner->getIsMirror() ? kMirrorHost : kNormalHost,
                              owner->getBrainID(), position, velocity, engine::Vec2(0.0f, 0.0f), entry);
    // Like dropHealth, reports how many were dropped: 0 when the fighter makes no bullet.
    return bomb ? 1 : 0;
}
