/*
 * Supplies an autoreleased loader whose createNode returns a new WareHouseItemEquip; the cell
 * shows no particular piece until a setup method gives it an id.
 */
#pragma once
// Builds WareHouseItemEquip nodes for layout files (sprite kind).

#include "Core/Widgets/WareHouseItemEquip.h"
#include "engine/layout/SpriteLoader.h"

class WareHouseItemEquipLoader : public engine::SpriteLoader {
public:
    static WareHouseItemEquipLoader* loader() {
        auto* made = new WareHouseItemEquipLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return WareHouseItemEquip::create(); }
};
