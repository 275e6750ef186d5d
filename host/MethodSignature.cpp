#include "host/MethodSignature.h"

namespace host {

namespace {

using Kind = HostValue::Kind;

// Reads one type at text[pos]; advances pos. False for anything we do not
// exchange with the host (long, double, other arrays, ...).
bool readType(const std::string& text, std::size_t& pos, bool allowVoid, Kind* kind) {
    if (pos >= text.size()) return false;
    char c = text[pos];
    switch (c) {
        case 'Z':
            ++pos;
            *kind = Kind::Bool;
            return true;
        case 'I':
            ++pos;
            *kind = Kind::Int;
            return true;
        case 'F':
            ++pos;
            *kind = Kind::Float;
            return true;
        case 'V':
            if (!allowVoid) return false;
            ++pos;
            *kind = Kind::Void;
            return true;
        case 'L': {
            std::size_t end = text.find(';', pos);
            if (end == std::string::npos || end == pos + 1) return false;
            std::string name = text.substr(pos + 1, end - pos - 1);
            if (name.find_first_of("()[;") != std::string::npos) return false;
            *kind = name == "java/lang/String" ? Kind::Text : Kind::Object;
            pos = end + 1;
            return true;
        }
        case '[': {
            static const std::string textArray = "[Ljava/lang/String;";
            if (text.compare(pos, textArray.size(), textArray) != 0) return false;
            pos += textArray.size();
            *kind = Kind::TextList;
            return true;
        }
        default:
            return false;
    }
}

bool nullable(Kind kind) { return kind == Kind::Text || kind == Kind::TextList || kind == Kind::Object; }

}  // namespace

bool MethodSignature::parse(const std::string& text, MethodSignature* out) {
    *out = MethodSignature();
    if (text.empty() || text[0] != '(') return false;
    MethodSignature parsed;
    std::size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        Kind kind;
        if (!readType(text, pos, false, &kind)) return false;
        parsed._arguments.push_back(kind);
    }
    if (pos >= text.size()) return false;
    ++pos;  // ')'
    if (!readType(text, pos, true, &parsed._result) || pos != text.size()) return false;
    parsed._text = text;
    *out = std::move(parsed);
    return true;
}

bool MethodSignature::accepts(const HostArgs& args) const {
    if (args.size() != _arguments.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        Kind given = args[i].kind();
        if (given == _arguments[i]) continue;
        if (given == Kind::Null && nullable(_arguments[i])) continue;
        return false;
    }
    return true;
}

HostValue MethodSignature::zeroResult() const {
    switch (_result) {
        case Kind::Bool:
            return HostValue(false);
        case Kind::Int:
            return HostValue(0);
        case Kind::Float:
            return HostValue(0.0f);
        case Kind::Text:
        case Kind::TextList:
        case Kind::Object:
            return HostValue::null();
        default:
            return HostValue();
    }
}

HostValue MethodSignature::coerceResult(const HostValue& value, bool* matched) const {
    bool ok = value.kind() == _result || (value.isNull() && nullable(_result));
    if (matched) *matched = ok;
    return ok ? value : zeroResult();
}

}  // namespace host
