/*
 * Unpacks a flat zip archive in two phases. After unzipOpenFile, unzipFileToAndOverWrite checks
 * each entry and writes it into a staging folder; only when that loop succeeds does replaceAsASet
 * move the files into the destination. A refused entry, damaged data or a failed write ends the
 * loop before any table there has been replaced. The free function unzip does the whole run with a
 * fresh KXZipArchive.
 */
#include "Core/KXZipArchive.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// No single table comes near this; anything larger is a damaged or hostile archive.
constexpr uint64_t kMaxEntryBytes = 64ull * 1024ull * 1024ull;
// Inside the destination: the renames stay in one folder tree of the
// writable path, and nothing is written beside it.
constexpr const char* kStagingFolder = ".unpack-new";
constexpr const char* kAsideFolder = ".unpack-old";

// Lets callers append "/" and a name without doubling the slash: "data//" becomes "data", while
// "/" alone is kept.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Flat entries are written, InSubFolder entries are skipped, and one Refused entry fails the whole
// unpack.
enum class EntryKind { Flat, InSubFolder, Refused };

EntryKind kindOf(const engine::ZipEntryInfo& info) {
    // Tested before the name, since a link may carry a perfectly ordinary name.
    if (engine::ZipArchive::isLinkEntry(info)) return EntryKind::Refused;
    if (info.name.find('/') == std::string::npos)
        return engine::ZipArchive::isSafeEntryName(info.name) ? EntryKind::Flat : EntryKind::Refused;
    // A folder entry ("sub/") or a file inside one.
    std::string name = info.name;
    // Drops the slash that marks a folder entry, so "sub/" is judged as "sub". An unsafe path with
    // folders in it is still refused, not merely skipped.
    if (name.size() > 1 && name.back() == '/') name.pop_back();
    return engine::ZipArchive::isSafeEntryName(name) ? EntryKind::InSubFolder : EntryKind::Refused;
}

// Moves the staged tables over the destination's as one set: the old tables
// of those names go aside first, and a rename that fails part-way puts them
// back, so the destination never holds a mix of both.
bool replaceAsASet(const std::string& staging, const std::string& aside, const std::string& dest) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The staged names define the set; destination files with other names are not touched.
    const std::vector<std::string> names = files.listFiles(staging);
    if (!files.createDirectory(aside)) return false;
    std::vector<std::string> setAside;
    std::vector<std::string> placed;
    bool ok = true;
    for (const std::string& name : names) {
        // A name without an old file never enters setAside. The rollback below relies on this to
        // tell new tables from replaced ones.
        if (!files.isFileExist(dest + "/" + name)) continue;
        if (!files.renameFile(dest + "/" + name, aside + "/" + name)) {
            ok = false;
            break;
        }
        setAside.push_back(name);
    }
    for (std::size_t i = 0; ok && i < names.size(); ++i) {
        if (!files.renameFile(staging + "/" + names[i], dest + "/" + names[i])) {
            ok = false;
            break;
        }
        placed.push_back(names[i]);
    }
    if (ok) return true;
    // Undoes the move. Say a, b and c are staged and only a existed before: if placing c fails, b
    // is removed because it is new, and the old a is renamed back over the new one.
    for (const std::string& name : placed)
        if (std::find(setAside.begin(), setAside.end(), name) == setAside.end()) files.removeFile(dest + "/" + name);
    for (const std::string& name : setAside)
        if (!files.renameFile(aside + "/" + name, dest + "/" + name))
            ENGINE_ERROR("cannot put the old %s back; it stays in %s", name.c_str(), aside.c_str());
    return false;
}

}  // namespace

bool KXZipArchive::unzipOpenFile(const std::string& path) {
    if (!_archive.open(path)) return false;
    uint64_t count = 0;
    // The count is only logged here; an unreadable directory is turned into a failure later, in
    // unzipFileToAndOverWrite.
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
    if (!_archive.getGlobalInfo(&count)) {
        ENGINE_WARN("zip archive has no readable directory");
        return false;
    }
    if (count == 0) return true;  // nothing to unpack
    if (!_archive.goToFirstEntry()) {
        ENGINE_WARN("zip archive has no readable entries");
        return false;
    }
    const std::string dest = withoutTrailingSlash(destination);
    if (!createDirectory(dest)) {
        ENGINE_WARN("cannot create %s", dest.c_str());
        return false;
    }
    const std::string staging = dest + "/" + kStagingFolder;
    const std::string aside = dest + "/" + kAsideFolder;
    // Left over by an unpack that did not finish.
    files.removeDirectory(staging);
    files.removeDirectory(aside);
    if (!createDirectory(staging)) {
        ENGINE_WARN("cannot create a staging folder for %s", dest.c_str());
        return false;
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
        const EntryKind kind = kindOf(info);
        // Decided before the name becomes part of a path, so a refused name is never opened for
        // writing.
        if (kind == EntryKind::Refused) {
            ENGINE_WARN("zip entry refused: unsafe name or link");
            result = false;
            break;
        }
        if (kind == EntryKind::InSubFolder) {
            // The archive is flat; such an entry has no place to land.
            ENGINE_LOG("zip entry in a sub-folder skipped: %s", info.name.c_str());
            more = _archive.goToNextEntry();
            continue;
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
            // A positive result is a number of bytes, 0 is the end of the entry and a negative
            // value is an error.
            for (;;) {
                int got = _archive.readCurrentEntry(buffer.data(), kCopyBufferSize);
                if (got == 0) break;
                if (got < 0) {
                    ENGINE_WARN("zip entry data is damaged");
                    result = false;
                    break;
                }
                total += static_cast<uint64_t>(got);
                // Counts the bytes really unpacked instead of relying on a size stated in the
                // archive, and tests before writing. An entry of exactly 64 MiB (67108864 bytes,
                // 16384 full buffers) passes; one byte more fails.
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
            // fflush hands the stdio buffer to the system and fsync then asks for it to reach
            // storage, so the order matters. Both come before the renames, so that a table moved
            // into place already has its content on disk.
            if (std::fflush(out) != 0 || ::fsync(fileno(out)) != 0) result = false;
            if (std::fclose(out) != 0) result = false;
        }
        // Runs after a failed write too, so the entry does not stay open. It can also fail an
        // entry whose bytes were all read without error.
        if (!_archive.closeCurrentEntry()) {
            ENGINE_WARN("zip entry failed its check");
            result = false;
        }
        more = _archive.goToNextEntry();
    }

    // Skipped after any failure above, so an incomplete staging folder is never moved.
    if (result && !replaceAsASet(staging, aside, dest)) {
        ENGINE_WARN("cannot move the unpacked tables into place; the old ones stay");
        result = false;
    }
    files.removeDirectory(staging);
    files.removeDirectory(aside);
    // A new data set, whatever the steps above told of: every kept file
    // answer and every parse made from the old files is read again.
    files.purgeCachedEntries();
    return result;
}

bool unzip(const std::string& destination, const std::string& archivePath) {
    KXZipArchive archive;
    // Only logged, because the extraction below returns false by itself when the archive is not
    // open.
    if (!archive.unzipOpenFile(archivePath)) ENGINE_WARN("cant't open %s", archivePath.c_str());
    return archive.unzipFileToAndOverWrite(destination, true);
}
