#pragma once
// Typed access to one node's "properties" object of a layout file. Every
// read marks its key as used, so the reader can warn about keys no loader
// took (typos in hand-written files). A present but malformed value is
// logged and reads as absent; the caller keeps its default.

#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"

namespace engine {

class LayoutProperties {
public:
    // Keeps a reference to the map: it must outlive this object. The context
    // (file and class) prefixes every log line.
    LayoutProperties(const VariantMap& properties, std::string context);

    bool has(const std::string& key) const;
    // The raw value (null when absent); marks the key used.
    const Variant& take(const std::string& key);

    bool takeBool(const std::string& key, bool* out);
    bool takeInt(const std::string& key, int* out);
    bool takeFloat(const std::string& key, float* out);
    bool takeString(const std::string& key, std::string* out);
    // [x, y]
    bool takeVec2(const std::string& key, Vec2* out);
    // [width, height]
    bool takeSize(const std::string& key, Size* out);
    // A number for both axes, or [x, y].
    bool takeScale(const std::string& key, Vec2* out);
    // [r, g, b], each 0..255.
    bool takeColor(const std::string& key, Color3B* out);
    // 0..255
    bool takeOpacity(const std::string& key, uint8_t* out);
    // One of the given words; its index.
    bool takeEnum(const std::string& key, const std::vector<std::string>& words, int* out);

    std::vector<std::string> unusedKeys() const;
    const std::string& context() const { return _context; }
    void warn(const std::string& key, const char* what) const;

private:
    const VariantMap& _properties;
    std::string _context;
    std::set<std::string> _used;
};

}  // namespace engine
