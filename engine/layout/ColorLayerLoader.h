#pragma once
// Loader of the colour-layer kind: adds "color" [r,g,b] and "opacity" 0..255.

#include "engine/layout/LayerLoader.h"

namespace engine {

class ColorLayerLoader : public LayerLoader {
public:
    static ColorLayerLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "ColorLayer"; }

protected:
    ColorLayerLoader() = default;
};

}  // namespace engine
