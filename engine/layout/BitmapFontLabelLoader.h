#pragma once
// Loader of the bitmap-font-label kind: adds "fontFile" (set through the
// label's virtual font-file setter, with "imageOffset" [x,y]), "text",
// "alignment" (left, center, right), "maxLineWidth", "color", "opacity".

#include "engine/layout/NodeLoader.h"

namespace engine {

class BitmapFontLabelLoader : public NodeLoader {
public:
    static BitmapFontLabelLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "BitmapFontLabel"; }

protected:
    BitmapFontLabelLoader() = default;
};

}  // namespace engine
