/*
 * Wraps a minizip handle as a cursor over the entries of one zip archive. After open, the caller
 * moves with goToFirstEntry and goToNextEntry, then opens, reads and closes the current entry; at
 * most one entry is open at a time, and moving closes it. An archive without entries has no
 * handle, only the _empty flag, so it reports a count of 0 and every move fails. isExtractable
 * judges an entry by its info alone, and the reading methods do not consult it.
 */
#include "engine/platform/ZipArchive.h"

#include <unzip.h>

#include <climits>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

unzFile handleOf(void* handle) { return static_cast<unzFile>(handle); }

constexpr uint32_t kUnixTypeMask = 0170000;
constexpr uint32_t kUnixLink = 0120000;
constexpr uint32_t kDosReparsePoint = 0x400;

constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kMaxCommentSize = 0xffff;

// The caller makes sure that at + width lies within bytes and that width is at most 4. The bytes
// 50 4b 05 06 give 0x06054b50.
uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

// An archive without entries is nothing but its end record (and comment).
// minizip searches for that record only after the first byte, so it cannot
// open one.
bool isEmptyArchive(const std::string& path) {
    std::string bytes;
    // The limit is the largest size an empty archive can have, 22 + 65535 = 65557 bytes, so a
    // bigger file is refused by the reader.
    if (!FileUtils::getInstance().getContents(path, &bytes, kEndRecordSize + kMaxCommentSize)) return false;
    if (bytes.size() < kEndRecordSize || littleEndian(bytes, 0, 4) != 0x06054b50u) return false;
    // Walks offsets 4 to 18 in two-byte steps; the four-byte size and offset are covered as two
    // halves each.
    for (std::size_t field = 4; field < 20; field += 2)
        if (littleEndian(bytes, field, 2) != 0) return false;  // disks, entry counts, directory size and offset
    // The comment must fill the rest exactly: a file of 30 bytes has to state a length of 8.
    return littleEndian(bytes, 20, 2) == bytes.size() - kEndRecordSize;
}

}  // namespace

ZipArchive::~ZipArchive() { close(); }

bool ZipArchive::open(const std::string& path) {
    // Lets one object be reused: the previous handle is released before it is overwritten.
    close();
    _handle = unzOpen64(path.c_str());
    if (!_handle) _empty = isEmptyArchive(path);
    return isOpen();
}

void ZipArchive::close() {
    // Cleared before the early return, since an empty archive has no handle to close.
    _empty = false;
    if (!_handle) return;
    if (_entryOpen) unzCloseCurrentFile(handleOf(_handle));
    _entryOpen = false;
    unzClose(handleOf(_handle));
    // Makes a second close harmless, such as the destructor's after an explicit one.
    _handle = nullptr;
}

bool ZipArchive::getGlobalInfo(uint64_t* entryCount) const {
    if (_empty) {
        *entryCount = 0;
        return true;
    }
    if (!_handle) return false;
    unz_global_info64 info;
    if (unzGetGlobalInfo64(handleOf(_handle), &info) != UNZ_OK) return false;
    *entryCount = info.number_entry;
    return true;
}

bool ZipArchive::goToFirstEntry() {
    if (!_handle) return false;
    if (_entryOpen) closeCurrentEntry();
    return unzGoToFirstFile(handleOf(_handle)) == UNZ_OK;
}

// False at the end of the list and on an error alike.
bool ZipArchive::goToNextEntry() {
    if (!_handle) return false;
    if (_entryOpen) closeCurrentEntry();
    return unzGoToNextFile(handleOf(_handle)) == UNZ_OK;
}

bool ZipArchive::openCurrentEntry(const std::string& password) {
    if (!_handle) return false;
    // Opening the same entry again restarts it from its first byte.
    if (_entryOpen) closeCurrentEntry();
    int rc = password.empty() ? unzOpenCurrentFile(handleOf(_handle))
                              : unzOpenCurrentFilePassword(handleOf(_handle), password.c_str());
    _entryOpen = rc == UNZ_OK;
    return _entryOpen;
}

bool ZipArchive::getCurrentEntryInfo(ZipEntryInfo* info) const {
    if (!_handle) return false;
    unz_file_info64 raw;
    // The first call only fetches the sizes; the second fills a name buffer of the length found.
    // *info is written after both succeed, so a failure leaves it untouched.
    if (unzGetCurrentFileInfo64(handleOf(_handle), &raw, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // The stored name length is 16 bits, so this buffer is bounded.
    std::string name(raw.size_filename, '\0');
    if (raw.size_filename > 0 &&
        unzGetCurrentFileInfo64(handleOf(_handle), nullptr, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                nullptr, 0) != UNZ_OK)
        return false;
    info->name = std::move(name);
    info->compressedSize = raw.compressed_size;
    info->uncompressedSize = raw.uncompressed_size;
    info->crc = static_cast<uint32_t>(raw.crc);
    info->versionMadeBy = static_cast<uint16_t>(raw.version);
    info->externalAttributes = static_cast<uint32_t>(raw.external_fa);
    info->encrypted = (raw.flag & 1u) != 0;
    return true;
}

std::string ZipArchive::getCurrentEntryName() const {
    ZipEntryInfo info;
    if (!getCurrentEntryInfo(&info)) return std::string();
    return info.name;
}

// Gives the number of bytes read, 0 at the end of the entry and a negative value on error.
int ZipArchive::readCurrentEntry(void* buffer, unsigned size) {
    if (!_handle || !_entryOpen) return -1;
    // The count is returned as an int, so a larger request is cut to INT_MAX; callers loop until 0
    // rather than expect a full buffer.
    if (size > static_cast<unsigned>(INT_MAX)) size = static_cast<unsigned>(INT_MAX);
    return unzReadCurrentFile(handleOf(_handle), buffer, size);
}

bool ZipArchive::closeCurrentEntry() {
    if (!_handle || !_entryOpen) return false;
    // Cleared before the call, so an entry whose close fails is not closed twice.
    _entryOpen = false;
    int rc = unzCloseCurrentFile(handleOf(_handle));
    if (rc == UNZ_CRCERROR) ENGINE_WARN("zip entry failed its CRC check");
    return rc == UNZ_OK;
}

bool ZipArchive::isSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Matches anywhere, so a name such as "a..b" is refused as well.
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    // A name holding a NUL would end early once used as a C string.
    if (name.find('\0') != std::string_view::npos) return false;
    // An empty component: "a//b" or a trailing "/".
    if (name.find("//") != std::string_view::npos || name.back() == '/') return false;
    return true;
}

bool ZipArchive::isLinkEntry(const ZipEntryInfo& info) {
    // The Unix mode sits in the upper 16 bits: 0xA1FF0000 gives 0120777, whose type bits equal
    // kUnixLink. Both tests run whatever versionMadeBy says.
    uint32_t unixMode = info.externalAttributes >> 16;
    if ((unixMode & kUnixTypeMask) == kUnixLink) return true;
    return (info.externalAttributes & kDosReparsePoint) != 0;
}

bool ZipArchive::isExtractable(const ZipEntryInfo& info) { return isSafeEntryName(info.name) && !isLinkEntry(info); }

}  // namespace engine
