#include "engine/layout/LayoutProperties.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool readNumber(const Variant& value, float* out) { return LayoutPropertyIndex::readNumber(value, out); }

}  // namespace

LayoutProperties::LayoutProperties(const VariantMap& properties, std::string context)
    : _ownIndex(std::make_unique<LayoutPropertyIndex>(properties)),
      _index(_ownIndex.get()),
      _context(std::move(context)) {}

LayoutProperties::LayoutProperties(const VariantMap& properties, const std::string& file, const char* separator,
                                   const std::string& name)
    : _ownIndex(std::make_unique<LayoutPropertyIndex>(properties)),
      _index(_ownIndex.get()),
      _file(&file),
      _separator(separator),
      _name(&name) {}

LayoutProperties::LayoutProperties(const LayoutPropertyIndex& index, const std::string& file, const char* separator,
                                   const std::string& name)
    : _index(&index), _file(&file), _separator(separator), _name(&name) {}

LayoutProperties::~LayoutProperties() = default;

const std::string& LayoutProperties::context() const {
    if (_file) {
        _context = *_file + _separator + *_name;
        _file = nullptr;
    }
    return _context;
}

bool LayoutProperties::has(const LayoutPropertyKey& key) const {
    return _index->find(key) != LayoutPropertyIndex::kAbsent;
}

std::size_t LayoutProperties::findPosition(const LayoutPropertyKey& key) {
    const std::size_t position = _index->find(key);
    if (position == LayoutPropertyIndex::kAbsent) return position;
    if (position < 64)
        _used |= uint64_t{1} << position;
    else
        markUsedBeyond(position);
    return position;
}

const LayoutPropertyIndex::Entry* LayoutProperties::findEntry(const LayoutPropertyKey& key) {
    const std::size_t position = findPosition(key);
    return position == LayoutPropertyIndex::kAbsent ? nullptr : &_index->entries()[position];
}

const Variant* LayoutProperties::find(const LayoutPropertyKey& key) {
    const LayoutPropertyIndex::Entry* entry = findEntry(key);
    return entry ? entry->value : nullptr;
}

void LayoutProperties::markUsedBeyond(std::size_t position) {
    if (_usedBeyond.size() <= position - 64) _usedBeyond.resize(position - 63);
    _usedBeyond[position - 64] = true;
}

bool LayoutProperties::used(std::size_t position) const {
    if (position < 64) return (_used >> position) & 1;
    return position - 64 < _usedBeyond.size() && _usedBeyond[position - 64];
}

const Variant& LayoutProperties::take(const LayoutPropertyKey& key) {
    const Variant* value = find(key);
    return value ? *value : Variant::null();
}

void LayoutProperties::warn(const std::string& key, const char* what) const {
    ENGINE_WARN("layout %s: property \"%s\" %s", context().c_str(), key.c_str(), what);
}

bool LayoutProperties::takeBool(const LayoutPropertyKey& key, bool* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    if (!value.isBool()) {
        warn(key.name(), "is not true or false");
        return false;
    }
    *out = value.asBool();
    return true;
}

bool LayoutProperties::takeInt(const LayoutPropertyKey& key, int* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    float number = 0;
    if (!readNumber(value, &number) || number != std::floor(number) || std::fabs(number) > 2.0e9f) {
        warn(key.name(), "is not an integer");
        return false;
    }
    *out = value.asInt();
    return true;
}

bool LayoutProperties::takeFloat(const LayoutPropertyKey& key, float* out) {
    const Variant* found = find(key);
    if (!found) return false;
    if (!readNumber(*found, out)) {
        warn(key.name(), "is not a number");
        return false;
    }
    return true;
}

bool LayoutProperties::takeString(const LayoutPropertyKey& key, std::string* out) {
    const std::string* text = takeText(key);
    if (!text) return false;
    *out = *text;
    return true;
}

const std::string* LayoutProperties::takeText(const LayoutPropertyKey& key) {
    const LayoutPropertyIndex::Entry* entry = findEntry(key);
    if (!entry) return nullptr;
    if (!entry->value->isString()) {
        warn(key.name(), "is not a text");
        return nullptr;
    }
    return &entry->text;
}

bool LayoutProperties::takeVec2(const LayoutPropertyKey& key, Vec2* out) {
    const LayoutPropertyIndex::Entry* entry = findEntry(key);
    if (!entry) return false;
    if (!entry->isPair) {
        warn(key.name(), "is not [x, y]");
        return false;
    }
    *out = Vec2(entry->first, entry->second);
    return true;
}

bool LayoutProperties::takeSize(const LayoutPropertyKey& key, Size* out) {
    const LayoutPropertyIndex::Entry* entry = findEntry(key);
    if (!entry) return false;
    if (!entry->isPair || entry->first < 0 || entry->second < 0) {
        warn(key.name(), "is not [width, height]");
        return false;
    }
    *out = Size(entry->first, entry->second);
    return true;
}

bool LayoutProperties::takeScale(const LayoutPropertyKey& key, Vec2* out) {
    const LayoutPropertyIndex::Entry* entry = findEntry(key);
    if (!entry) return false;
    float x = 0;
    if (readNumber(*entry->value, &x)) {
        *out = Vec2(x, x);
        return true;
    }
    if (entry->isPair) {
        *out = Vec2(entry->first, entry->second);
        return true;
    }
    warn(key.name(), "is not a number or [x, y]");
    return false;
}

bool LayoutProperties::takeColor(const LayoutPropertyKey& key, Color3B* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    if (value.isList() && value.size() == 3) {
        float c[3];
        bool ok = true;
        for (std::size_t i = 0; i < 3; ++i) ok = ok && readNumber(value.at(i), &c[i]) && c[i] >= 0 && c[i] <= 255;
        if (ok) {
            *out = Color3B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
            return true;
        }
    }
    warn(key.name(), "is not [r, g, b] with values 0 to 255");
    return false;
}

bool LayoutProperties::takeOpacity(const LayoutPropertyKey& key, uint8_t* out) {
    const Variant* found = find(key);
    if (!found) return false;
    float value = 0;
    if (!readNumber(*found, &value) || value < 0 || value > 255) {
        warn(key.name(), "is not an opacity 0 to 255");
        return false;
    }
    *out = static_cast<uint8_t>(value);
    return true;
}

bool LayoutProperties::takeEnum(const LayoutPropertyKey& key, const std::vector<std::string>& words, int* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    if (value.isString()) {
        auto it = std::find(words.begin(), words.end(), value.asString());
        if (it != words.end()) {
            *out = static_cast<int>(it - words.begin());
            return true;
        }
    }
    std::string allowed;
    for (const auto& word : words) allowed += (allowed.empty() ? "" : ", ") + word;
    ENGINE_WARN("layout %s: property \"%s\" is not one of %s", context().c_str(), key.name().c_str(), allowed.c_str());
    return false;
}

std::vector<std::string> LayoutProperties::unusedKeys() const {
    const auto& entries = _index->entries();
    // Most nodes have every setting taken: nothing to collect.
    if (entries.size() < 64 && _used == (uint64_t{1} << entries.size()) - 1) return {};
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!used(i)) keys.push_back(*entries[i].key);
    return keys;
}

}  // namespace engine
