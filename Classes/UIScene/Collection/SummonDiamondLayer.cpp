/*
 * Binds the shared paid-page helpers of the base to the diamond keys and the diamond countdown.
 * Setup fills the prices and starts the frame updates, which then switch between the paid and the
 * free button; presses go back to the base, which tests the balance, sends the request and takes
 * the reply.
 */
#include "UIScene/Collection/SummonDiamondLayer.h"

#include "PlayerManager/PlayerManager.h"

SummonDiamondLayer* SummonDiamondLayer::create() { return engine::createAndInit<SummonDiamondLayer>(); }

void SummonDiamondLayer::setupWithScene(HubScene* scene, int kind) {
    SummonLayerBase::setupWithScene(scene, kind);
    setupPaidPage(kDiamondKeys);
}

void SummonDiamondLayer::update(float dt) {
    SummonLayerBase::update(dt);
    // Read afresh every frame, so a countdown stored by a draw reply changes the buttons on the
    // next frame without another call.
    showFreeState(PlayerManager::getInstance()->getNextFreeDrawTime());
}

void SummonDiamondLayer::summon1Press(engine::Ref*) { paidDraw(kDiamondKeys, false); }
void SummonDiamondLayer::summon10Press(engine::Ref*) { paidDraw(kDiamondKeys, true); }
void SummonDiamondLayer::summonFreePress(engine::Ref*) { freeDraw(kDiamondKeys); }

engine::MenuHandler SummonDiamondLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "summon1Press") return [this](engine::Ref* sender) { summon1Press(sender); };
    if (name == "summon10Press") return [this](engine::Ref* sender) { summon10Press(sender); };
    // Through the virtual, as the layout binds it for every paid page.
    if (name == "summonFreePress") return [this](engine::Ref* sender) { summonFreePress(sender); };
    return {};
}
