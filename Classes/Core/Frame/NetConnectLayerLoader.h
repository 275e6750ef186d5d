/*
 * Swaps in the connecting overlay at node creation and inherits the rest.
 */
#pragma once
// Builds NetConnectLayer nodes for layout files (layer kind).

#include "Core/Frame/NetConnectLayer.h"
#include "engine/layout/LayerLoader.h"

class NetConnectLayerLoader : public engine::LayerLoader {
public:
    // The result is autoreleased; retain it to keep it.
    static NetConnectLayerLoader* loader() {
        auto* made = new NetConnectLayerLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return NetConnectLayer::create(); }
};
