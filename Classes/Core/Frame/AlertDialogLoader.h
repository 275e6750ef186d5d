/*
 * Hands out autoreleased loaders that answer the layout reader with a fresh AlertDialog, ignoring
 * parent and reader; whoever keeps a loader must retain it.
 */
#pragma once
// Builds AlertDialog nodes for layout files (colour-layer kind).

#include "Core/Frame/AlertDialog.h"
#include "engine/layout/ColorLayerLoader.h"

class AlertDialogLoader : public engine::ColorLayerLoader {
public:
    static AlertDialogLoader* loader() {
        auto* made = new AlertDialogLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return AlertDialog::create(); }
};
