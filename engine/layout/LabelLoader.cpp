#include "engine/layout/LabelLoader.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/ui/SystemFontLabel.h"

namespace engine {

namespace {

const LayoutPropertyKey kColor = LayoutPropertyKey::numbered("color");
const LayoutPropertyKey kOpacity = LayoutPropertyKey::numbered("opacity");
const LayoutPropertyKey kFontName = LayoutPropertyKey::numbered("fontName");
const LayoutPropertyKey kFontSize = LayoutPropertyKey::numbered("fontSize");
const LayoutPropertyKey kDimensions = LayoutPropertyKey::numbered("dimensions");
const LayoutPropertyKey kHAlignment = LayoutPropertyKey::numbered("hAlignment");
const LayoutPropertyKey kVAlignment = LayoutPropertyKey::numbered("vAlignment");
const LayoutPropertyKey kText = LayoutPropertyKey::numbered("text");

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
    if (properties.takeColor(kColor, &color)) node->setColor(color);
    if (properties.takeOpacity(kOpacity, &opacity)) node->setOpacity(opacity);
    auto* label = CachedCast<SystemFontLabel>::from(node);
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
    if (properties.takeString(kFontName, &text)) label->setFontName(text);
    if (properties.takeFloat(kFontSize, &size)) label->setFontSize(size);
    if (properties.takeSize(kDimensions, &dimensions)) label->setDimensions(dimensions);
    if (properties.takeEnum(kHAlignment, kHorizontal, &alignment))
        label->setHorizontalAlignment(static_cast<SystemFontLabel::HAlignment>(alignment));
    if (properties.takeEnum(kVAlignment, kVertical, &alignment))
        label->setVerticalAlignment(static_cast<SystemFontLabel::VAlignment>(alignment));
    if (properties.takeString(kText, &text)) label->setString(text);
}

}  // namespace engine
