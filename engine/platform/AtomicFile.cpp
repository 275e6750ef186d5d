#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::atomic<unsigned> g_counter{0};

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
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

bool AtomicFile::open() {
    discard();
    _failed = false;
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
    _temp.clear();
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
