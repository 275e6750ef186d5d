#pragma once
// A sprite that flashes for as long as it exists: its layout's "flash"
// timeline fires "flashEnd", which runs "flash" again.
//
// Ownership: built from "Elm_NextEffect.uilx"; its parent retains it.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class NextEffect : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    static NextEffect* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
};
