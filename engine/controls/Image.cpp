/*
 * Converts between PNG bytes and a tightly packed RGBA8 buffer, using libpng on memory instead of
 * files. libpng reports errors by longjmp, so decoding and encoding each set their jump point
 * before handing it any data and free its structs there. Files are read whole and passed to the
 * same decoder, and saving encodes everything before FileUtils writes. A failed decode leaves the
 * image empty, while refused raw data leaves the earlier picture in place.
 */
#include "engine/controls/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

struct ReadCursor {
    const uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // The offset never passes size, so this subtraction cannot wrap, whereas offset + length could
    // overflow.
    if (cursor->size - cursor->offset < length) {
        // Does not return: it ends in onPngError(), which jumps back to the setjmp in the decoder.
        png_error(png, "truncated data");
        return;
    }
    std::memcpy(out, cursor->data + cursor->offset, length);
    cursor->offset += length;
}

void writeToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// libpng reports through longjmp; the message goes to our log instead of
// stderr.
void onPngError(png_structp png, png_const_charp message) {
    ENGINE_WARN("png: %s", message ? message : "error");
    // A libpng error handler must not return, so control goes to the setjmp point of the running
    // decode or encode.
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

bool hasParentSegment(const std::string& path) {
    std::size_t start = 0;
    // The <= lets the empty segment after a trailing slash be looked at; compare() accepts a
    // position equal to the size.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        // Whole segments are compared, so "a/../b.png" is caught while "a..b.png" passes.
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

bool endsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    // "A.PNG" passes as well. The cast to unsigned char is needed because tolower() is undefined
    // for negative values.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

}  // namespace

bool Image::initWithImageData(const uint8_t* data, std::size_t size) {
    // Emptied first, so that every failure below leaves no old pixels behind.
    _width = 0;
    _height = 0;
    _pixels.clear();
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        ENGINE_WARN("Image: data is not a PNG picture (%zu bytes)", size);
        return false;
    }

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }

    // Starts at 0, not 8: the signature check above consumed nothing, and libpng reads those bytes
    // again itself.
    ReadCursor cursor{data, size, 0};
    // Everything that must survive a longjmp lives outside this frame's
    // automatic variables that change after setjmp.
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    int width = 0;
    int height = 0;

    // Errors raised by the libpng calls below land here, including a picture over the size limit
    // or data that ends early.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    png_set_read_fn(png, &cursor, readFromMemory);
    // Has to come before png_read_info(), which checks the header against these limits. The
    // largest picture allowed needs 8192 * 8192 * 4 = 268435456 bytes.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);

    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);

    // The transformations from here on bring every colour type to 8-bit RGBA. A palette picture
    // without transparency, for instance, becomes RGB and then gets a filler byte of 0xFF as
    // alpha.
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Skipped when a tRNS chunk is present, as that already supplies the alpha channel.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    // The row pointers below assume four bytes per pixel, 400 for a width of 100; longer rows
    // would be written past the buffer.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(w) * 4) {
        ENGINE_WARN("Image: unexpected PNG layout");
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    width = static_cast<int>(w);
    height = static_cast<int>(h);
    pixels.resize(static_cast<std::size_t>(w) * h * 4);
    rows.resize(h);
    // For a width of 100, row 2 starts at byte 800. The pointers hold only while pixels is not
    // resized.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * w * 4;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixel data is refused too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    // The members change only now, once the whole file has been decoded.
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    std::string bytes;
    if (!FileUtils::getInstance().getContents(path, &bytes)) {
        ENGINE_WARN("Image: cannot read %s", path.c_str());
        // The decoder is not reached on this path, so the image is emptied here.
        _width = _height = 0;
        _pixels.clear();
        return false;
    }
    return initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool Image::initWithRawData(const uint8_t* rgba, std::size_t size, int width, int height) {
    // The side limits are tested before the product, which keeps it small enough not to overflow.
    // A 2x2 picture needs 16 bytes; extra bytes are ignored.
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        size < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        ENGINE_WARN("Image: bad raw data %dx%d (%zu bytes)", width, height, size);
        return false;
    }
    _width = width;
    _height = height;
    _pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    return true;
}

std::vector<uint8_t> Image::encodePng(bool isToRGB) const {
    std::vector<uint8_t> out;
    if (isEmpty()) return out;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }

    const int channels = isToRGB ? 3 : 4;
    std::vector<uint8_t> converted;
    const uint8_t* source = _pixels.data();
    if (isToRGB) {
        converted.resize(static_cast<std::size_t>(_width) * _height * 3);
        // Alpha is dropped, not blended: pixel 2 is read from bytes 8 to 10 and stored at 6 to 8.
        for (std::size_t i = 0, n = static_cast<std::size_t>(_width) * _height; i < n; ++i) {
            converted[i * 3] = _pixels[i * 4];
            converted[i * 3 + 1] = _pixels[i * 4 + 1];
            converted[i * 3 + 2] = _pixels[i * 4 + 2];
        }
        source = converted.data();
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(_height));
    // The rows point into _pixels or converted, so both must stay unchanged until writing ends.
    // The const_cast only suits libpng's parameter type.
    for (int y = 0; y < _height; ++y)
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(source + static_cast<std::size_t>(y) * _width * channels);

    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // Half-written output is thrown away, so an empty result also stands for a failed encode.
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, writeToVector, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(_width), static_cast<png_uint_32>(_height), 8,
                 isToRGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool Image::saveToFile(const std::string& fullPath, bool isToRGB) const {
    // The name is judged before any encoding work. Only "/" separates segments in this check.
    if (!endsWithPng(fullPath) || hasParentSegment(fullPath)) {
        ENGINE_WARN("Image: refusing to write %s", fullPath.c_str());
        return false;
    }
    std::vector<uint8_t> bytes = encodePng(isToRGB);
    if (bytes.empty()) {
        ENGINE_WARN("Image: nothing to save to %s", fullPath.c_str());
        return false;
    }
    bool ok = FileUtils::getInstance().writeFileAtomically(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fullPath);
    if (!ok) ENGINE_WARN("Image: cannot write %s", fullPath.c_str());
    return ok;
}

}  // namespace engine
