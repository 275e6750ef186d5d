#pragma once
// The maintenance notice; its button ("okPress") opens a fresh start-up
// scene.
//
// Ownership: the start-up scene owns it.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class MaintainLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static MaintainLayer* create();
    bool init() override;

    void okPress(engine::Ref* sender);
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
