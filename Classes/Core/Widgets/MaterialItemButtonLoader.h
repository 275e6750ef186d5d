#pragma once
// Builds MaterialItemButton nodes for layout files (sprite kind).

#include "Core/Widgets/MaterialItemButton.h"
#include "engine/layout/SpriteLoader.h"

class MaterialItemButtonLoader : public engine::SpriteLoader {
public:
    static MaterialItemButtonLoader* loader() {
        auto* made = new MaterialItemButtonLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return MaterialItemButton::create(); }
};
