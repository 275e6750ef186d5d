/*
 * Maps keys to textures and owns one reference to each. Adding by path resolves the full path and
 * looks it up; only a miss decodes the file and hands the image to the keyed overload, which makes
 * and stores the texture. Returned pointers carry no extra reference, so a caller that keeps one
 * beyond its removal must retain it.
 */
#include "engine/controls/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/controls/Image.h"
#include "engine/controls/Texture2D.h"
#include "engine/platform/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return *instance;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        ENGINE_WARN("TextureCache: %s not found", path.c_str());
        return nullptr;
    }
    // Looked up by full path, so different spellings that resolve to one file share a texture.
    if (Texture2D* cached = getTextureForKey(fullPath)) return cached;

    Image image;
    if (!image.initWithImageFile(fullPath)) return nullptr;
    return addImage(&image, fullPath);
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    if (key.empty() || !image || image->isEmpty()) {
        ENGINE_WARN("TextureCache: no picture for key '%s'", key.c_str());
        return nullptr;
    }
    auto found = _textures.find(key);
    // The first image under a key wins; the new one is ignored until the key is removed.
    if (found != _textures.end()) return found->second;

    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setName(key);
    _textures.emplace(key, texture);  // the creation reference is the cache's
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto found = _textures.find(key);
    if (found != _textures.end()) return found->second;
    // Files are stored under their full path, so an absolute key that missed has nothing further
    // to resolve to.
    if (FileUtils::isAbsolutePath(key)) return nullptr;
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(key);
    if (fullPath.empty()) return nullptr;
    found = _textures.find(fullPath);
    return found != _textures.end() ? found->second : nullptr;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = _textures.find(key);
    if (found == _textures.end()) {
        std::string fullPath = FileUtils::getInstance().fullPathForFilename(key);
        found = fullPath.empty() ? _textures.end() : _textures.find(fullPath);
    }
    if (found == _textures.end()) return;
    Texture2D* texture = found->second;
    // Erased before the release, so the map never holds a pointer to a destroyed texture.
    _textures.erase(found);
    texture->release();
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // The cache is already empty when the releases start.
    textures.swap(_textures);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace engine
