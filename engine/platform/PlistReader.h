#pragma once
// Reader of XML property lists into Variant. dict becomes a VariantMap, array
// a VariantList, string a string, integer an int (saturated to 32 bits), real
// a double, true/false a bool; date and data are kept as their text. Input is
// data: malformed or unknown content is logged and yields false, never a crash.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Variant.h"

namespace engine {

class PlistReader {
public:
    // Nesting deeper than this is refused as malformed.
    static constexpr int kMaxDepth = 256;

    // Parses a document held in memory into *out (null on failure).
    static bool parse(std::string_view xml, Variant* out);

    // Plain (not enciphered) files through FileUtils; empty on any failure.
    static VariantMap readMapFromFile(const std::string& name);
    static VariantList readListFromFile(const std::string& name);
};

}  // namespace engine
