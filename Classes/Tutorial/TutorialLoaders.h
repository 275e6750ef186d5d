#pragma once
// Layout loaders of the tutorial pages (layer kind), one per page class.

#include "engine/layout/LayerLoader.h"

template <class Page>
class TutorialPageLoader : public engine::LayerLoader {
public:
    static TutorialPageLoader* loader() {
        auto* made = new TutorialPageLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Page::create(); }
};
