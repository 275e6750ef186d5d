/*
 * Hands out a loader whose createNode ignores the parent and the reader it is given and returns a
 * new StackMaterialIconItem.
 */
#pragma once
// Builds StackMaterialIconItem nodes for layout files (sprite kind).

#include "Core/Widgets/StackMaterialIconItem.h"
#include "engine/layout/SpriteLoader.h"

class StackMaterialIconItemLoader : public engine::SpriteLoader {
public:
    static StackMaterialIconItemLoader* loader() {
        auto* made = new StackMaterialIconItemLoader();
        // Autoreleased: a caller that keeps the loader must retain it.
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return StackMaterialIconItem::create(); }
};
