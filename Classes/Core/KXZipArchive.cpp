#include "Core/KXZipArchive.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// No single table comes near this; anything larger is a damaged or hostile archive.
constexpr uint64_t kMaxEntryBytes = 64ull * 1024ull * 1024ull;

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A sibling of the destination, so the final renames stay on one file system.
std::string stagingFolderFor(const std::string& destination) {
    std::string dest = withoutTrailingSlash(destination);
    std::string::size_type slash = dest.rfind('/');
    std::string parent = slash == std::string::npos ? std::string(".") : dest.substr(0, slash);
    std::string base = slash == std::string::npos ? dest : dest.substr(slash + 1);
    if (parent.empty()) parent = "/";
    if (base.empty()) base = "root";
    return withoutTrailingSlash(parent) + "/." + base + ".unpack-" + std::to_string(::getpid());
}

}  // namespace

bool KXZipArchive::unzipOpenFile(const std::string& path) {
    if (!_archive.open(path)) return false;
    uint64_t count = 0;
    if (_archive.getGlobalInfo(&count)) ENGINE_LOG("%lu  entries in the zip file", static_cast<unsigned long>(count));
    return _archive.isOpen();
}

bool KXZipArchive::createDirectory(const std::string& path) {
    return engine::FileUtils::getInstance().createDirectory(path);
}

bool KXZipArchive::unzipFileToAndOverWrite(const std::string& destination, bool /*overwrite*/) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!_archive.isOpen()) return false;
    uint64_t count = 0;
    if (!_archive.getGlobalInfo(&count) || count == 0 || !_archive.goToFirstEntry()) {
        ENGINE_WARN("zip archive has no readable entries");
        return false;
    }
    const std::string dest = withoutTrailingSlash(destination);
    if (!createDirectory(dest)) {
        ENGINE_WARN("cannot create %s", dest.c_str());
        return false;
    }
    std::string staging = stagingFolderFor(destination);
    files.removeDirectory(staging);
    if (!createDirectory(staging)) {
        // The parent may be read-only; inside the destination works as well.
        staging = dest + "/.unpack-" + std::to_string(::getpid());
        files.removeDirectory(staging);
        if (!createDirectory(staging)) {
            ENGINE_WARN("cannot create a staging folder for %s", dest.c_str());
            return false;
        }
    }

    bool result = true;
    std::vector<char> buffer(kCopyBufferSize);
    bool more = true;
    while (result && more) {
        engine::ZipEntryInfo info;
        if (!_archive.getCurrentEntryInfo(&info)) {
            ENGINE_WARN("zip entry information cannot be read");
            result = false;
            break;
        }
        // The archive is flat: a sub-folder entry cannot be placed either.
        if (!engine::ZipArchive::isExtractable(info) || info.name.find('/') != std::string::npos) {
            ENGINE_WARN("zip entry refused: unsafe name or link");
            result = false;
            break;
        }
        if (!_archive.openCurrentEntry(_password)) {
            ENGINE_WARN("zip entry cannot be opened");
            result = false;
            break;
        }
        ENGINE_LOG("filename = %s", info.name.c_str());
        std::string target = staging + "/" + info.name;
        FILE* out = std::fopen(target.c_str(), "wb");
        if (out == nullptr) {
            ENGINE_WARN("cannot write %s", target.c_str());
            result = false;
        } else {
            uint64_t total = 0;
            for (;;) {
                int got = _archive.readCurrentEntry(buffer.data(), kCopyBufferSize);
                if (got == 0) break;
                if (got < 0) {
                    ENGINE_WARN("zip entry data is damaged");
                    result = false;
                    break;
                }
                total += static_cast<uint64_t>(got);
                if (total > kMaxEntryBytes) {
                    ENGINE_WARN("zip entry is larger than allowed");
                    result = false;
                    break;
                }
                if (std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out) != static_cast<size_t>(got)) {
                    ENGINE_WARN("cannot write %s", target.c_str());
                    result = false;
                    break;
                }
            }
            if (std::fflush(out) != 0 || ::fsync(fileno(out)) != 0) result = false;
            if (std::fclose(out) != 0) result = false;
        }
        if (!_archive.closeCurrentEntry()) {
            ENGINE_WARN("zip entry failed its check");
            result = false;
        }
        more = _archive.goToNextEntry();
    }

    if (result) {
        for (const std::string& name : files.listFiles(staging)) {
            if (!files.renameFile(staging + "/" + name, dest + "/" + name)) {
                ENGINE_WARN("cannot move %s into place", name.c_str());
                result = false;
            }
        }
    }
    files.removeDirectory(staging);
    return result;
}

bool unzip(const std::string& destination, const std::string& archivePath) {
    KXZipArchive archive;
    if (!archive.unzipOpenFile(archivePath)) ENGINE_WARN("cant't open %s", archivePath.c_str());
    return archive.unzipFileToAndOverWrite(destination, true);
}
