#pragma once
// A small zip writer (tests and the data-archive build). Owns its minizip
// handle; destruction closes the archive as close() does.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct ZipEntryOptions {
    bool compress = true;
    uint32_t unixMode = 0100644;  // stored in the high 16 bits of the external attributes
    std::string password;         // empty: not encrypted
};

class ZipWriter {
public:
    ZipWriter() = default;
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Creates (or replaces) the archive file.
    bool open(const std::string& path);
    bool isOpen() const { return _handle != nullptr; }
    bool addEntry(const std::string& name, std::string_view data, const ZipEntryOptions& options = {});
    // A symbolic link entry whose data is the link target.
    bool addLink(const std::string& name, const std::string& target);
    // Writes the central directory; false when anything failed since open.
    bool close();

private:
    void* _handle = nullptr;  // zipFile
    bool _failed = false;
};

}  // namespace engine
