/*
 * Binds the shared paid-page helpers of the base to the gold keys and the gold countdown. The key
 * set also carries the currency flag, so the same draw code tests the gold balance here and offers
 * the gold exchange when it falls short.
 */
#include "UIScene/Collection/SummonGoldLayer.h"

#include "PlayerManager/PlayerManager.h"

SummonGoldLayer* SummonGoldLayer::create() { return engine::createAndInit<SummonGoldLayer>(); }

void SummonGoldLayer::setupWithScene(HubScene* scene, int kind) {
    SummonLayerBase::setupWithScene(scene, kind);
    // Must follow the base setup; it writes the two prices and schedules the update that keeps the
    // buttons current.
    setupPaidPage(kGoldKeys);
}

void SummonGoldLayer::update(float dt) {
    SummonLayerBase::update(dt);
    // Gold has its own countdown, separate from the diamond one; below 1 second the free button
    // replaces the paid one.
    showFreeState(PlayerManager::getInstance()->getNextFreeGoldDrawTime());
}

void SummonGoldLayer::summon1Press(engine::Ref*) { paidDraw(kGoldKeys, false); }
void SummonGoldLayer::summon10Press(engine::Ref*) { paidDraw(kGoldKeys, true); }
void SummonGoldLayer::summonFreePress(engine::Ref*) { freeDraw(kGoldKeys); }

engine::MenuHandler SummonGoldLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "summon1Press") return [this](engine::Ref* sender) { summon1Press(sender); };
    if (name == "summon10Press") return [this](engine::Ref* sender) { summon10Press(sender); };
    // Through the virtual, as the layout binds it for every paid page.
    if (name == "summonFreePress") return [this](engine::Ref* sender) { summonFreePress(sender); };
    return {};
}
