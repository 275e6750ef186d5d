/*
 * Supplies an autoreleased loader whose createNode returns a new, not yet filled
 * WareHouseItemAnimal; the cell has no cached icon until one of its setup methods runs.
 */
#pragma once
// Builds WareHouseItemAnimal nodes for layout files (sprite kind).

#include "Core/Widgets/WareHouseItemAnimal.h"
#include "engine/layout/SpriteLoader.h"

class WareHouseItemAnimalLoader : public engine::SpriteLoader {
public:
    static WareHouseItemAnimalLoader* loader() {
        auto* made = new WareHouseItemAnimalLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return WareHouseItemAnimal::create(); }
};
