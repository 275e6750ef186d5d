/*
 * Answers the layout's callback lookups: "flashEnd" asked for on this sprite yields a handler that
 * runs "flash" again, while other names and the menu and control lookups get an empty handler.
 */
#include "Battle/Scene/NextEffect.h"

#include "Core/Widgets/WidgetSupport.h"

NextEffect* NextEffect::create() { return engine::createAndInit<NextEffect>(); }

engine::MenuHandler NextEffect::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler NextEffect::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "flashEnd") return [this](engine::Node*) { widgets::runTimeline(this, "flash"); };
    return {};
}

engine::ControlHandler NextEffect::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
