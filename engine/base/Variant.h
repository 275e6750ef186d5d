#pragma once
// The dynamic value that carries every table row, setting and message body.
// Values are copied deeply; nothing is shared between copies.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Variant;
// Keys iterate in ascending order; the wire format relies on it. The
// comparison is transparent: a key given as text or a view is searched for
// without building a string (most table keys are too long to sit inline).
using VariantMap = std::map<std::string, Variant, std::less<>>;
using VariantList = std::vector<Variant>;

class Variant {
public:
    enum class Type { Null, Bool, Int, Float, Double, String, List, Map };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool value) : _value(value) {}
    // Every integral type lands in the 32-bit int kind (truncating, as the
    // tables and the wire only ever carry 32-bit ints).
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Variant(T value) : _value(static_cast<int32_t>(value)) {}
    Variant(float value) : _value(value) {}
    Variant(double value) : _value(value) {}
    Variant(const char* value) : _value(std::string(value ? value : "")) {}
    Variant(std::string value) : _value(std::move(value)) {}
    Variant(VariantList value) : _value(std::move(value)) {}
    Variant(VariantMap value) : _value(std::move(value)) {}

    Type getType() const { return static_cast<Type>(_value.index()); }
    bool isNull() const { return getType() == Type::Null; }
    bool isBool() const { return getType() == Type::Bool; }
    bool isInt() const { return getType() == Type::Int; }
    bool isNumber() const;  // int, float or double
    bool isString() const { return getType() == Type::String; }
    bool isList() const { return getType() == Type::List; }
    bool isMap() const { return getType() == Type::Map; }

    // Reading conversions. Null reads as 0, 0.0, false or "". Text reads as an
    // int by its leading decimal digits (0 when none), as a bool true unless it
    // is "0" or "false". Numbers read as ints truncating (saturated at the
    // 32-bit range). Lists and maps read as 0, false and "".
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // The contained list or map, or a shared empty one for other kinds.
    const VariantList& asList() const;
    const VariantMap& asMap() const;
    // Mutable access: a value of another kind becomes an empty list or map.
    VariantList& asMutableList();
    VariantMap& asMutableMap();

    // Inserting lookup: a non-map becomes a map, a missing key a null value.
    Variant& operator[](const std::string& key);
    Variant& operator[](const char* key) { return (*this)[std::string(key)]; }
    // Non-inserting lookups: a missing key or index yields the shared null.
    const Variant& operator[](const std::string& key) const { return at(key); }
    const Variant& operator[](const char* key) const { return at(std::string_view(key)); }
    const Variant& at(std::string_view key) const;
    const Variant& at(std::size_t index) const;
    bool has(std::string_view key) const;

    // Element count of a list or map, else 0.
    std::size_t size() const;

    bool operator==(const Variant& other) const { return _value == other._value; }
    bool operator!=(const Variant& other) const { return !(*this == other); }

    static const Variant& null();
    static const char* typeName(Type type);

private:
    std::variant<std::monostate, bool, int32_t, float, double, std::string, VariantList, VariantMap> _value;
};

// Non-inserting map lookup that never adds the key: the shared null when
// the map has none.
const Variant& lookup(const VariantMap& map, std::string_view key);
// The value under the key, or null when the map has none, so one search
// both tests and reads.
const Variant* findValue(const VariantMap& map, std::string_view key);

// Text to int by its leading decimal digits after optional blanks and sign;
// 0 when there are none; saturated at the 32-bit range.
int parseLeadingInt(const std::string& text);

}  // namespace engine
