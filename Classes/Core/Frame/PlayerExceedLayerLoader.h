/*
 * Swaps in the server-full dialog at node creation and inherits the rest.
 */
#pragma once
// Builds PlayerExceedLayer nodes for layout files (layer kind).

#include "Core/Frame/PlayerExceedLayer.h"
#include "engine/layout/LayerLoader.h"

class PlayerExceedLayerLoader : public engine::LayerLoader {
public:
    // The result is autoreleased; retain it to keep it.
    static PlayerExceedLayerLoader* loader() {
        auto* made = new PlayerExceedLayerLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return PlayerExceedLayer::create(); }
};
