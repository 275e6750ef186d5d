#pragma once
// Loader of the clipping-node kind: adds "stencil" (a node description read
// in the same document), "inverted", "alphaThreshold" 0..1.

#include "engine/layout/NodeLoader.h"

namespace engine {

class ClippingNodeLoader : public NodeLoader {
public:
    static ClippingNodeLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "ClippingNode"; }

protected:
    ClippingNodeLoader() = default;
};

}  // namespace engine
