#include "engine/layout/ImageMenuItemLoader.h"

#include "engine/base/Log.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"

namespace engine {

namespace {

const LayoutPropertyKey kNormal = LayoutPropertyKey::numbered("normal");
const LayoutPropertyKey kSelected = LayoutPropertyKey::numbered("selected");
const LayoutPropertyKey kDisabled = LayoutPropertyKey::numbered("disabled");
const LayoutPropertyKey kSelector = LayoutPropertyKey::numbered("selector");
const LayoutPropertyKey kEnabled = LayoutPropertyKey::numbered("enabled");

Sprite* imageFor(LayoutProperties& properties, const LayoutPropertyKey& key, LayoutReader* reader) {
    const std::string* name = properties.takeText(key);
    if (!name) return nullptr;
    SpriteFrame* frame = SpriteLoader::frameForName(*name, properties, reader);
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
    auto* item = CachedCast<ImageMenuItem>::from(node);
    if (!item) {
        ENGINE_WARN("layout %s: image menu item settings on a node that is no image menu item",
                    properties.context().c_str());
        NodeLoader::applyProperties(node, parent, properties, reader);
        for (const char* key : {"normal", "selected", "disabled", "selector", "enabled"}) properties.take(key);
        return;
    }
    // Images first: the normal image gives the item its size, which an
    // explicit "size" may then override.
    if (Sprite* image = imageFor(properties, kNormal, reader)) item->setNormalImage(image);
    if (Sprite* image = imageFor(properties, kSelected, reader)) item->setSelectedImage(image);
    if (Sprite* image = imageFor(properties, kDisabled, reader)) item->setDisabledImage(image);
    NodeLoader::applyProperties(node, parent, properties, reader);
    if (properties.has(kSelector)) {
        MenuHandler handler = reader->resolveMenuItemSelector(properties.take(kSelector));
        if (handler) item->setCallback(std::move(handler));
    }
    bool enabled = true;
    if (properties.takeBool(kEnabled, &enabled)) item->setEnabled(enabled);
}

}  // namespace engine
