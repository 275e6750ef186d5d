#pragma once
// Builds ItemLevelBar nodes for layout files (sprite kind).

#include "Core/Widgets/ItemLevelBar.h"
#include "engine/layout/SpriteLoader.h"

class ItemLevelBarLoader : public engine::SpriteLoader {
public:
    static ItemLevelBarLoader* loader() {
        auto* made = new ItemLevelBarLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return ItemLevelBar::create(); }
};
