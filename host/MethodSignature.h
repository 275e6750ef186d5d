#pragma once
// A JNI method signature text such as "(Ljava/lang/String;I)V", parsed into
// argument and result kinds. Only the kinds the library exchanges with its
// host are accepted: Z, I, F, Ljava/lang/String;, [Ljava/lang/String;, any
// other object type, and V as a result.

#include <string>
#include <vector>

#include "host/HostValue.h"

namespace host {

class MethodSignature {
public:
    // False (and the signature left empty) for a malformed text or a kind
    // outside the accepted set.
    static bool parse(const std::string& text, MethodSignature* out);

    const std::string& text() const { return _text; }
    const std::vector<HostValue::Kind>& arguments() const { return _arguments; }
    HostValue::Kind result() const { return _result; }

    // Whether the values fit the arguments: same count, same kinds, with Null
    // standing in for a text, a text list or an object.
    bool accepts(const HostArgs& args) const;
    // The value as the result kind: a matching value unchanged, Null for an
    // object kind kept, anything else the zero of the result kind.
    HostValue coerceResult(const HostValue& value, bool* matched = nullptr) const;
    // The zero of the result kind (Void, false, 0, 0.0, Null).
    HostValue zeroResult() const;

private:
    std::string _text;
    std::vector<HostValue::Kind> _arguments;
    HostValue::Kind _result = HostValue::Kind::Void;
};

}  // namespace host
