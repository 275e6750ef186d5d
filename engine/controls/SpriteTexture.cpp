/*
 * Puts a cached or newly loaded texture on a sprite as a full-size frame; the overload taking a
 * name finds the texture, then hands over to the one taking a pointer.
 */
#include "engine/controls/SpriteTexture.h"

#include "engine/base/Log.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

bool setSpriteTexture(Sprite* sprite, Texture2D* texture) {
    if (!sprite || !texture) return false;
    const Size size = texture->getContentSize();
    // The frame spans the whole texture: Rect(0, 0, 64, 32) for one of 64 x 32.
    sprite->setSpriteFrame(SpriteFrame::create(texture->getName(), Rect(0, 0, size.width, size.height)));
    return true;
}

bool setSpriteTexture(Sprite* sprite, const std::string& fileOrKey) {
    if (!sprite || fileOrKey.empty()) {
        ENGINE_WARN("sprite texture: no sprite or no name");
        return false;
    }
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* texture = cache.getTextureForKey(fileOrKey);
    // Loading comes second, because the key of a downloaded picture need not name a file.
    if (!texture) texture = cache.addImage(fileOrKey);
    if (!texture) {
        ENGINE_WARN("sprite texture: \"%s\" is neither cached nor a picture; the sprite keeps its frame",
                    fileOrKey.c_str());
        return false;
    }
    return setSpriteTexture(sprite, texture);
}

}  // namespace engine
