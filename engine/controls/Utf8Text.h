#pragma once
// Character counting on UTF-8 text for the text widgets' length limits.
// A malformed byte counts as one character, so bad input never loops.

#include <cstddef>
#include <string>

namespace engine {

class Utf8Text {
public:
    static std::size_t length(const std::string& text);
    // The first count characters.
    static std::string prefix(const std::string& text, std::size_t count);
    // The text without its last character.
    static std::string dropLast(const std::string& text);
    // Whether byte i starts a character.
    static bool isLead(unsigned char byte) { return (byte & 0xC0) != 0x80; }
};

}  // namespace engine
