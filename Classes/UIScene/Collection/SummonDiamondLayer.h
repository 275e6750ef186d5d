#pragma once
// The diamond summon page: one draw, a ten-fold draw and, once its countdown
// has run out, a free single draw in place of the paid one (redrawn every
// frame from the player's countdown).
//
// Ownership: the hub owns the page (tag 10). Main thread only.

#include "UIScene/Collection/SummonLayerBase.h"

class SummonDiamondLayer : public SummonLayerBase {
public:
    static SummonDiamondLayer* create();

    using SummonLayerBase::setupWithScene;
    void setupWithScene(HubScene* scene, int kind) override;
    void summonFreePress(engine::Ref* sender) override;
    void summon1Press(engine::Ref* sender);
    void summon10Press(engine::Ref* sender);
    void update(float dt) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
