#pragma once
// Loader of the system-font-label kind: adds "text", "fontName",
// "fontSize", "dimensions" [w,h], "hAlignment" (left, center, right),
// "vAlignment" (top, center, bottom), "color", "opacity".

#include "engine/layout/NodeLoader.h"

namespace engine {

class LabelLoader : public NodeLoader {
public:
    static LabelLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "Label"; }

protected:
    LabelLoader() = default;
};

}  // namespace engine
