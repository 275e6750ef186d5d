/*
 * Builds a clipping node and applies its layout properties, the base loader's first. The stencil
 * is itself a node description, so it goes back through the reader, and the resulting node is
 * handed to setStencil.
 */
#include "engine/layout/ClippingNodeLoader.h"

#include "engine/base/Log.h"
#include "engine/controls/ClippingNode.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"

namespace engine {

namespace {

// Made once when the program starts and shared by every node this loader handles.
const LayoutPropertyKey kInverted = LayoutPropertyKey::numbered("inverted");
const LayoutPropertyKey kAlphaThreshold = LayoutPropertyKey::numbered("alphaThreshold");
const LayoutPropertyKey kStencil = LayoutPropertyKey::numbered("stencil");

}  // namespace

ClippingNodeLoader* ClippingNodeLoader::loader() {
    auto* loader = new ClippingNodeLoader();
    loader->autorelease();
    return loader;
}

Node* ClippingNodeLoader::createNode(Node*, LayoutReader*) { return ClippingNode::create(); }

void ClippingNodeLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) {
    NodeLoader::applyProperties(node, parent, properties, reader);
    auto* clipping = CachedCast<ClippingNode>::from(node);
    if (!clipping) {
        ENGINE_WARN("layout %s: clipping settings on a node that is no clipping node", properties.context().c_str());
        for (const char* key : {"stencil", "inverted", "alphaThreshold"}) properties.take(key);
        return;
    }
    // These locals only receive values; a setter runs only if its property was taken, so an absent
    // one keeps the node's own setting.
    bool inverted = false;
    float threshold = 1.0f;
    if (properties.takeBool(kInverted, &inverted)) clipping->setInverted(inverted);
    if (properties.takeFloat(kAlphaThreshold, &threshold)) clipping->setAlphaThreshold(threshold);
    // Tested first because the stencil is optional, while a null from readNode counts as a failed
    // read.
    if (properties.has(kStencil)) {
        Node* stencil = reader->readNode(properties.take(kStencil), node);
        if (stencil) clipping->setStencil(stencil);  // null has failed the read already
    }
}

}  // namespace engine
