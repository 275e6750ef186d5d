/*
 * Reads a dynamic value as whatever kind the caller asks for, without reporting a mismatch. The
 * const readers convert what they can and otherwise give zero, empty text or a reference to a
 * shared constant object, so lookups can be chained through missing keys. The mutable accessors
 * instead change the value itself to the requested container. References into a container last
 * only as long as the element they point to.
 */
#include "engine/base/Variant.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// Static, because asList() returns a reference, which needs an object that outlives the call.
const VariantList& emptyList() {
    static const VariantList list;
    return list;
}

const VariantMap& emptyMap() {
    static const VariantMap map;
    return map;
}

int saturate(double value) {
    // NaN compares false with both limits and would reach the cast, which is undefined for it. The
    // limits are tested before the cast for the same reason: 3e9 gives 2147483647, while -2.9 is
    // in range and truncates to -2.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

// Whole numbers print without an exponent, the rest in their shortest form.
template <class T>
std::string shortest(T value) {
    char buffer[64];
    // Below 1e15 a whole value fits long long exactly, so 5.0 prints as "5"; 1e15 itself takes the
    // other path and prints as "1e+15". Keeping T as float matters there: 0.1f prints as "0.1",
    // but widened to double it would show the digits of its rounding error.
    if (std::isfinite(value) && std::fabs(value) < 1e15 && value == std::trunc(value)) {
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<long long>(value));
        return std::string(buffer, result.ptr);
    }
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

int parseLeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps long digit runs from overflowing 64 bits. The limit is one above the
        // int maximum so that "-2147483648" still parses exactly; "99999999999" stops after ten
        // digits and is clamped below to 2147483647.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) break;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

bool Variant::isNumber() const {
    Type type = getType();
    return type == Type::Int || type == Type::Float || type == Type::Double;
}

int Variant::asInt() const {
    // getType() is the variant's index cast to Type, so the enumerators must keep the order of the
    // alternatives in _value; otherwise std::get would throw here.
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(_value) ? 1 : 0;
        case Type::Int:
            return std::get<int32_t>(_value);
        case Type::Float:
            return saturate(std::get<float>(_value));
        case Type::Double:
            return saturate(std::get<double>(_value));
        case Type::String:
            return parseLeadingInt(std::get<std::string>(_value));
        default:
            return 0;
    }
}

double Variant::asDouble() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(_value) ? 1.0 : 0.0;
        case Type::Int:
            return std::get<int32_t>(_value);
        case Type::Float:
            return std::get<float>(_value);
        case Type::Double:
            return std::get<double>(_value);
        case Type::String: {
            const std::string& text = std::get<std::string>(_value);
            // Unlike asInt(), this accepts fractions and exponents: "1e3" reads as 1000 here but
            // as 1 there.
            return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
        }
        default:
            return 0.0;
    }
}

// Going through double can round a large int: 16777217 becomes 16777216.
float Variant::asFloat() const { return static_cast<float>(asDouble()); }

bool Variant::asBool() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(_value);
        case Type::Int:
            return std::get<int32_t>(_value) != 0;
        case Type::Float:
            return std::get<float>(_value) != 0.0f;
        case Type::Double:
            return std::get<double>(_value) != 0.0;
        case Type::String: {
            const std::string& text = std::get<std::string>(_value);
            // The match is exact, so "False" and "00" read as true.
            return !(text == "0" || text == "false");
        }
        default:
            return false;
    }
}

std::string Variant::asString() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(_value) ? "true" : "false";
        case Type::Int:
            return std::to_string(std::get<int32_t>(_value));
        case Type::Float:
            return shortest(std::get<float>(_value));
        case Type::Double:
            return shortest(std::get<double>(_value));
        case Type::String:
            return std::get<std::string>(_value);
        default:
            return std::string();
    }
}

const VariantList& Variant::asList() const { return isList() ? std::get<VariantList>(_value) : emptyList(); }

const VariantMap& Variant::asMap() const { return isMap() ? std::get<VariantMap>(_value) : emptyMap(); }

VariantList& Variant::asMutableList() {
    // The old content is discarded, so asking a string or map for its list loses what it held.
    if (!isList()) _value = VariantList();
    return std::get<VariantList>(_value);
}

VariantMap& Variant::asMutableMap() {
    if (!isMap()) _value = VariantMap();
    return std::get<VariantMap>(_value);
}

// On a null value, v["a"]["b"] = 1 builds both maps on the way. Use at() or has() to look without
// changing anything.
Variant& Variant::operator[](const std::string& key) { return asMutableMap()[key]; }

const Variant& Variant::at(std::string_view key) const {
    if (!isMap()) return null();
    return lookup(std::get<VariantMap>(_value), key);
}

const Variant& Variant::at(std::size_t index) const {
    if (!isList()) return null();
    const VariantList& list = std::get<VariantList>(_value);
    return index < list.size() ? list[index] : null();
}

// A key stored with a null value counts as present, which at() cannot tell apart from a missing
// key.
bool Variant::has(std::string_view key) const { return isMap() && std::get<VariantMap>(_value).count(key) != 0; }

std::size_t Variant::size() const {
    if (isList()) return std::get<VariantList>(_value).size();
    if (isMap()) return std::get<VariantMap>(_value).size();
    return 0;
}

const Variant& Variant::null() {
    static const Variant value;
    return value;
}

const char* Variant::typeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "bool";
        case Type::Int:
            return "int";
        case Type::Float:
            return "float";
        case Type::Double:
            return "double";
        case Type::String:
            return "string";
        case Type::List:
            return "list";
        case Type::Map:
            return "map";
    }
    return "?";
}

const Variant& lookup(const VariantMap& map, std::string_view key) {
    const Variant* value = findValue(map, key);
    return value ? *value : Variant::null();
}

// The pointer leads into the map and holds until that entry is erased or the map is destroyed. A
// key stored with a null value gives a valid pointer to a null Variant, not nullptr.
const Variant* findValue(const VariantMap& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace engine
