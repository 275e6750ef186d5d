/*
 * Supplies an autoreleased loader that answers createNode with a new VerticalScrollView, whatever
 * parent or reader it is given.
 */
#pragma once
// Builds VerticalScrollView nodes for layout files (scroll view kind).

#include "Core/Widgets/VerticalScrollView.h"
#include "engine/layout/ScrollViewLoader.h"

class VerticalScrollViewLoader : public engine::ScrollViewLoader {
public:
    static VerticalScrollViewLoader* loader() {
        auto* made = new VerticalScrollViewLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return VerticalScrollView::create(); }
};
