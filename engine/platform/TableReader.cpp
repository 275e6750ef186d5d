/*
 * Loads a data table from a file into a Variant, deciphering it first when its bytes call for it.
 * readRoot does the work in a fixed order: resolve, read, decipher, parse. readMap and readList
 * only check the kind of the root and move it out.
 */
#include "engine/platform/TableReader.h"

#include "engine/base/Log.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"

namespace engine {

bool TableReader::readRoot(const std::string& fileName, Variant* out) {
    *out = Variant();
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(fileName);
    if (path.empty()) {
        ENGINE_WARN("table %s not found", fileName.c_str());
        return false;
    }
    std::string bytes;
    // An absolute name passes the lookup unchecked, so a missing absolute file is reported here
    // and not as "not found".
    if (!files.getContents(path, &bytes)) {
        ENGINE_WARN("table %s cannot be read", path.c_str());
        return false;
    }
    // The content decides, not the file name, so plain and enciphered tables can be mixed freely.
    if (DataCipher::isEnciphered(bytes)) {
        std::string plain;
        if (!DataCipher::decipher(bytes, &plain)) {
            ENGINE_WARN("table %s is corrupt or enciphered under another key", path.c_str());
            return false;
        }
        bytes = std::move(plain);
    }
    if (!PlistReader::parse(bytes, out)) {
        ENGINE_WARN("table %s is not a valid property list", path.c_str());
        return false;
    }
    return true;
}

VariantMap TableReader::readMap(const std::string& fileName) {
    Variant root;
    if (!readRoot(fileName, &root)) return {};
    // A null root, as from an empty plist element, also ends here and is logged.
    if (!root.isMap()) {
        ENGINE_WARN("table %s holds a %s, not a map", fileName.c_str(), Variant::typeName(root.getType()));
        return {};
    }
    return std::move(root.asMutableMap());
}

VariantList TableReader::readList(const std::string& fileName) {
    Variant root;
    if (!readRoot(fileName, &root)) return {};
    if (!root.isList()) {
        ENGINE_WARN("table %s holds a %s, not a list", fileName.c_str(), Variant::typeName(root.getType()));
        return {};
    }
    return std::move(root.asMutableList());
}

}  // namespace engine
