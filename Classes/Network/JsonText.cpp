/*
 * Wraps jsoncpp so that its exceptions come back as a plain false.
 */
#include "Network/JsonText.h"

#include <exception>
#include <memory>
#include <string>

bool JsonText::parse(std::string_view text, Json::Value& out) {
    out = Json::Value();
    if (text.empty()) return false;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::string errors;
    try {
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        // Parsed into a local value, so a half-built tree never reaches out, which stays null on
        // failure.
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return false;
        out = std::move(root);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool JsonText::intMemberEquals(const Json::Value& object, const char* key, int expected) {
    try {
        if (!object.isObject() || !object.isMember(key)) return false;
        const Json::Value& value = object[key];
        // The range test precedes asInt, which throws for numbers beyond int. A text "101" is not
        // numeric and gives false.
        return value.isNumeric() && value.isConvertibleTo(Json::intValue) && value.asInt() == expected;
    } catch (const std::exception&) {
        return false;
    }
}
