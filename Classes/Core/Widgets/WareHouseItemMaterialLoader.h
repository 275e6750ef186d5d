/*
 * Supplies an autoreleased loader whose createNode returns a new WareHouseItemMaterial; its stack
 * number reads 0 until a setup method has cached the icon.
 */
#pragma once
// Builds WareHouseItemMaterial nodes for layout files (sprite kind).

#include "Core/Widgets/WareHouseItemMaterial.h"
#include "engine/layout/SpriteLoader.h"

class WareHouseItemMaterialLoader : public engine::SpriteLoader {
public:
    static WareHouseItemMaterialLoader* loader() {
        auto* made = new WareHouseItemMaterialLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return WareHouseItemMaterial::create(); }
};
