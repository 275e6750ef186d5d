#pragma once
// The event summon page: one draw at the price the event-draw info gives,
// over the event's own background ("Summon_event_frame_<picture id>.png").
//
// Ownership: the hub owns the page (tag 10). Main thread only.

#include "UIScene/Collection/SummonLayerBase.h"

class SummonEventLayer : public SummonLayerBase {
public:
    enum ChildTag { kEventPriceTag = 1 };

    static SummonEventLayer* create();

    using SummonLayerBase::setupWithScene;
    void setupWithScene(HubScene* scene, int kind) override;
    void summonEventPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
