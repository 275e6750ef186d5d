#pragma once
// Builds HorizontalScrollView nodes for layout files (scroll view kind).

#include "Core/Widgets/HorizontalScrollView.h"
#include "engine/layout/ScrollViewLoader.h"

class HorizontalScrollViewLoader : public engine::ScrollViewLoader {
public:
    static HorizontalScrollViewLoader* loader() {
        auto* made = new HorizontalScrollViewLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return HorizontalScrollView::create(); }
};
