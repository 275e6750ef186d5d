#pragma once
// A page that only shows its layout: the store-full notices and the fuse
// book stand here until their own screens exist. Its "closePress" button
// (and the hub's back key) returns to the base page.
//
// Ownership as UILayer. Main thread only.

#include "Core/Frame/UILayer.h"
#include "engine/layout/LayoutSelectorResolver.h"

class PlainPageLayer : public UILayer, public engine::LayoutSelectorResolver {
public:
    static PlainPageLayer* create();

    void closePress(engine::Ref* sender) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
