#pragma once
// Loader of the layer kind: the node settings on a Layer.

#include "engine/layout/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "Layer"; }

protected:
    LayerLoader() = default;
};

}  // namespace engine
