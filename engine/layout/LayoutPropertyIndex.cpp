#include "engine/layout/LayoutPropertyIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

LayoutPropertyIndex::LayoutPropertyIndex(const VariantMap& properties) {
    _entries.reserve(properties.size());
    for (const auto& [key, value] : properties) {
        Entry entry{&key, &value, value.isString() ? value.asString() : std::string()};
        entry.isPair = value.isList() && value.size() == 2 && readNumber(value.at(std::size_t{0}), &entry.first) &&
                       readNumber(value.at(std::size_t{1}), &entry.second);
        _entries.push_back(std::move(entry));
    }
    if (_entries.size() > std::numeric_limits<uint16_t>::max()) return;  // searched by name only
    _indexed = std::min(LayoutPropertyKey::numberedCount(), kSlots);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const std::size_t number = LayoutPropertyKey::numberOf(*_entries[i].key);
        if (number >= _indexed) continue;
        _present |= uint64_t{1} << number;
        _slots[number] = static_cast<uint16_t>(i);
    }
}

bool LayoutPropertyIndex::readNumber(const Variant& value, float* out) {
    if (!value.isNumber()) return false;
    float number = value.asFloat();
    if (!std::isfinite(number)) return false;
    *out = number;
    return true;
}

std::size_t LayoutPropertyIndex::findByName(const std::string& name) const {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), name,
                               [](const Entry& entry, const std::string& wanted) { return *entry.key < wanted; });
    if (it == _entries.end() || *it->key != name) return kAbsent;
    return static_cast<std::size_t>(it - _entries.begin());
}

}  // namespace engine
