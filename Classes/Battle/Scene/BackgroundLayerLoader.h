/*
 * Lets the layout reader create the battlefield layer; the loader comes back autoreleased, so a
 * caller that keeps it must retain it.
 */
#pragma once
// Builds BackgroundLayer nodes for layout files (layer kind).

#include "Battle/Scene/BackgroundLayer.h"
#include "engine/layout/LayerLoader.h"

class BackgroundLayerLoader : public engine::LayerLoader {
public:
    static BackgroundLayerLoader* loader() {
        auto* made = new BackgroundLayerLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return BackgroundLayer::create(); }
};
