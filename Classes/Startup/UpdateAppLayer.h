#pragma once
// The application-update notice; its button ("okPress") opens a fresh
// start-up scene. The download address is not shown.
//
// Ownership: the start-up scene owns it.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class UpdateAppLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static UpdateAppLayer* create();
    bool init() override;

    void setupWithURL(const std::string& /*url*/) {}
    void okPress(engine::Ref* sender);
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
