/*
 * Replaces a file through a temporary sibling: open() sweeps leftovers and creates it, write()
 * appends, and commit() syncs, closes and renames it over the target. _fd and _temp track what is
 * still to be cleaned up, and discard() closes and unlinks whatever they name. _failed latches a
 * write error, so later writes and the commit refuse until open() starts again. A successful
 * commit also tells FileUtils, whose kept answers about the target may have changed.
 */
#include "engine/platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Shared by all instances in the process; together with the process id it keeps two writers of one
// target from picking the same name.
std::atomic<unsigned> g_counter{0};

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The writer's process id of a temporary name "<target>.tmp.<pid>.<n>", or
// 0 when the name is not one of ours.
pid_t writerOf(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    std::size_t at = prefix.size();
    long long pid = 0;
    std::size_t digits = 0;
    // Ten digits at most keep the value far from overflow; an eleventh digit then fails the test
    // for '.' below. With the prefix "save.tmp.", the name "save.tmp.412.7" gives 412.
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9' && digits < 10; ++at, ++digits)
        pid = pid * 10 + (name[at] - '0');
    if (digits == 0 || at >= name.size() || name[at] != '.' || at + 1 >= name.size()) return 0;
    for (std::size_t i = at + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return 0;
    return pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}

bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

AtomicFile::AtomicFile(std::string targetPath) : _target(std::move(targetPath)) {}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::removeStaleTemporaries(const std::string& targetPath) {
    const std::string folder = folderOf(targetPath);
    const std::string prefix = baseNameOf(targetPath) + ".tmp.";
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        const pid_t writer = writerOf(name, prefix);
        // Our own process may be writing it now; a writer that still runs
        // elsewhere (or whose state we may not see) too.
        if (writer == 0 || writer == ::getpid()) continue;
        // Signal 0 delivers nothing and only tests for the process. EPERM means it exists but is
        // not ours, so only ESRCH proves the writer gone.
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        stale.push_back(folder + "/" + name);
    }
    ::closedir(listing);
    // Unlinking waits until the listing is closed, so the folder does not change under readdir().
    // ENOENT is silent because another process may have swept the same name first.
    for (const std::string& path : stale) {
        if (::unlink(path.c_str()) == 0)
            ENGINE_LOG("removed %s, left by a writer that died", path.c_str());
        else if (errno != ENOENT)
            ENGINE_WARN("cannot remove %s: %s", path.c_str(), std::strerror(errno));
    }
}

bool AtomicFile::open() {
    discard();
    _failed = false;
    removeStaleTemporaries(_target);
    // Our own unique name with O_EXCL instead of mkstemp: mkstemp's 0600
    // would need a chmod, and the right mode needs the umask, which we must
    // not change to read.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string candidate = _target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(g_counter++);
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            _fd = fd;
            _temp = std::move(candidate);
            return true;
        }
        // Only a name collision is worth another number; other errors, such as a missing folder,
        // would just repeat.
        if (errno != EEXIST) break;
    }
    ENGINE_WARN("cannot create a temporary file for %s: %s", _target.c_str(), std::strerror(errno));
    _failed = true;
    return false;
}

bool AtomicFile::write(const void* data, std::size_t size) {
    if (_fd < 0 || _failed) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // write() may take fewer bytes than asked, so the loop advances by n; an interrupted call
        // is simply repeated.
        ssize_t n = ::write(_fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ENGINE_WARN("write of %s failed: %s", _temp.c_str(), n < 0 ? std::strerror(errno) : "no progress");
            _failed = true;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFile::commit() {
    if (_fd < 0 || _failed) {
        discard();
        return false;
    }
    // The bytes must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file. close() runs even when fsync() failed, and _fd is reset so that discard()
    // cannot close it twice.
    bool ok = ::fsync(_fd) == 0;
    ok = (::close(_fd) == 0) && ok;
    _fd = -1;
    if (ok && ::rename(_temp.c_str(), _target.c_str()) != 0) {
        ENGINE_WARN("cannot rename %s to %s: %s", _temp.c_str(), _target.c_str(), std::strerror(errno));
        ok = false;
    }
    if (!ok) {
        discard();
        return false;
    }
    // The temporary name no longer exists; clearing it keeps the destructor from unlinking that
    // path.
    _temp.clear();
    FileUtils::getInstance().noteFileChanged(_target);
    // The rename is only durable once the folder entry is on disk.
    if (!syncFolder(folderOf(_target))) ENGINE_WARN("cannot sync the folder of %s", _target.c_str());
    return true;
}

void AtomicFile::discard() {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
    if (!_temp.empty()) {
        ::unlink(_temp.c_str());
        _temp.clear();
    }
}

bool AtomicFile::writeAll(const std::string& targetPath, std::string_view data) {
    AtomicFile file(targetPath);
    return file.open() && file.write(data) && file.commit();
}

}  // namespace engine
