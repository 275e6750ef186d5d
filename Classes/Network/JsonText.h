#pragma once
// The one place where outside JSON text meets jsoncpp. jsoncpp throws on
// misuse and on some malformed input; nothing past these calls may throw.

#include <json/json.h>

#include <string_view>

class JsonText {
public:
    // False (and `out` null) when the text is empty or not JSON.
    static bool parse(std::string_view text, Json::Value& out);
    // True when `object` is an object whose member `key` is an int equal to
    // `expected`.
    static bool intMemberEquals(const Json::Value& object, const char* key, int expected);
};
