/*
 * Builds a colour layer and applies the layer loader's properties first, then colour and opacity,
 * so these two have the last word.
 */
#include "engine/layout/ColorLayerLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/LayerColor.h"

namespace engine {

namespace {

const LayoutPropertyKey kColor = LayoutPropertyKey::numbered("color");
const LayoutPropertyKey kOpacity = LayoutPropertyKey::numbered("opacity");

}  // namespace

ColorLayerLoader* ColorLayerLoader::loader() {
    auto* loader = new ColorLayerLoader();
    // Released by the autorelease pool unless the caller retains it.
    loader->autorelease();
    return loader;
}

Node* ColorLayerLoader::createNode(Node*, LayoutReader*) { return LayerColor::create(); }

void ColorLayerLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) {
    LayerLoader::applyProperties(node, parent, properties, reader);
    // The locals are passed on only when the matching take succeeds, so an absent property leaves
    // the layer's own value.
    Color3B color;
    uint8_t opacity = 255;
    if (properties.takeColor(kColor, &color)) node->setColor(color);
    if (properties.takeOpacity(kOpacity, &opacity)) node->setOpacity(opacity);
}

}  // namespace engine
