#pragma once
// Asset and save-file access: search paths, the writable path and the file
// operations the game needs. One process-wide instance, created on first use
// and never destroyed; every method is safe to call from any thread.
//
// Paths are plain UTF-8 strings with '/' separators. A "name" is resolved
// through the search paths unless it is absolute (starts with '/').

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Largest file the whole-file readers accept; anything larger is refused.
    static constexpr std::size_t kDefaultReadLimit = 64u * 1024u * 1024u;

    static FileUtils& getInstance();

    // Folder that relative search paths live in (the package's assets).
    // Stored with a trailing '/'; empty means the working directory.
    void setDefaultResourceRootPath(const std::string& path);
    std::string getDefaultResourceRootPath() const;

    // Replaces the whole list; order is kept and the first hit wins. Each
    // entry is stored with a trailing '/'; relative entries are taken inside
    // the resource root. Duplicates are dropped (first one kept).
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // An absolute name is returned unchanged, whether it exists or not (the
    // readers then fail on it). A relative name is tried in
    // every search path in order (then as given, relative to the resource
    // root, when the list is empty); the first existing file wins. Empty
    // when the name is found nowhere.
    //
    // The answer for a relative name, found or not, is kept, so a screen
    // that builds many nodes asks the file system once per name. The kept
    // answers are emptied whenever they may change: a new resource root,
    // search-path list or writable path, and every write, removal, rename
    // or folder creation made through this class or AtomicFile. Code that
    // changes files by other means calls purgeCachedEntries afterwards.
    std::string fullPathForFilename(const std::string& name) const;
    void purgeCachedEntries();
    // Changes whenever the kept answers are emptied: who remembers where
    // names were found forgets it when this moves.
    uint64_t generation() const;
    static bool isAbsolutePath(const std::string& path);

    // The writable data path: the root given by the host or a test, always
    // ending in '/'. Empty until set.
    void setWritablePath(const std::string& root);
    std::string getWritablePath() const;

    // Names go through fullPathForFilename.
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;

    // Whole-file readers. False (and an empty result) when the file is
    // missing, unreadable or larger than the limit.
    bool getContents(const std::string& name, std::string* out, std::size_t limit = kDefaultReadLimit) const;
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // Plain writes to a full path (truncate and write). For files that must
    // never be torn use writeFileAtomically.
    bool writeStringToFile(std::string_view data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    // Temporary file in the same folder, fsync, rename over the target,
    // fsync of the folder. On failure the old file is left whole.
    bool writeFileAtomically(std::string_view data, const std::string& fullPath) const;

    bool removeFile(const std::string& fullPath) const;
    // Removes the folder and everything in it; links are removed, not followed.
    bool removeDirectory(const std::string& fullPath) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    // Creates the folder and any missing parents with mode 0755 (the umask
    // applies and is never changed). True when it exists afterwards.
    bool createDirectory(const std::string& fullPath) const;
    // Names (not paths) of the entries of a folder, sorted; empty on error.
    std::vector<std::string> listFiles(const std::string& fullPath) const;

private:
    FileUtils() = default;
    // Bounds the kept answers; past it they are all dropped.
    static constexpr std::size_t kMaxResolved = 4096;

    std::string resolveEntry(const std::string& path) const;  // caller holds _mutex
    void purgeLocked() const;                                 // caller holds _mutex
    void purgeResolved() const;

    mutable std::mutex _mutex;
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    // Relative name -> full path, empty for a name found nowhere. The
    // generation tells a lookup that ran unlocked whether its answer is
    // still worth keeping.
    mutable std::unordered_map<std::string, std::string> _resolved;
    mutable uint64_t _generation = 0;
};

}  // namespace engine
