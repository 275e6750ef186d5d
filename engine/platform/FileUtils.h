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
    // Bounds the files whose last change is kept; past it every version
    // moves, as after a folder-wide change.
    static constexpr std::size_t kMaxChangedFiles = 1024;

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
    // that builds many nodes asks the file system once per name. A write,
    // removal or rename of a file made through this class or AtomicFile
    // refreshes only the answers it can change: the names that file answers
    // or could answer from some search path, every name found nowhere and
    // every name spelled with "." or ".." pieces. A folder-wide change
    // refreshes them all: a new resource root, search-path list or writable
    // path, a folder removed or renamed, purgeCachedEntries. Paths are
    // compared as spelled, with "." and ".." pieces folded; links are not
    // followed. Code that changes a file by other means calls
    // noteFileChanged afterwards, or purgeCachedEntries after changing many.
    std::string fullPathForFilename(const std::string& name) const;
    void purgeCachedEntries();
    void noteFileChanged(const std::string& fullPath) const;
    // Moves whenever any kept answer may have changed.
    uint64_t generation() const;
    // The same on two calls only when nothing this class was told of between
    // them can have changed what the name reads: its answer, the file it
    // answers or the folders. Who keeps what a file said keeps its version
    // beside it, taken before the read, and reads the file again once the
    // version moves.
    uint64_t versionOf(const std::string& name) const;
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

    // Where a relative name was found (empty: nowhere) and the change count
    // it was found at. key is the path with "." and ".." folded, when that
    // differs from it.
    struct Answer {
        std::string path;
        std::string key;
        uint64_t since = 0;
    };

    // resolveEntry and the ...Locked members expect the caller to hold _mutex.
    std::string resolveEntry(const std::string& path) const;
    // The name's answer and, when version is given, its version.
    std::string resolve(const std::string& name, uint64_t* version) const;
    const Answer* keptLocked(const std::string& name) const;
    uint64_t versionLocked(const Answer& answer) const;
    uint64_t pathVersionLocked(const std::string& foldedPath) const;
    void keepLocked(const std::string& name, std::string found, uint64_t* version) const;
    void changedLocked(const std::string& fullPath) const;
    void purgeLocked() const;
    void purgeResolved() const;
    void noteRenamed(const std::string& from, const std::string& to) const;

    mutable std::mutex _mutex;
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    // Plain names found in a search path. A change of a file drops the
    // names it answers or could answer.
    mutable std::unordered_map<std::string, Answer> _found;
    // Names found nowhere, and names with "." or ".." pieces or doubled
    // separators: any change of a file may change them, and drops them all.
    mutable std::unordered_map<std::string, Answer> _uncertain;
    // Folded full path -> the change count of the last change of that file.
    mutable std::unordered_map<std::string, uint64_t> _changedAt;
    // Counts every change; a lookup that ran unlocked keeps its answer only
    // if it did not move meanwhile.
    mutable uint64_t _changes = 0;
    // The change count of the last folder-wide change.
    mutable uint64_t _purgedAt = 0;
};

}  // namespace engine
