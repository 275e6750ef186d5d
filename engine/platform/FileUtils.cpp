/*
 * Finds, reads and changes files, and remembers which full path each relative name resolved to.
 * resolve() answers from the kept maps or tries the search paths on disk; the methods that write,
 * rename or remove files report what they touched, so that stale answers are dropped. The counter
 * _changes stamps answers and paths, and versionOf() turns the stamps into a number that rises
 * when a name's file may have changed. _mutex guards paths, maps and counters, and methods ending
 * in Locked expect it held. Changes made by other means go unnoticed until noteFileChanged() or a
 * purge.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

// An empty path stays empty, since adding a slash would turn it into the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool statIs(const std::string& path, mode_t kind) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & S_IFMT) == kind;
}

// True when the path has no empty, "." or ".." piece (a trailing '/' aside).
bool isFolded(const std::string& path) {
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::size_t length = end - start;
        const bool first = start == 0;
        // A leading '/' gives an empty first piece, which is fine.
        if ((length == 0 && !first) || (length == 1 && path[start] == '.') ||
            (length == 2 && path[start] == '.' && path[start + 1] == '.'))
            return false;
        start = end + 1;
    }
    return true;
}

// The path with "." and ".." pieces and doubled separators folded, as
// spelled (links are not followed).
std::string folded(const std::string& path) {
    // The scan spares already folded paths the cost of std::filesystem::path. For example,
    // "/a/./b/../c.png" becomes "/a/c.png".
    return isFolded(path) ? path : std::filesystem::path(path).lexically_normal().string();
}

// A relative name the search paths answer as spelled: no "." or ".."
// pieces, no doubled or trailing separator.
bool isPlainName(const std::string& name) { return !name.empty() && name.back() != '/' && isFolded(name); }

bool writeWhole(const void* data, std::size_t size, const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        ENGINE_WARN("cannot open %s for writing: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) ENGINE_WARN("write of %s failed", path.c_str());
    return ok;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return *instance;
}

// Dropping _changedAt loses the stamps of single files, so _purgedAt takes the new count and
// becomes the lowest version of every path. Versions therefore never step back.
void FileUtils::purgeLocked() const {
    _found.clear();
    _uncertain.clear();
    _changedAt.clear();
    _purgedAt = ++_changes;
}

void FileUtils::purgeResolved() const {
    std::lock_guard<std::mutex> lock(_mutex);
    purgeLocked();
}

void FileUtils::purgeCachedEntries() { purgeResolved(); }

void FileUtils::noteFileChanged(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(_mutex);
    changedLocked(fullPath);
}

void FileUtils::changedLocked(const std::string& fullPath) const {
    const std::string path = folded(fullPath);
    std::vector<std::string> folders;
    if (_searchPaths.empty())
        folders.push_back(folded(_resourceRoot));
    else
        for (const std::string& folder : _searchPaths) folders.push_back(folded(folder));
    // A relative path names another file whenever the working folder
    // changes: nothing tells which answers it can change.
    bool relative = !isAbsolutePath(path);
    for (const std::string& folder : folders) relative = relative || !isAbsolutePath(folder);
    // A full table cannot take one more path, so everything is purged, which empties the table as
    // well; a path already listed only gets a new stamp.
    if (relative || (_changedAt.size() >= kMaxChangedFiles && !_changedAt.count(path))) {
        purgeLocked();
        return;
    }
    // With the folders "/a/" and "/a/hd/", a change of "/a/hd/x.png" forgets both "hd/x.png" and
    // "x.png".
    ++_changes;
    // Missing names and unusual spellings cannot be matched to the changed path, so they all go.
    _uncertain.clear();
    // The names that file answers now, or could answer from an earlier
    // search path than theirs (a new file) or a later one (a removal).
    for (const std::string& folder : folders)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0)
            _found.erase(path.substr(folder.size()));
    _changedAt[path] = _changes;
}

uint64_t FileUtils::generation() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _changes;
}

// The pointer aims into a map and is good only while the lock is held and the maps are unchanged.
const FileUtils::Answer* FileUtils::keptLocked(const std::string& name) const {
    auto found = _found.find(name);
    if (found != _found.end()) return &found->second;
    auto uncertain = _uncertain.find(name);
    return uncertain == _uncertain.end() ? nullptr : &uncertain->second;
}

// A path without a stamp of its own has not been reported since the last purge, so that purge is
// its version.
uint64_t FileUtils::pathVersionLocked(const std::string& foldedPath) const {
    auto changed = _changedAt.find(foldedPath);
    return changed == _changedAt.end() ? _purgedAt : std::max(_purgedAt, changed->second);
}

uint64_t FileUtils::versionLocked(const Answer& answer) const {
    // No file was found, so there is no path to look up; the count at the time of the answer
    // stands in.
    if (answer.path.empty()) return answer.since;
    return std::max(answer.since, pathVersionLocked(answer.key.empty() ? answer.path : answer.key));
}

void FileUtils::keepLocked(const std::string& name, std::string found, uint64_t* version) const {
    // At the limit both maps are emptied rather than one entry evicted. This is no change of
    // files: _changes stays, and names are simply looked up on disk again.
    if (_found.size() + _uncertain.size() >= kMaxResolved) {
        _found.clear();
        _uncertain.clear();
    }
    Answer answer;
    answer.key = folded(found);
    // The folded spelling is stored only if it differs, as with a search path "/a/./", where the
    // path "/a/./x" gets the key "/a/x".
    if (answer.key == found) answer.key.clear();
    answer.path = std::move(found);
    answer.since = _changes;
    // Only a found file under a plain name can be erased by name in changedLocked(); other answers
    // go to the map that is cleared on each change.
    auto& kept = !answer.path.empty() && isPlainName(name) ? _found : _uncertain;
    const Answer& held = kept.insert_or_assign(name, std::move(answer)).first->second;
    if (version) *version = versionLocked(held);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = withSlash(path);
    purgeLocked();
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

// Reads _resourceRoot, so the caller holds _mutex.
std::string FileUtils::resolveEntry(const std::string& path) const {
    if (isAbsolutePath(path)) return withSlash(path);
    return withSlash(_resourceRoot + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    purgeLocked();
    _searchPaths.clear();
    for (const std::string& path : paths) {
        std::string entry = resolveEntry(path);
        // A repeated folder keeps its first, higher-priority place.
        if (std::find(_searchPaths.begin(), _searchPaths.end(), entry) == _searchPaths.end())
            _searchPaths.push_back(std::move(entry));
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string entry = resolveEntry(path);
    // A folder already listed stays where it is, even with front set, and the kept answers remain
    // valid.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), entry) != _searchPaths.end()) return;
    purgeLocked();
    if (front)
        _searchPaths.insert(_searchPaths.begin(), std::move(entry));
    else
        _searchPaths.push_back(std::move(entry));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    // An absolute name is returned without a look at the disk, so the file may not exist.
    if (isAbsolutePath(name)) return name;
    return resolve(name, nullptr);
}

uint64_t FileUtils::versionOf(const std::string& name) const {
    if (name.empty() || isAbsolutePath(name)) {
        // Absolute paths need no search: the stamp is looked up by folded spelling, without
        // touching the disk.
        const std::string path = folded(name);
        std::lock_guard<std::mutex> lock(_mutex);
        return pathVersionLocked(path);
    }
    uint64_t version = 0;
    resolve(name, &version);
    return version;
}

std::string FileUtils::resolve(const std::string& name, uint64_t* version) const {
    std::vector<std::string> paths;
    uint64_t changes = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (const Answer* kept = keptLocked(name)) {
            if (version) *version = versionLocked(*kept);
            return kept->path;
        }
        // The search works on a copy of the paths, so that slow disk calls run without the lock;
        // changes remembers the count, to detect a change made meanwhile.
        paths = _searchPaths;
        if (paths.empty()) paths.push_back(_resourceRoot);
        changes = _changes;
    }
    std::string found;
    for (const std::string& dir : paths) {
        std::string candidate = dir + name;
        if (statIs(candidate, S_IFREG)) {
            found = std::move(candidate);
            break;
        }
    }
    std::lock_guard<std::mutex> lock(_mutex);
    // Paths or files changed while we looked: answer, but keep nothing. The
    // count now is no older than any change the answer may miss.
    if (changes != _changes) {
        if (version) *version = _changes;
        return found;
    }
    std::string answer = found;
    keepLocked(name, std::move(found), version);
    return answer;
}

void FileUtils::setWritablePath(const std::string& root) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = withSlash(root);
    purgeLocked();
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

bool FileUtils::isFileExist(const std::string& name) const {
    if (isAbsolutePath(name)) return statIs(name, S_IFREG);
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (isAbsolutePath(path)) return statIs(path, S_IFDIR);
    for (const std::string& dir : getSearchPaths())
        if (statIs(dir + path, S_IFDIR)) return true;
    // Unlike the file search, which uses the root only when no search paths are set, this tries it
    // last in any case.
    return statIs(getDefaultResourceRootPath() + path, S_IFDIR);
}

bool FileUtils::getContents(const std::string& name, std::string* out, std::size_t limit) const {
    out->clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Checked on the open descriptor, so the test and the reads concern the same file even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > limit) {
        ENGINE_WARN("%s is larger than %zu bytes", path.c_str(), limit);
        ::close(fd);
        return false;
    }
    out->reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        // The file may grow while we read it; the limit still holds.
        if (out->size() + static_cast<std::size_t>(n) > limit) {
            ok = false;
            break;
        }
        out->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!ok) out->clear();
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    // The result is ignored: a file that cannot be read gives an empty string, the same as an
    // empty file.
    getContents(name, &text);
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string bytes;
    if (!getContents(name, &bytes)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool FileUtils::writeStringToFile(std::string_view data, const std::string& fullPath) const {
    const bool ok = writeWhole(data.data(), data.size(), fullPath);
    // Reported even after a failure, since opening may already have emptied or created the file,
    // and only after the write, so that answers found meanwhile are dropped too.
    noteFileChanged(fullPath);
    return ok;
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    const bool ok = writeWhole(data.data(), data.size(), fullPath);
    noteFileChanged(fullPath);
    return ok;
}

bool FileUtils::writeFileAtomically(std::string_view data, const std::string& fullPath) const {
    // commit() reports the change itself once the rename is done; an earlier failure leaves the
    // target as it was.
    return AtomicFile::writeAll(fullPath, data);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    const bool removed = ::unlink(fullPath.c_str()) == 0;
    noteFileChanged(fullPath);
    if (removed) return true;
    ENGINE_WARN("cannot remove %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::removeDirectory(const std::string& fullPath) const {
    std::error_code error;
    std::filesystem::remove_all(fullPath, error);
    // remove_all() may delete part of the tree before failing, and the single files are not known
    // here, so everything is purged either way.
    purgeResolved();
    if (error) {
        ENGINE_WARN("cannot remove folder %s: %s", fullPath.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    const bool renamed = ::rename(from.c_str(), to.c_str()) == 0;
    noteRenamed(from, to);
    if (renamed) return true;
    ENGINE_WARN("cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
}

// The folder test looks at both ends, because after a failed rename the folder is still at from.
void FileUtils::noteRenamed(const std::string& from, const std::string& to) const {
    // A folder moved takes every answer inside it along.
    const bool folder = statIs(to, S_IFDIR) || statIs(from, S_IFDIR);
    std::lock_guard<std::mutex> lock(_mutex);
    if (folder) {
        purgeLocked();
        return;
    }
    // Losing from may uncover a file in a later search path, and to may now hide one.
    changedLocked(from);
    changedLocked(to);
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    if (fullPath.empty()) return false;
    std::string path = fullPath;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (statIs(path, S_IFDIR)) return true;
    // Create each missing level in turn; mode 0755 goes through the umask.
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        // For "/a/b" the cuts fall at 2 and 4, giving "/a" and then "/a/b"; starting at 1 skips
        // the leading slash.
        if (pos != path.size() && path[pos] != '/') continue;
        std::string level = path.substr(0, pos);
        if (::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) {
            ENGINE_WARN("cannot create folder %s: %s", level.c_str(), std::strerror(errno));
            return false;
        }
    }
    // EEXIST is accepted above even for a regular file, so the result is checked to be a folder.
    // No kept answer is dropped, as resolve() looks only for regular files and a new folder has
    // none.
    return statIs(path, S_IFDIR);
}

std::vector<std::string> FileUtils::listFiles(const std::string& fullPath) const {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(fullPath, error), end;
    while (!error && it != end) {
        names.push_back(it->path().filename().string());
        it.increment(error);
    }
    // A listing cut short by an error is thrown away rather than returned in part.
    if (error) return {};
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
