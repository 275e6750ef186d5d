#pragma once
// Reading of zip archives with the entry walk: open, global info, first and
// next entry, open the current entry (with or without password), entry info
// and name, read in chunks, close. The archive owns its minizip handle and
// closes it (and any open entry) on destruction. Not thread-safe: one walk
// per object. Archive bytes are data: errors are return values, never crashes.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct ZipEntryInfo {
    std::string name;  // as stored, may hold any byte including NUL
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    uint32_t crc = 0;
    uint16_t versionMadeBy = 0;       // high byte: host system (3 = Unix)
    uint32_t externalAttributes = 0;  // high 16 bits: Unix mode when present
    bool encrypted = false;
};

class ZipArchive {
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // An archive without entries opens too (and walks no entry).
    bool open(const std::string& path);
    bool isOpen() const { return _handle != nullptr || _empty; }
    void close();

    // Number of entries from the central directory; false when not open or
    // the directory cannot be read.
    bool getGlobalInfo(uint64_t* entryCount) const;

    // Entry walk. Both return false when there is no such entry or on error.
    bool goToFirstEntry();
    bool goToNextEntry();

    // Opens the current entry for reading; an empty password opens without one.
    // The system minizip may be built without decryption: a password then
    // always fails to open.
    bool openCurrentEntry(const std::string& password = std::string());
    bool getCurrentEntryInfo(ZipEntryInfo* info) const;
    std::string getCurrentEntryName() const;
    // Reads up to size bytes of the open entry: the count read, 0 at its end,
    // negative on error.
    int readCurrentEntry(void* buffer, unsigned size);
    // False when the entry's data failed its CRC check or none was open.
    bool closeCurrentEntry();

    // The entry-name check for extraction: false for a name that is empty,
    // absolute, contains "..", a backslash or a NUL, or has an empty
    // component ("a//b", "dir/").
    static bool isSafeEntryName(std::string_view name);
    // A symbolic link by its Unix mode bits, or an NTFS reparse point.
    static bool isLinkEntry(const ZipEntryInfo& info);
    // Safe name and not a link.
    static bool isExtractable(const ZipEntryInfo& info);

private:
    void* _handle = nullptr;  // unzFile
    bool _entryOpen = false;
    bool _empty = false;  // open, with no entries and no minizip handle
};

}  // namespace engine
