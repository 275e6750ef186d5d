#include "engine/layout/SpriteLoader.h"

#include "engine/base/Log.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"
#include "engine/layout/CachedCast.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

const LayoutPropertyKey kColor = LayoutPropertyKey::numbered("color");
const LayoutPropertyKey kOpacity = LayoutPropertyKey::numbered("opacity");
const LayoutPropertyKey kFrame = LayoutPropertyKey::numbered("frame");
const LayoutPropertyKey kFlipX = LayoutPropertyKey::numbered("flipX");
const LayoutPropertyKey kFlipY = LayoutPropertyKey::numbered("flipY");
const LayoutPropertyKey kSize = LayoutPropertyKey::numbered("size");

}  // namespace

SpriteLoader* SpriteLoader::loader() {
    auto* loader = new SpriteLoader();
    loader->autorelease();
    return loader;
}

Node* SpriteLoader::createNode(Node*, LayoutReader*) { return Sprite::create(); }

SpriteFrame* SpriteLoader::frameForName(const std::string& name, const std::string& context) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrameByName(name)) return frame;
    if (FileUtils::getInstance().isFileExist(name)) {
        if (Texture2D* texture = TextureCache::getInstance().addImage(name)) {
            Size size = texture->getContentSize();
            return SpriteFrame::create(name, Rect(0, 0, size.width, size.height));
        }
    }
    ENGINE_WARN("layout %s: no sprite frame or image \"%s\"", context.c_str(), name.c_str());
    return nullptr;
}

SpriteFrame* SpriteLoader::frameForName(const std::string& name, const LayoutProperties& properties,
                                        LayoutReader* reader) {
    LayoutDocumentCache* cache = reader ? reader->getDocumentCache() : nullptr;
    if (!cache) return frameForName(name, properties.context());
    SpriteFrame* frame = nullptr;
    if (cache->findFrame(name, &frame)) return frame;
    frame = frameForName(name, properties.context());
    cache->storeFrame(name, frame);
    return frame;
}

void SpriteLoader::applyProperties(Node* node, Node* parent, LayoutProperties& properties, LayoutReader* reader) {
    NodeLoader::applyProperties(node, parent, properties, reader);
    Color3B color;
    uint8_t opacity = 255;
    bool flag = false;
    if (properties.takeColor(kColor, &color)) node->setColor(color);
    if (properties.takeOpacity(kOpacity, &opacity)) node->setOpacity(opacity);
    auto* sprite = CachedCast<Sprite>::from(node);
    if (!sprite) {
        // The kind is fixed per registered class; a class that is no sprite
        // keeps the node settings only.
        if (properties.has(kFrame) || properties.has(kFlipX) || properties.has(kFlipY))
            ENGINE_WARN("layout %s: sprite settings on a node that is no sprite", properties.context().c_str());
        properties.take(kFrame);
        properties.take(kFlipX);
        properties.take(kFlipY);
        return;
    }
    // The frame sets the content size, so an explicit size is applied again.
    if (const std::string* frameName = properties.takeText(kFrame)) {
        if (SpriteFrame* frame = frameForName(*frameName, properties, reader)) {
            Size explicitSize = node->getContentSize();
            bool sized = properties.has(kSize);
            sprite->setSpriteFrame(frame);
            if (sized) node->setContentSize(explicitSize);
        }
    }
    if (properties.takeBool(kFlipX, &flag)) sprite->setFlippedX(flag);
    if (properties.takeBool(kFlipY, &flag)) sprite->setFlippedY(flag);
}

}  // namespace engine
