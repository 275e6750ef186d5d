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

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool statIs(const std::string& path, mode_t kind) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & S_IFMT) == kind;
}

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

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = withSlash(path);
    ++_searchPathGeneration;
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

std::string FileUtils::resolveEntry(const std::string& path) const {
    if (isAbsolutePath(path)) return withSlash(path);
    return withSlash(_resourceRoot + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    for (const std::string& path : paths) {
        std::string entry = resolveEntry(path);
        if (std::find(_searchPaths.begin(), _searchPaths.end(), entry) == _searchPaths.end())
            _searchPaths.push_back(std::move(entry));
    }
    ++_searchPathGeneration;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string entry = resolveEntry(path);
    if (std::find(_searchPaths.begin(), _searchPaths.end(), entry) != _searchPaths.end()) return;
    if (front)
        _searchPaths.insert(_searchPaths.begin(), std::move(entry));
    else
        _searchPaths.push_back(std::move(entry));
    ++_searchPathGeneration;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    if (isAbsolutePath(name)) return name;
    std::vector<std::string> paths;
    std::string root;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        paths = _searchPaths;
        root = _resourceRoot;
    }
    if (paths.empty()) paths.push_back(root);
    for (const std::string& dir : paths) {
        std::string candidate = dir + name;
        if (statIs(candidate, S_IFREG)) return candidate;
    }
    return std::string();
}

void FileUtils::setWritablePath(const std::string& root) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = withSlash(root);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return statIs(path, S_IFREG);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (isAbsolutePath(path)) return statIs(path, S_IFDIR);
    for (const std::string& dir : getSearchPaths())
        if (statIs(dir + path, S_IFDIR)) return true;
    return statIs(getDefaultResourceRootPath() + path, S_IFDIR);
}

bool FileUtils::getContents(const std::string& name, std::string* out, std::size_t limit) const {
    out->clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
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
    getContents(name, &text);
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string bytes;
    if (!getContents(name, &bytes)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool FileUtils::writeStringToFile(std::string_view data, const std::string& fullPath) const {
    return writeWhole(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeWhole(data.data(), data.size(), fullPath);
}

bool FileUtils::writeFileAtomically(std::string_view data, const std::string& fullPath) const {
    return AtomicFile::writeAll(fullPath, data);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    if (::unlink(fullPath.c_str()) == 0) return true;
    ENGINE_WARN("cannot remove %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::removeDirectory(const std::string& fullPath) const {
    std::error_code error;
    std::filesystem::remove_all(fullPath, error);
    if (error) {
        ENGINE_WARN("cannot remove folder %s: %s", fullPath.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    ENGINE_WARN("cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    if (fullPath.empty()) return false;
    std::string path = fullPath;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (statIs(path, S_IFDIR)) return true;
    // Create each missing level in turn; mode 0755 goes through the umask.
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        std::string level = path.substr(0, pos);
        if (::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) {
            ENGINE_WARN("cannot create folder %s: %s", level.c_str(), std::strerror(errno));
            return false;
        }
    }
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
    if (error) return {};
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
