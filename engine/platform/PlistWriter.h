#pragma once
// Writer of XML property lists (plist version 1.0, UTF-8). Bool
// becomes true/false, int integer, float and double real, string string,
// list array, map dict in ascending key order. Null values are not written:
// a null map value drops its key, a null list element is left out.

#include <string>

#include "engine/base/Variant.h"

namespace engine {

class PlistWriter {
public:
    static std::string toXml(const Variant& root);
    // Writes atomically (see AtomicFile); true on success.
    static bool writeToFile(const Variant& root, const std::string& fullPath);
    static bool writeToFile(const VariantMap& map, const std::string& fullPath);
    static bool writeToFile(const VariantList& list, const std::string& fullPath);
};

}  // namespace engine
