/*
 * Every loader() call allocates its own autoreleased loader, and createNode leaves all set-up to
 * EquipItemButton::create(), using neither the parent nor the reader.
 */
#pragma once
// Builds EquipItemButton nodes for layout files (sprite kind).

#include "Core/Widgets/EquipItemButton.h"
#include "engine/layout/SpriteLoader.h"

class EquipItemButtonLoader : public engine::SpriteLoader {
public:
    static EquipItemButtonLoader* loader() {
        auto* made = new EquipItemButtonLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return EquipItemButton::create(); }
};
