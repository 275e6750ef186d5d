#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::loader() {
    auto* loader = new LayerLoader();
    loader->autorelease();
    return loader;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

void LayerLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) {
    NodeLoader::applyProperties(node, parent, properties, reader);
}

}  // namespace engine
