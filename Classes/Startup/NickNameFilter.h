#pragma once
// The nickname rules of the name entry. The filter walks whole UTF-8
// characters: a character of the allowed list is kept, any other becomes one
// "*". For ASCII and three-byte characters this is exactly the byte rule of
// the name entry; a two-byte letter of the list (Latin with diacritics,
// Cyrillic) is kept whole, and a rejected character no longer takes the
// bytes after it along.
//
// Stateless; safe from any thread.

#include <cstddef>
#include <string>

class NickNameFilter {
public:
    enum Verdict { kAccepted = 0, kRejectedCharacter = 1, kContainsSpace = 2, kTooLong = 3 };
    // A name of this many bytes or more is too long.
    static constexpr std::size_t kTooLongBytes = 11;

    // The allowed characters, one UTF-8 text.
    static const std::string& allowedCharacters();
    static bool isAllowed(const std::string& character);
    // Each character of the list kept, every other (and every broken byte
    // sequence) replaced by one "*".
    static std::string filter(const std::string& text);
    // The hint the return key shows, in the order of the checks.
    static Verdict check(const std::string& filteredName);
};
