/*
 * Holds what the kinds of loot share: loading a row's animations, showing the first picture and
 * leaving the battlefield. The flight steps are empty here, so a plain LootItem never finishes by
 * itself; a kind overrides them and calls finishCommon on arrival.
 */
#include "Battle/Scene/LootItem.h"

#include <string>

#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/GameLayer.h"

namespace {

constexpr const char* kCaller = "loot";

}  // namespace

LootItem* LootItem::create() { return engine::createAndInit<LootItem>(); }

engine::Animation* LootItem::rowAnimation(const engine::VariantMap& row, const char* key) {
    return BattleAssets::animation(engine::lookup(row, key).asString(), BattleAssets::kFrameDelay, kCaller);
}

void LootItem::setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer) {
    _gameLayer = layer;
    _itemID = itemId;
    // Cleared so that the startFinish of a kind can run once after each set-up.
    _finishing = false;
    _moveAnimation = rowAnimation(row, "MoveName");
    _appearAnimation = rowAnimation(row, "AppearName");
    const std::string appear = BattleAssets::plainName(engine::lookup(row, "AppearName").asString(), kCaller);
    // Shows a still picture before the appear animation has run; an empty name leaves the sprite
    // as it was.
    if (!appear.empty()) BattleAssets::showFrame(this, appear + "_00.png", kCaller);
}

void LootItem::startFinish() {}

void LootItem::doFinish() {}

void LootItem::tick(float) {}

void LootItem::finishCommon() {
    // The registry keeps the item alive until the world's next update.
    if (_gameLayer) _gameLayer->unregisterItem(this);
    removeFromParentAndCleanup(true);
}
