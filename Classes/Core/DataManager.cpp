/*
 * Serves property-list tables out of one cache keyed by file name and works out which UI class the
 * screen belongs to. The cache fills in two ways: a lookup reads a single missing table, while a
 * bundle load pours in many at once. Global parameters are a separate copy taken from a cached
 * table, so they outlive a bundle load that empties the cache. The UI class is computed from the
 * frame size once and then remembered, and the layout name and design size both derive from it.
 */
#include "Core/DataManager.h"

#include "Core/KXZipArchive.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TableReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {

const char* const kBundle0 = "PatchAllGamePlist_0.plist";
const char* const kBundle1 = "PatchAllGamePlist_1.plist";
const char* const kGlobalParameterFile = "GLOBAL_PARAMETER.plist";
const char* const kArchiveName = "GamePlist.zip";

struct KnownFrame {
    float width;
    float height;
    int solution;
};

// Landscape sizes, width first, compared exactly before the ratio rule is tried. The list matters
// for 800 x 480: its ratio of about 1.667 is below 1.67 and would give UI_IPHONE4, but the entry
// makes it UI_IPHONE5.
const KnownFrame kKnownFrames[] = {
    {960, 640, DataManager::UI_IPHONE4},  {768, 480, DataManager::UI_IPHONE4},   {1136, 640, DataManager::UI_IPHONE5},
    {800, 480, DataManager::UI_IPHONE5},  {854, 480, DataManager::UI_IPHONE5},   {960, 540, DataManager::UI_IPHONE5},
    {1280, 720, DataManager::UI_IPHONE5}, {1920, 1080, DataManager::UI_IPHONE5}, {1334, 750, DataManager::UI_IPHONE5},
    {1024, 768, DataManager::UI_IPAD},    {2048, 1536, DataManager::UI_IPAD},    {320, 240, DataManager::UI_IPAD},
    {640, 480, DataManager::UI_IPAD},
};

}  // namespace

// A failed read is cached as a null root too, so the file is not tried again until the cache is
// cleared. References stay good while tables are added because unordered_map does not move its
// elements on a rehash.
engine::Variant& DataManager::cachedRoot(const std::string& name) {
    auto it = _fileCache.find(name);
    if (it != _fileCache.end()) return it->second;
    engine::Variant root;
    engine::TableReader::readRoot(name, &root);  // logs and leaves null on failure
    return _fileCache.emplace(name, std::move(root)).first->second;
}

const engine::VariantMap& DataManager::getDictionaryByFileName(const std::string& name) {
    const engine::Variant& root = cachedRoot(name);
    // A null root is left out of the warning because the failed read has already been logged.
    if (!root.isMap() && !root.isNull()) ENGINE_WARN("table %s is not a map", name.c_str());
    return root.asMap();
}

const engine::VariantList& DataManager::getArrayByFileName(const std::string& name) {
    const engine::Variant& root = cachedRoot(name);
    if (!root.isList() && !root.isNull()) ENGINE_WARN("table %s is not a list", name.c_str());
    return root.asList();
}

bool DataManager::isTableCached(const std::string& name) const { return _fileCache.count(name) != 0; }

const engine::Variant& DataManager::getConstantParam(const std::string& name) { return _globalParameters[name]; }

void DataManager::loadBundle(const std::string& fileName, bool replaceCache) {
    if (replaceCache) {
        _fileCache.clear();
        ++_cacheGeneration;
    }
    engine::VariantMap bundle = engine::TableReader::readMap(getGameDataPath() + fileName);
    // try_emplace keeps an entry that is already there. With replaceCache false, a table read
    // earlier by a lookup therefore wins over the bundle's table of the same name.
    for (auto& entry : bundle) _fileCache.try_emplace(entry.first, std::move(entry.second));
}

void DataManager::loadDefaultConfigFiles() { loadBundle(kBundle0, true); }

void DataManager::loadDefaultConfigFiles2() { loadBundle(kBundle1, false); }

void DataManager::resetDefaultConfigFiles() {
    _fileCache.clear();
    ++_cacheGeneration;
    _globalParameters.clear();
}

void DataManager::loadGlobalParameter(int variant) {
    _globalParameters.clear();
    // The lookup goes through the cache, so a table a bundle has already supplied under this name
    // is used without reading a file. Variant 2 asks for "GLOBAL_PARAMETER_C.plist".
    const engine::VariantMap& table = getDictionaryByFileName(getFinalFileName(kGlobalParameterFile, variant));
    _globalParameters.insert(table.begin(), table.end());
}

std::string DataManager::getFinalFileName(const std::string& name, int variant) {
    const char* suffix = nullptr;
    switch (variant) {
        case 1:
            suffix = "_B.";
            break;
        case 2:
            suffix = "_C.";
            break;
        case 3:
            suffix = "_D.";
            break;
        default:
            return name;
    }
    std::vector<std::string> pieces = split(name, ".");
    if (pieces.size() < 2) {
        ENGINE_WARN("%s has no extension for variant %d", name.c_str(), variant);
        return name;
    }
    // The suffix carries its own dot because split drops the separator: "GLOBAL_PARAMETER" + "_B."
    // + "plist".
    return pieces[0] + suffix + pieces[1];
}

bool DataManager::unZipFiles() {
    std::string destination = getGameDataPath();
    return unzip(destination, destination + kArchiveName);
}

std::string DataManager::getFileFullPath(const std::string& name) { return getGameDataPath() + name; }

std::string DataManager::getGameDataPath() { return engine::FileUtils::getInstance().getWritablePath(); }

int DataManager::uiSolutionForFrameSize(const engine::Size& frame) {
    for (const KnownFrame& known : kKnownFrames)
        if (frame.width == known.width && frame.height == known.height) return known.solution;
    if (!(frame.height > 0.0f)) return UI_IPHONE4;  // no view yet: avoid dividing by zero
    double ratio = static_cast<double>(frame.width / frame.height);
    // The limits sit just above 4:3 (1.333) and 5:3 (1.667). A 2436 x 1125 frame gives 2.165 and
    // so UI_IPHONE5; a frame taller than wide falls below 1.34 and gives UI_IPAD.
    if (ratio < 1.34) return UI_IPAD;
    if (ratio < 1.67) return UI_IPHONE4;
    return UI_IPHONE5;
}

const char* DataManager::uiNameForSolution(int solution) {
    switch (solution) {
        case UI_IPHONE5:
            return "iphone5";
        case UI_IPAD:
            return "ipad";
        default:
            return "iphone4";
    }
}

engine::Size DataManager::designSizeForSolution(int solution) {
    switch (solution) {
        case UI_IPHONE5:
            return {568, 320};
        case UI_IPAD:
            return {512, 384};
        default:
            return {480, 320};
    }
}

void DataManager::setFrameSizeSource(std::function<engine::Size()> source) {
    _frameSizeSource = std::move(source);
    // -1 makes the next getUISolution decide again; an empty source hands the choice back to the
    // director's view.
    _uiSolution = -1;
}

int DataManager::getUISolution() {
    if (_uiSolution >= 0) return _uiSolution;
    if (_frameSizeSource) {
        _uiSolution = uiSolutionForFrameSize(_frameSizeSource());
    } else if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        _uiSolution = uiSolutionForFrameSize(view->getFrameSize());
    } else {
        // No view yet: answer without deciding, so the real view still counts.
        return uiSolutionForFrameSize(engine::Size(960, 640));
    }
    return _uiSolution;
}

std::string DataManager::getUIName() { return uiNameForSolution(getUISolution()); }

engine::Size DataManager::getViewSize() { return designSizeForSolution(getUISolution()); }

// Empty pieces at the front or in the middle are kept: "a..b" split at "." gives "a", "", "b",
// while "a.b." gives just "a", "b". Empty text gives no pieces.
std::vector<std::string> DataManager::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator must not reach the loop: find would match at start every time, start
    // would never advance and the loop would not end.
    if (separator.empty()) {
        ENGINE_ASSERT(!separator.empty());
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    std::string::size_type start = 0;
    for (std::string::size_type at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}
