/*
 * Shows a sprite for the length of a timeline: startArrange makes it visible and starts the
 * timeline, whose arrangeEnd key is resolved here to a handler that hides it again. Without that
 * key the sprite stays visible.
 */
#include "Core/Widgets/VisibleSwitchSprite.h"

#include "Core/Widgets/WidgetSupport.h"

VisibleSwitchSprite* VisibleSwitchSprite::create() { return engine::createAndInit<VisibleSwitchSprite>(); }

engine::MenuHandler VisibleSwitchSprite::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler VisibleSwitchSprite::onResolveCallFuncSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    if (target != this || selectorName != "arrangeEnd") return {};
    return [this](engine::Node* node) { arrangeEnd(node); };
}

engine::ControlHandler VisibleSwitchSprite::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void VisibleSwitchSprite::startArrange(const std::string& timeline) {
    // Shown before the timeline starts, so an arrangeEnd fired at once would still leave it
    // hidden.
    setVisible(true);
    widgets::runTimeline(this, timeline);
}

void VisibleSwitchSprite::arrangeEnd(engine::Node*) { setVisible(false); }
