#pragma once
// Builds MenuItemColorButton nodes for layout files (image menu item kind).

#include "Core/Widgets/MenuItemColorButton.h"
#include "engine/layout/ImageMenuItemLoader.h"

class MenuItemColorButtonLoader : public engine::ImageMenuItemLoader {
public:
    static MenuItemColorButtonLoader* loader() {
        auto* made = new MenuItemColorButtonLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return MenuItemColorButton::create(); }
};
