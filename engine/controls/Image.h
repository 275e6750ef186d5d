#pragma once
// Decoded RGBA pixels. Decodes PNG bytes (from a file or a download) and
// writes PNG files. Input bytes are data: anything that is not a whole,
// sane PNG is refused with a log line, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    // Pictures larger than this on either side are refused.
    static constexpr int kMaxSide = 8192;

    Image() = default;

    // PNG bytes to RGBA8; false (and an empty image) on bad data.
    bool initWithImageData(const uint8_t* data, std::size_t size);
    // Through FileUtils (search paths apply).
    bool initWithImageFile(const std::string& path);
    // Takes a copy of width * height * 4 bytes of RGBA8.
    bool initWithRawData(const uint8_t* rgba, std::size_t size, int width, int height);

    // Writes a PNG (RGBA, or RGB when isToRGB) to a full path through a
    // temporary file that is renamed over the target. Only ".png" names, and
    // no ".." segments: names are often made from outside data.
    bool saveToFile(const std::string& fullPath, bool isToRGB = false) const;
    // The PNG bytes saveToFile would write; empty when the image is empty.
    std::vector<uint8_t> encodePng(bool isToRGB = false) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    const std::vector<uint8_t>& getData() const { return _pixels; }
    std::size_t getDataLen() const { return _pixels.size(); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
