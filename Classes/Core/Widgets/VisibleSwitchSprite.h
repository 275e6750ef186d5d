#pragma once
// A status sprite visible only while one of its timelines plays: a timeline
// ending in the call-function key "arrangeEnd" aimed at the sprite hides it.
//
// Ownership: built from its layout; its parent retains it.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class VisibleSwitchSprite : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    static VisibleSwitchSprite* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Shows the sprite and runs the named timeline of its layout.
    virtual void startArrange(const std::string& timeline);
    virtual void arrangeEnd(engine::Node* node);
};
