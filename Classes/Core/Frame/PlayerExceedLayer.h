#pragma once
// The server-full dialog ("System_PlayerExceed_%s.uilx"): black at opacity
// 200; once set up it swallows every touch with scene-graph priority; its
// button ("okPress") returns to the start-up scene without a sound.
//
// Ownership: owned by the scene it is added to.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class PlayerExceedLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static PlayerExceedLayer* create();
    bool init() override;

    // Registers the touch listener.
    void setup();
    void okPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
};
