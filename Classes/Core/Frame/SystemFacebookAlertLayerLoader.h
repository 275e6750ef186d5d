/*
 * Hands out loaders whose createNode makes a SystemFacebookAlertLayer, whatever parent and reader
 * it is given.
 */
#pragma once
// Builds SystemFacebookAlertLayer nodes for layout files (layer kind).

#include "Core/Frame/SystemFacebookAlertLayer.h"
#include "engine/layout/LayerLoader.h"

class SystemFacebookAlertLayerLoader : public engine::LayerLoader {
public:
    static SystemFacebookAlertLayerLoader* loader() {
        // Autoreleased, so a caller that wants to keep the loader has to retain it.
        auto* made = new SystemFacebookAlertLayerLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override {
        return SystemFacebookAlertLayer::create();
    }
};
