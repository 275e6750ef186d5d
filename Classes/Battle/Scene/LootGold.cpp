/*
 * Sends dropped gold to the gold counter and credits it there, with the appear animation leading
 * to startFinish and the flight to doFinish.
 */
#include "Battle/Scene/LootGold.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LootFlight.h"
#include "Core/SoundController.h"

LootGold* LootGold::create() { return engine::createAndInit<LootGold>(); }

void LootGold::setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer) {
    LootItem::setupWithProp(row, itemId, layer);
    LootFlight::dropOut(this, row, _appearAnimation.get(), kActionTag);
}

void LootGold::startFinish() {
    if (_finishing) return;
    _finishing = true;
    HUDLayer* hud = _gameLayer ? _gameLayer->getHudLayer() : nullptr;
    // The last argument gives the flight the action tag, so stopping that tag also stops gold in
    // flight, unlike the box.
    LootFlight::flyToCounter(this, hud ? hud->getGoldPos() : getPosition(), _moveAnimation.get(), kActionTag, true);
}

void LootGold::doFinish() {
    finishCommon();
    SoundController::getInstance()->playSound("SE_hud_get_coin.mp3");
    // Credited before the display is told to update, so the new piece is already recorded by then.
    LootFlight::credit(_itemID);
    HUDLayer* hud = _gameLayer ? _gameLayer->getHudLayer() : nullptr;
    if (hud) hud->updateGold();
}
