#pragma once
// Textures by key. A texture added from a file is keyed by its full path; one
// made from an image is keyed by the caller's key. The cache holds one
// reference to every texture until it is removed. One process-wide instance,
// created on first use and never destroyed. Main thread only.

#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache& getInstance();

    // Loads and decodes the file (search paths apply) once; later calls with
    // the same file answer the cached texture. Null when the file is missing
    // or not a picture.
    Texture2D* addImage(const std::string& path);
    // A texture of the image under the key; an existing key answers its
    // texture unchanged. Null for a null or empty image or an empty key.
    Texture2D* addImage(const Image* image, const std::string& key);

    // The key as given, or the full path a file name resolves to.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    ~TextureCache();

    std::map<std::string, Texture2D*> _textures;
};

}  // namespace engine
