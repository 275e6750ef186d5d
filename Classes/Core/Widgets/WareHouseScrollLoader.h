#pragma once
// Builds WareHouseScroll nodes for layout files (scroll view kind).

#include "Core/Widgets/WareHouseScroll.h"
#include "engine/layout/ScrollViewLoader.h"

class WareHouseScrollLoader : public engine::ScrollViewLoader {
public:
    static WareHouseScrollLoader* loader() {
        auto* made = new WareHouseScrollLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return WareHouseScroll::create(); }
};
