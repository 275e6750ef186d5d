/*
 * Hands out an autoreleased factory, so a caller that keeps it must retain it; its createNode
 * ignores both arguments and returns a new AnimalCardLayer.
 */
#pragma once
// Builds AnimalCardLayer nodes for layout files (colour-layer kind).

#include "UIScene/AnimalCardLayer.h"
#include "engine/layout/ColorLayerLoader.h"

class AnimalCardLayerLoader : public engine::ColorLayerLoader {
public:
    static AnimalCardLayerLoader* loader() {
        auto* made = new AnimalCardLayerLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return AnimalCardLayer::create(); }
};
