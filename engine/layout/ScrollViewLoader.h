#pragma once
// Loader of the scroll-view kind: adds "viewSize" [w,h], "direction"
// (none, horizontal, vertical, both), "bounce". File children go into the
// scroll view's container.

#include "engine/layout/NodeLoader.h"

namespace engine {

class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* loader();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) override;
    void addChildFromFile(Node* node, Node* child) override;
    const char* kindName() const override { return "ScrollView"; }

protected:
    ScrollViewLoader() = default;
};

}  // namespace engine
