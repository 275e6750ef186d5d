/*
 * Replaces only the node-creation step of the stock label loader; the rest is inherited.
 */
#pragma once
// Builds LocalizedBitmapFontLabel nodes for layout files (bitmap-font label kind).

#include "Core/LocalizedBitmapFontLabel.h"
#include "engine/layout/BitmapFontLabelLoader.h"

class LocalizedBitmapFontLabelLoader : public engine::BitmapFontLabelLoader {
public:
    // Autoreleased, so a caller that keeps the loader must retain it.
    static LocalizedBitmapFontLabelLoader* loader() {
        auto* made = new LocalizedBitmapFontLabelLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override {
        return LocalizedBitmapFontLabel::create();
    }
};
