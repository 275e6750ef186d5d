#pragma once
// One value crossing the host boundary: an argument or a result of a host
// method, or an argument or result of a native method. Copied by value.

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// A handle to an object living on the host side (what a static getter such
// as "getInstance" returns). The handle is opaque to the library.
struct HostObject {
    std::string classPath;
    uint64_t handle = 0;

    bool valid() const { return handle != 0; }
    bool operator==(const HostObject& other) const = default;
};

class HostValue {
public:
    // Void is the result of a "V" method; Null is an absent string, string
    // array or object (a Java null).
    enum class Kind { Void, Null, Bool, Int, Float, Text, TextList, Object };

    HostValue() = default;  // Void
    HostValue(bool value) : _kind(Kind::Bool), _int(value ? 1 : 0) {}
    HostValue(int value) : _kind(Kind::Int), _int(value) {}
    HostValue(float value) : _kind(Kind::Float), _float(value) {}
    HostValue(const char* value) : _kind(value ? Kind::Text : Kind::Null), _text(value ? value : "") {}
    HostValue(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    HostValue(std::vector<std::string> value) : _kind(Kind::TextList), _list(std::move(value)) {}
    HostValue(HostObject value);  // an invalid handle becomes Null

    static HostValue null();

    Kind kind() const { return _kind; }
    bool isVoid() const { return _kind == Kind::Void; }
    bool isNull() const { return _kind == Kind::Null; }

    // Reading another kind gives the zero of the asked kind (Null reads as
    // "", an empty list or an invalid object).
    bool asBool() const { return _kind == Kind::Bool && _int != 0; }
    int asInt() const { return _kind == Kind::Int ? _int : 0; }
    float asFloat() const { return _kind == Kind::Float ? _float : 0.0f; }
    std::string asText() const { return _kind == Kind::Text ? _text : std::string(); }
    std::vector<std::string> asTextList() const { return _kind == Kind::TextList ? _list : std::vector<std::string>(); }
    HostObject asObject() const { return _kind == Kind::Object ? _object : HostObject(); }

    bool operator==(const HostValue& other) const = default;

    static const char* kindName(Kind kind);

private:
    Kind _kind = Kind::Void;
    int _int = 0;
    float _float = 0.0f;
    std::string _text;
    std::vector<std::string> _list;
    HostObject _object;
};

using HostArgs = std::vector<HostValue>;

}  // namespace host
