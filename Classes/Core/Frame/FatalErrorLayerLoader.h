/*
 * Gives the layout reader a new FatalErrorLayer on each createNode call; the loader itself is
 * autoreleased, so the library it is registered with must retain it.
 */
#pragma once
// Builds FatalErrorLayer nodes for layout files (layer kind).

#include "Core/Frame/FatalErrorLayer.h"
#include "engine/layout/LayerLoader.h"

class FatalErrorLayerLoader : public engine::LayerLoader {
public:
    static FatalErrorLayerLoader* loader() {
        auto* made = new FatalErrorLayerLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return FatalErrorLayer::create(); }
};
