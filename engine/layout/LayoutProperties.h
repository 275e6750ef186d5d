#pragma once
// Typed access to one node's "properties" object of a layout file. Every
// read marks its key as used, so the reader can warn about keys no loader
// took (typos in hand-written files). A present but malformed value is
// logged and reads as absent; the caller keeps its default.

#include <array>
#include <cstddef>
#include <cstdint>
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
    // The same with the context made of three parts, joined only when a
    // line is logged; all three must outlive this object.
    LayoutProperties(const VariantMap& properties, const std::string& file, const char* separator,
                     const std::string& name);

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
    const std::string& context() const;
    void warn(const std::string& key, const char* what) const;

private:
    // A node has a handful of settings; they are scanned in a flat table
    // rather than looked up in the map, which costs a string compare per
    // level for every setting a loader asks about.
    static constexpr std::size_t kFlatEntries = 16;
    struct Entry {
        const std::string* key;
        const Variant* value;
        bool used;
    };

    void fillFlat();
    // The value under the key, marked used; null when absent.
    const Variant* find(const std::string& key);

    const VariantMap& _properties;
    std::array<Entry, kFlatEntries> _flat;
    std::size_t _flatCount = 0;  // entries of _flat in use, when the map fits in it
    bool _flatHolds = false;
    // A bit per key in the table (see keyBit): a loader asks for many
    // settings a node does not have, most of them told absent by this alone.
    uint64_t _keyBits = 0;
    mutable std::string _context;
    mutable const std::string* _file = nullptr;  // set while the context is still in parts
    const char* _separator = "";
    const std::string* _name = nullptr;
    std::vector<const std::string*> _used;  // keys taken, when the map is larger than the table
};

}  // namespace engine
