/*
 * Builds a bitmap-font label and applies its layout properties in layers: the base loader's first,
 * then colour and opacity, which work on a plain node, and last the settings that need a
 * BitmapFontLabel. Each setter runs only when its property was taken, so an absent one leaves the
 * label's own value.
 */
#include "engine/layout/BitmapFontLabelLoader.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/ui/BitmapFontLabel.h"

namespace engine {

namespace {

const LayoutPropertyKey kColor = LayoutPropertyKey::numbered("color");
const LayoutPropertyKey kOpacity = LayoutPropertyKey::numbered("opacity");
const LayoutPropertyKey kImageOffset = LayoutPropertyKey::numbered("imageOffset");
const LayoutPropertyKey kFontFile = LayoutPropertyKey::numbered("fontFile");
const LayoutPropertyKey kAlignment = LayoutPropertyKey::numbered("alignment");
const LayoutPropertyKey kMaxLineWidth = LayoutPropertyKey::numbered("maxLineWidth");
const LayoutPropertyKey kText = LayoutPropertyKey::numbered("text");

// The order matters: the value takeEnum yields for these names is cast straight to
// BitmapFontLabel::Alignment, so the list must follow that enum.
const std::vector<std::string> kAlignments{"left", "center", "right"};

}  // namespace

BitmapFontLabelLoader* BitmapFontLabelLoader::loader() {
    auto* loader = new BitmapFontLabelLoader();
    // The caller gets no reference of its own and must retain the loader to keep it.
    loader->autorelease();
    return loader;
}

Node* BitmapFontLabelLoader::createNode(Node*, LayoutReader*) { return BitmapFontLabel::create(); }

void BitmapFontLabelLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties,
                                            LayoutReader* reader) {
    NodeLoader::applyProperties(node, parent, properties, reader);
    Color3B color;
    uint8_t opacity = 255;
    if (properties.takeColor(kColor, &color)) node->setColor(color);
    if (properties.takeOpacity(kOpacity, &opacity)) node->setOpacity(opacity);
    // Null when the node is of another class; a class derived from BitmapFontLabel passes.
    auto* label = CachedCast<BitmapFontLabel>::from(node);
    if (!label) {
        ENGINE_WARN("layout %s: label settings on a node that is no bitmap-font label", properties.context().c_str());
        for (const char* key : {"fontFile", "imageOffset", "text", "alignment", "maxLineWidth"}) properties.take(key);
        return;
    }
    std::string text;
    Vec2 offset;
    float width = 0;
    int alignment = 0;
    // Read before the font file because setFntFile needs both; an offset without a font file
    // changes nothing here.
    properties.takeVec2(kImageOffset, &offset);
    // Through the virtual setter, so a derived label may choose its own file.
    if (properties.takeString(kFontFile, &text) && !label->setFntFile(text, offset))
        ENGINE_WARN("layout %s: font file \"%s\" not loaded", properties.context().c_str(), text.c_str());
    if (properties.takeEnum(kAlignment, kAlignments, &alignment))
        label->setAlignment(static_cast<BitmapFontLabel::Alignment>(alignment));
    if (properties.takeFloat(kMaxLineWidth, &width)) label->setMaxLineWidth(width);
    // Reuses the string that held the font file name, which is harmless because it is read only
    // after takeString has succeeded.
    if (properties.takeString(kText, &text)) label->setString(text);
}

}  // namespace engine
