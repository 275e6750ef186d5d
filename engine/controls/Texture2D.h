#pragma once
// A picture ready for sprites. Headless there is no GPU object: the texture
// keeps the size and a copy of the pixels of the image it was made from.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    Texture2D() = default;

    // False for a null or empty image.
    bool initWithImage(const Image* image);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    const std::vector<uint8_t>& getPixels() const { return _pixels; }
    // The key the texture cache holds it under (a full path for files), so a
    // sprite frame can name it; empty for a texture outside the cache.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
    std::string _name;
};

}  // namespace engine
