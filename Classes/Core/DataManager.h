#pragma once
// The static data tables: a cache of every property-list table by file name,
// the two bundle files that fill it, the global parameters (the game's tunable
// constants), the UI class of the screen and the unpacking of the data
// archive. Main thread only.
//
// Ownership: the cache owns every table. Lookups hand out references into it;
// they stay valid while tables are added and until the cache is cleared
// (loadDefaultConfigFiles, resetDefaultConfigFiles), after which a holder
// fetches the table again.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"

class DataManager : public Singleton<DataManager> {
public:
    // UI class numbers.
    enum { UI_IPHONE4 = 0, UI_IPHONE5 = 1, UI_IPAD = 2 };

    // Cached table of that file name, read through the decrypting readers on
    // first use (resolved through the search paths). A table that cannot be
    // read is cached empty. Asking for the other kind than the table has
    // gives an empty table and leaves the cached one alone.
    const engine::VariantMap& getDictionaryByFileName(const std::string& name);
    const engine::VariantList& getArrayByFileName(const std::string& name);
    // True when the cache holds the name (read or loaded from a bundle).
    // Changes every time the cache is emptied; references into it taken
    // under an older generation must be fetched again.
    unsigned getCacheGeneration() const { return _cacheGeneration; }
    bool isTableCached(const std::string& name) const;

    // A global parameter; a missing name is added as null (reads 0, false, "").
    const engine::Variant& getConstantParam(const std::string& name);

    // Clears the cache and fills it from "PatchAllGamePlist_0.plist".
    void loadDefaultConfigFiles();
    // Adds the tables of "PatchAllGamePlist_1.plist" that are not cached yet.
    void loadDefaultConfigFiles2();
    // Clears the cache and the global parameters.
    void resetDefaultConfigFiles();
    // Replaces the global parameters by a copy of the variant's
    // "GLOBAL_PARAMETER.plist" table (see getFinalFileName).
    void loadGlobalParameter(int variant);
    // Variant 1, 2, 3 insert "_B", "_C", "_D" before the extension; any other
    // variant, or a name without a dot, gives the name unchanged.
    static std::string getFinalFileName(const std::string& name, int variant);

    // Unpacks "GamePlist.zip" of the writable path into the writable path.
    bool unZipFiles();
    // The writable data path followed by the name.
    static std::string getFileFullPath(const std::string& name);
    // The writable data path, ending in '/'.
    static std::string getGameDataPath();

    // UI class of the view's frame size; the same answer for the whole process.
    int getUISolution();
    std::string getUIName();
    engine::Size getViewSize();
    // The rule itself: exact list of known sizes first, then the ratio.
    static int uiSolutionForFrameSize(const engine::Size& frameSize);
    static const char* uiNameForSolution(int solution);
    static engine::Size designSizeForSolution(int solution);
    // The frame size is the director's view's; a test may give its own source
    // instead. Without either the class is worked out from 960 x 640. Setting
    // a source forgets the class already decided.
    void setFrameSizeSource(std::function<engine::Size()> source);

    // Pieces between occurrences of the separator; no empty last piece.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    std::size_t cachedTableCount() const { return _fileCache.size(); }

private:
    friend class Singleton<DataManager>;
    DataManager() = default;
    void loadBundle(const std::string& fileName, bool replaceCache);
    engine::Variant& cachedRoot(const std::string& name);

    std::unordered_map<std::string, engine::Variant> _fileCache;
    unsigned _cacheGeneration = 0;
    std::unordered_map<std::string, engine::Variant> _globalParameters;
    std::function<engine::Size()> _frameSizeSource;
    int _uiSolution = -1;  // decided on first use
};
