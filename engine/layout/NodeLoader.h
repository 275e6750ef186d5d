#pragma once
// The loader of one node kind. A loader makes the node (createNode) and then
// applies its kind's standard settings from the file; game classes derive
// from the loader of their kind and override only createNode. Loaders are
// reference counted: loader() hands a new one to the release pool and the
// library keeps a reference for as long as the loader is registered.

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class LayoutReader;
class LayoutProperties;

class NodeLoader : public Ref {
public:
    static NodeLoader* loader();

    // A new node in the release pool, or null to stop the read.
    virtual Node* createNode(Node* parent, LayoutReader* reader);

    // Applies this kind's standard settings. Each kind calls its base first.
    // Node settings: position [x,y], anchor [x,y], size [w,h], scale (number
    // or [x,y]), rotation (degrees), visible, tag, z.
    virtual void applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader);

    // Adds a child read from the file; kinds with an inner container (the
    // scroll view) put file children there.
    virtual void addChildFromFile(Node* node, Node* child);

    // The kind's name in messages ("Node", "Sprite", ...).
    virtual const char* kindName() const { return "Node"; }

protected:
    NodeLoader() = default;
};

}  // namespace engine
