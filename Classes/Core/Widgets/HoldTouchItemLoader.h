/*
 * Supplies layouts with HoldTouchItem objects through an autoreleased loader; the new item has no
 * delegate yet, so its owner must set one to get hold calls.
 */
#pragma once
// Builds HoldTouchItem nodes for layout files (sprite kind).

#include "Core/Widgets/HoldTouchItem.h"
#include "engine/layout/SpriteLoader.h"

class HoldTouchItemLoader : public engine::SpriteLoader {
public:
    static HoldTouchItemLoader* loader() {
        auto* made = new HoldTouchItemLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return HoldTouchItem::create(); }
};
