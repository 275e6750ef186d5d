#pragma once
// The VIP summon page: one draw priced "VIP_SUMMON_CONSUME_POINT", with the
// week's featured animal (icon 2) and today's three featured materials
// (icons 3 to 5, without counts) from the event-draw info.
//
// Ownership: the hub owns the page (tag 10). Main thread only.

#include "UIScene/Collection/SummonLayerBase.h"

class SummonVipLayer : public SummonLayerBase {
public:
    enum ChildTag { kVipPriceTag = 1, kAnimalTag = 2, kFirstMaterialTag = 3 };
    static constexpr int kMaterialCount = 3;

    static SummonVipLayer* create();

    using SummonLayerBase::setupWithScene;
    void setupWithScene(HubScene* scene, int kind) override;
    void summonVipPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void setupFeatured();
};
