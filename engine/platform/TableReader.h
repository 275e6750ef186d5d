#pragma once
// The decrypting readers of the data tables. A file name is resolved through
// the search paths (or taken as given when absolute); an enciphered file (see
// DataCipher) is deciphered with the key setting, a plain property list is
// read as it is. A missing, unreadable, corrupt or wrongly typed file yields
// an empty table and one log line naming the file; never an error.

#include <string>

#include "engine/base/Variant.h"

namespace engine {

class TableReader {
public:
    static VariantMap readMap(const std::string& fileName);
    static VariantList readList(const std::string& fileName);
    // The root of the file whatever its kind; false (and null) on failure.
    static bool readRoot(const std::string& fileName, Variant* out);
};

}  // namespace engine
