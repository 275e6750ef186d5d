/*
 * Walks UTF-8 text from the front with charLength, the shared step that makes counting, cutting
 * and deleting agree on what a character is.
 */
#include "engine/controls/Utf8Text.h"

namespace engine {

namespace {

// Bytes of the character starting at i, bounded by the text and by
// continuation bytes actually present.
std::size_t charLength(const std::string& text, std::size_t i) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so 2 bytes; a stray 0x80 matches no pattern
    // and counts as 1.
    std::size_t want = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::size_t n = 1;
    while (n < want && i + n < text.size() && !Utf8Text::isLead(static_cast<unsigned char>(text[i + n]))) ++n;
    return n;
}

}  // namespace

std::size_t Utf8Text::length(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) ++count;
    return count;
}

std::string Utf8Text::prefix(const std::string& text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t taken = 0; i < text.size() && taken < count; ++taken) i += charLength(text, i);
    return text.substr(0, i);
}

std::string Utf8Text::dropLast(const std::string& text) {
    std::size_t last = 0;
    // Ends on the start of the final character: "aé" has starts 0 and 1, so "a" remains.
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) last = i;
    return text.empty() ? text : text.substr(0, last);
}

}  // namespace engine
