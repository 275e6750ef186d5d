#include "engine/layout/LabelLoader.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/ui/SystemFontLabel.h"

namespace engine {

namespace {

const std::vector<std::string> kHorizontal{"left", "center", "right"};
const std::vector<std::string> kVertical{"top", "center", "bottom"};

}  // namespace

LabelLoader* LabelLoader::loader() {
    auto* loader = new LabelLoader();
    loader->autorelease();
    return loader;
}

Node* LabelLoader::createNode(Node*, LayoutReader*) { return SystemFontLabel::create(); }

void LabelLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) {
    NodeLoader::applyProperties(node, parent, properties, reader);
    Color3B color;
    uint8_t opacity = 255;
    if (properties.takeColor("color", &color)) node->setColor(color);
    if (properties.takeOpacity("opacity", &opacity)) node->setOpacity(opacity);
    auto* label = dynamic_cast<SystemFontLabel*>(node);
    if (!label) {
        ENGINE_WARN("layout %s: label settings on a node that is no label", properties.context().c_str());
        for (const char* key : {"text", "fontName", "fontSize", "dimensions", "hAlignment", "vAlignment"})
            properties.take(key);
        return;
    }
    std::string text;
    float size = 0;
    Size dimensions;
    int alignment = 0;
    if (properties.takeString("fontName", &text)) label->setFontName(text);
    if (properties.takeFloat("fontSize", &size)) label->setFontSize(size);
    if (properties.takeSize("dimensions", &dimensions)) label->setDimensions(dimensions);
    if (properties.takeEnum("hAlignment", kHorizontal, &alignment))
        label->setHorizontalAlignment(static_cast<SystemFontLabel::HAlignment>(alignment));
    if (properties.takeEnum("vAlignment", kVertical, &alignment))
        label->setVerticalAlignment(static_cast<SystemFontLabel::VAlignment>(alignment));
    if (properties.takeString("text", &text)) label->setString(text);
}

}  // namespace engine
