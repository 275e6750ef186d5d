#pragma once
// Loader of the image-menu-item kind: adds the images "normal", "selected",
// "disabled" (sprite-frame names, else image files), "selector"
// {"name", "target"} and "enabled".

#include "engine/layout/NodeLoader.h"

namespace engine {

class ImageMenuItemLoader : public NodeLoader {
public:
    static ImageMenuItemLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    const char* kindName() const override { return "ImageMenuItem"; }

protected:
    ImageMenuItemLoader() = default;
};

}  // namespace engine
