#pragma once
// Builds ItemSummonBar nodes for layout files (sprite kind).

#include "Core/Widgets/ItemSummonBar.h"
#include "engine/layout/SpriteLoader.h"

class ItemSummonBarLoader : public engine::SpriteLoader {
public:
    static ItemSummonBarLoader* loader() {
        auto* made = new ItemSummonBarLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return ItemSummonBar::create(); }
};
