#include "engine/layout/LayoutProperties.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool readNumber(const Variant& value, float* out) {
    if (!value.isNumber()) return false;
    float number = value.asFloat();
    if (!std::isfinite(number)) return false;
    *out = number;
    return true;
}

// One of 64 bits for a key, from its length and its first and last
// characters: the settings a loader asks for and a node lacks mostly land
// on bits no key of the node has, and are told absent without a compare.
uint64_t keyBit(const std::string& key) {
    if (key.empty()) return 1;
    const auto first = static_cast<unsigned char>(key.front());
    const auto last = static_cast<unsigned char>(key.back());
    return uint64_t{1} << ((key.size() * 17 + first + last * 3) & 63);
}

bool readPair(const Variant& value, float* first, float* second) {
    if (!value.isList() || value.size() != 2) return false;
    return readNumber(value.at(std::size_t{0}), first) && readNumber(value.at(std::size_t{1}), second);
}

}  // namespace

LayoutProperties::LayoutProperties(const VariantMap& properties, std::string context)
    : _properties(properties), _context(std::move(context)) {
    fillFlat();
}

LayoutProperties::LayoutProperties(const VariantMap& properties, const std::string& file, const char* separator,
                                   const std::string& name)
    : _properties(properties), _file(&file), _separator(separator), _name(&name) {
    fillFlat();
}

void LayoutProperties::fillFlat() {
    if (_properties.size() > kFlatEntries) return;
    for (const auto& [key, value] : _properties) {
        _flat[_flatCount++] = Entry{&key, &value, false};
        _keyBits |= keyBit(key);
    }
    _flatHolds = true;
}

const std::string& LayoutProperties::context() const {
    if (_file) {
        _context = *_file + _separator + *_name;
        _file = nullptr;
    }
    return _context;
}

bool LayoutProperties::has(const std::string& key) const {
    if (_flatHolds) {
        if (!(_keyBits & keyBit(key))) return false;
        for (std::size_t i = 0; i < _flatCount; ++i)
            if (*_flat[i].key == key) return true;
        return false;
    }
    return _properties.count(key) != 0;
}

const Variant* LayoutProperties::find(const std::string& key) {
    if (_flatHolds) {
        if (!(_keyBits & keyBit(key))) return nullptr;
        for (std::size_t i = 0; i < _flatCount; ++i) {
            Entry& entry = _flat[i];
            if (*entry.key != key) continue;
            entry.used = true;
            return entry.value;
        }
        return nullptr;
    }
    auto it = _properties.find(key);
    if (it == _properties.end()) return nullptr;
    const std::string* held = &it->first;
    if (std::find(_used.begin(), _used.end(), held) == _used.end()) _used.push_back(held);
    return &it->second;
}

const Variant& LayoutProperties::take(const std::string& key) {
    const Variant* value = find(key);
    return value ? *value : Variant::null();
}

void LayoutProperties::warn(const std::string& key, const char* what) const {
    ENGINE_WARN("layout %s: property \"%s\" %s", context().c_str(), key.c_str(), what);
}

bool LayoutProperties::takeBool(const std::string& key, bool* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    if (!value.isBool()) {
        warn(key, "is not true or false");
        return false;
    }
    *out = value.asBool();
    return true;
}

bool LayoutProperties::takeInt(const std::string& key, int* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    float number = 0;
    if (!readNumber(value, &number) || number != std::floor(number) || std::fabs(number) > 2.0e9f) {
        warn(key, "is not an integer");
        return false;
    }
    *out = value.asInt();
    return true;
}

bool LayoutProperties::takeFloat(const std::string& key, float* out) {
    const Variant* found = find(key);
    if (!found) return false;
    if (!readNumber(*found, out)) {
        warn(key, "is not a number");
        return false;
    }
    return true;
}

bool LayoutProperties::takeString(const std::string& key, std::string* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    if (!value.isString()) {
        warn(key, "is not a text");
        return false;
    }
    *out = value.asString();
    return true;
}

bool LayoutProperties::takeVec2(const std::string& key, Vec2* out) {
    const Variant* found = find(key);
    if (!found) return false;
    float x = 0, y = 0;
    if (!readPair(*found, &x, &y)) {
        warn(key, "is not [x, y]");
        return false;
    }
    *out = Vec2(x, y);
    return true;
}

bool LayoutProperties::takeSize(const std::string& key, Size* out) {
    const Variant* found = find(key);
    if (!found) return false;
    float w = 0, h = 0;
    if (!readPair(*found, &w, &h) || w < 0 || h < 0) {
        warn(key, "is not [width, height]");
        return false;
    }
    *out = Size(w, h);
    return true;
}

bool LayoutProperties::takeScale(const std::string& key, Vec2* out) {
    const Variant* found = find(key);
    if (!found) return false;
    const Variant& value = *found;
    float x = 0, y = 0;
    if (readNumber(value, &x)) {
        *out = Vec2(x, x);
        return true;
    }
    if (readPair(value, &x, &y)) {
        *out = Vec2(x, y);
        return true;
    }
    warn(key, "is not a number or [x, y]");
    return false;
}

bool LayoutProperties::takeColor(const std::string& key, Color3B* out) {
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
    warn(key, "is not [r, g, b] with values 0 to 255");
    return false;
}

bool LayoutProperties::takeOpacity(const std::string& key, uint8_t* out) {
    const Variant* found = find(key);
    if (!found) return false;
    float value = 0;
    if (!readNumber(*found, &value) || value < 0 || value > 255) {
        warn(key, "is not an opacity 0 to 255");
        return false;
    }
    *out = static_cast<uint8_t>(value);
    return true;
}

bool LayoutProperties::takeEnum(const std::string& key, const std::vector<std::string>& words, int* out) {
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
    ENGINE_WARN("layout %s: property \"%s\" is not one of %s", context().c_str(), key.c_str(), allowed.c_str());
    return false;
}

std::vector<std::string> LayoutProperties::unusedKeys() const {
    std::vector<std::string> keys;
    if (_flatHolds) {
        for (std::size_t i = 0; i < _flatCount; ++i)
            if (!_flat[i].used) keys.push_back(*_flat[i].key);
        return keys;
    }
    for (const auto& [key, value] : _properties)
        if (std::find(_used.begin(), _used.end(), &key) == _used.end()) keys.push_back(key);
    return keys;
}

}  // namespace engine
