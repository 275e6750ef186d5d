/*
 * Supplies the layout reader with IntroLayer nodes, one per createNode call, through an
 * autoreleased loader that its holder has to retain.
 */
#pragma once
// Builds IntroLayer nodes for layout files (layer kind).

#include "Core/Frame/IntroLayer.h"
#include "engine/layout/LayerLoader.h"

class IntroLayerLoader : public engine::LayerLoader {
public:
    static IntroLayerLoader* loader() {
        auto* made = new IntroLayerLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return IntroLayer::create(); }
};
