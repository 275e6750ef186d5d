#pragma once
// Typed access to one node's "properties" object of a layout file. Every
// read marks its key as used, so the reader can warn about keys no loader
// took (typos in hand-written files). Loaders ask with numbered keys
// (LayoutPropertyKey), found without a search. A present but malformed
// value is logged and reads as absent; the caller keeps its default.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutPropertyIndex.h"
#include "engine/layout/LayoutPropertyKey.h"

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
    // Reads through an index made before (a plan's), which must outlive
    // this object like the map it indexes.
    LayoutProperties(const LayoutPropertyIndex& index, const std::string& file, const char* separator,
                     const std::string& name);
    ~LayoutProperties();

    bool has(const LayoutPropertyKey& key) const;
    // The raw value (null when absent); marks the key used.
    const Variant& take(const LayoutPropertyKey& key);

    bool takeBool(const LayoutPropertyKey& key, bool* out);
    bool takeInt(const LayoutPropertyKey& key, int* out);
    bool takeFloat(const LayoutPropertyKey& key, float* out);
    bool takeString(const LayoutPropertyKey& key, std::string* out);
    // The same without a copy: the text held by the index (null when absent
    // or not a text), valid as long as the index.
    const std::string* takeText(const LayoutPropertyKey& key);
    // [x, y]
    bool takeVec2(const LayoutPropertyKey& key, Vec2* out);
    // [width, height]
    bool takeSize(const LayoutPropertyKey& key, Size* out);
    // A number for both axes, or [x, y].
    bool takeScale(const LayoutPropertyKey& key, Vec2* out);
    // [r, g, b], each 0..255.
    bool takeColor(const LayoutPropertyKey& key, Color3B* out);
    // 0..255
    bool takeOpacity(const LayoutPropertyKey& key, uint8_t* out);
    // One of the given words; its index.
    bool takeEnum(const LayoutPropertyKey& key, const std::vector<std::string>& words, int* out);

    // In key order.
    std::vector<std::string> unusedKeys() const;
    const std::string& context() const;
    void warn(const std::string& key, const char* what) const;

private:
    // The value under the key, marked used; null when absent.
    const Variant* find(const LayoutPropertyKey& key);
    // The same as an entry's position, or LayoutPropertyIndex::kAbsent.
    std::size_t findPosition(const LayoutPropertyKey& key);
    const LayoutPropertyIndex::Entry* findEntry(const LayoutPropertyKey& key);
    // Out of line: the common reads stay small enough to inline.
    void markUsedBeyond(std::size_t position);
    bool used(std::size_t position) const;

    std::unique_ptr<LayoutPropertyIndex> _ownIndex;  // made from a map given
    const LayoutPropertyIndex* _index;
    // A bit per entry taken; entries past the 64th in the vector.
    uint64_t _used = 0;
    std::vector<bool> _usedBeyond;
    mutable std::string _context;
    mutable const std::string* _file = nullptr;  // set while the context is still in parts
    const char* _separator = "";
    const std::string* _name = nullptr;
};

}  // namespace engine
