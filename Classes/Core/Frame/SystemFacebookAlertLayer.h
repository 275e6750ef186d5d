#pragma once
// The message dialog ("System_FacebookAlert_%s.uilx"): as the server-full
// dialog, and the label with tag 0 shows the text given to setup.
//
// Ownership: owned by the scene it is added to.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class SystemFacebookAlertLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static constexpr int kTextLabelTag = 0;

    static SystemFacebookAlertLayer* create();
    bool init() override;

    // Shows the text in the label with tag 0 and registers the touch listener.
    void setup(const std::string& text);
    void okPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
};
