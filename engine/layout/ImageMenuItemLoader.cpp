#include "engine/layout/ImageMenuItemLoader.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"

namespace engine {

namespace {

Sprite* imageFor(LayoutProperties& properties, const char* key, LayoutReader* reader) {
    std::string name;
    if (!properties.takeString(key, &name)) return nullptr;
    SpriteFrame* frame = SpriteLoader::frameForName(name, properties, reader);
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

}  // namespace

ImageMenuItemLoader* ImageMenuItemLoader::loader() {
    auto* loader = new ImageMenuItemLoader();
    loader->autorelease();
    return loader;
}

Node* ImageMenuItemLoader::createNode(Node*, LayoutReader*) { return ImageMenuItem::create(); }

void ImageMenuItemLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties,
                                          LayoutReader* reader) {
    auto* item = dynamic_cast<ImageMenuItem*>(node);
    if (!item) {
        ENGINE_WARN("layout %s: image menu item settings on a node that is no image menu item",
                    properties.context().c_str());
        NodeLoader::applyProperties(node, parent, properties, reader);
        for (const char* key : {"normal", "selected", "disabled", "selector", "enabled"}) properties.take(key);
        return;
    }
    // Images first: the normal image gives the item its size, which an
    // explicit "size" may then override.
    if (Sprite* image = imageFor(properties, "normal", reader)) item->setNormalImage(image);
    if (Sprite* image = imageFor(properties, "selected", reader)) item->setSelectedImage(image);
    if (Sprite* image = imageFor(properties, "disabled", reader)) item->setDisabledImage(image);
    NodeLoader::applyProperties(node, parent, properties, reader);
    if (properties.has("selector")) {
        MenuHandler handler = reader->resolveMenuItemSelector(properties.take("selector"));
        if (handler) item->setCallback(std::move(handler));
    }
    bool enabled = true;
    if (properties.takeBool("enabled", &enabled)) item->setEnabled(enabled);
}

}  // namespace engine
