/*
 * Hands out an autoreleased loader through which a layout gets EquipIconItem objects instead of
 * plain sprites; the parent node and reader passed in are unused.
 */
#pragma once
// Builds EquipIconItem nodes for layout files (sprite kind).

#include "Core/Widgets/EquipIconItem.h"
#include "engine/layout/SpriteLoader.h"

class EquipIconItemLoader : public engine::SpriteLoader {
public:
    static EquipIconItemLoader* loader() {
        auto* made = new EquipIconItemLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return EquipIconItem::create(); }
};
