/*
 * Sends a dropped box to the chest counter and credits it there. The end of the appear animation
 * calls startFinish, and the end of the flight calls doFinish.
 */
#include "Battle/Scene/LootBox.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LootFlight.h"
#include "Core/SoundController.h"

LootBox* LootBox::create() { return engine::createAndInit<LootBox>(); }

void LootBox::setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer) {
    // The base must run first: it loads the appear animation and stores the layer that dropOut
    // reads.
    LootItem::setupWithProp(row, itemId, layer);
    LootFlight::dropOut(this, row, _appearAnimation.get(), kActionTag);
}

void LootBox::startFinish() {
    if (_finishing) return;
    _finishing = true;
    HUDLayer* hud = _gameLayer ? _gameLayer->getHudLayer() : nullptr;
    // Without a display the box jumps in place, so doFinish still follows.
    LootFlight::flyToCounter(this, hud ? hud->getChestPos() : getPosition(), _moveAnimation.get(), kActionTag, false);
}

void LootBox::doFinish() {
    finishCommon();
    SoundController::getInstance()->playSound("SE_hud_get_treasurebox.mp3");
    LootFlight::credit(_itemID);
    HUDLayer* hud = _gameLayer ? _gameLayer->getHudLayer() : nullptr;
    if (hud) hud->updateChest();
}
