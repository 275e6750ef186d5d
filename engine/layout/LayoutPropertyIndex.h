#pragma once
// One node's "properties" object indexed once for reading: its entries in
// key order and, for the names LayoutPropertyKey numbered, where each one
// lies. A plan keeps one per node description, so building many nodes
// from it finds a setting by a bit test; LayoutProperties reads through it.
//
// Ownership: points into the map, which must outlive the index.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/layout/LayoutPropertyKey.h"

namespace engine {

class LayoutPropertyIndex {
public:
    struct Entry {
        const std::string* key;
        const Variant* value;
        std::string text;  // the value when it is a text, so reads need not copy it
        // The value when it is a list of two finite numbers: read once.
        bool isPair = false;
        float first = 0;
        float second = 0;
    };
    static constexpr std::size_t kAbsent = ~std::size_t{0};

    LayoutPropertyIndex() = default;
    explicit LayoutPropertyIndex(const VariantMap& properties);

    // In key order.
    const std::vector<Entry>& entries() const { return _entries; }

    // The position of the key's entry, or kAbsent.
    std::size_t find(const LayoutPropertyKey& key) const {
        const std::size_t number = key.number();
        if (number < _indexed) return (_present >> number & 1) ? _slots[number] : kAbsent;
        return findByName(key.name());
    }
    std::size_t findByName(const std::string& name) const;

    // A finite number; false (out unchanged) for anything else.
    static bool readNumber(const Variant& value, float* out);

private:
    static constexpr std::size_t kSlots = 64;
    std::vector<Entry> _entries;
    // Names numbered below this were looked at when the index was made:
    // a key numbered later is searched by name.
    std::size_t _indexed = 0;
    uint64_t _present = 0;  // a bit per number below _indexed
    std::array<uint16_t, kSlots> _slots{};
};

}  // namespace engine
