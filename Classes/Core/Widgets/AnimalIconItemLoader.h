/*
 * Each loader() call hands out a new autoreleased loader, whose createNode ignores both arguments
 * and returns a new icon from AnimalIconItem::create().
 */
#pragma once
// Builds AnimalIconItem nodes for layout files (sprite kind).

#include "Core/Widgets/AnimalIconItem.h"
#include "engine/layout/SpriteLoader.h"

class AnimalIconItemLoader : public engine::SpriteLoader {
public:
    static AnimalIconItemLoader* loader() {
        auto* made = new AnimalIconItemLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return AnimalIconItem::create(); }
};
