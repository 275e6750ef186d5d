/*
 * Implements the parts of a host value that need more than a field copy: null handling and kind
 * names.
 */
#include "host/HostValue.h"

namespace host {

HostValue::HostValue(HostObject value) {
    // An Object kind therefore has a non-zero handle. For handle 0 the class path is dropped too,
    // so the value equals null().
    if (value.valid()) {
        _kind = Kind::Object;
        _object = std::move(value);
    } else {
        _kind = Kind::Null;
    }
}

HostValue HostValue::null() {
    HostValue value;
    value._kind = Kind::Null;
    return value;
}

const char* HostValue::kindName(Kind kind) {
    switch (kind) {
        case Kind::Void:
            return "void";
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::Text:
            return "text";
        case Kind::TextList:
            return "text list";
        case Kind::Object:
            return "object";
    }
    // Reached only by a number outside the enum.
    return "?";
}

}  // namespace host
