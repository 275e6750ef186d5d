/*
 * Writes entries one at a time through minizip: addEntry opens, fills and closes its entry before
 * it returns, so none stays open between calls. An oversized or failed entry sets _failed, which
 * makes the next close() return false even when the central directory itself was written. open()
 * first closes any earlier archive and then clears the flag.
 */
#include "engine/platform/ZipWriter.h"

#include <zip.h>
#include <zlib.h>

#include <climits>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

zipFile handleOf(void* handle) { return static_cast<zipFile>(handle); }

// Made by Unix (3), zip 2.0, so readers take the high attribute bits as a mode.
constexpr uLong kVersionMadeBy = (3u << 8) | 20u;

}  // namespace

ZipWriter::~ZipWriter() { close(); }

bool ZipWriter::open(const std::string& path) {
    close();
    _failed = false;
    _handle = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!_handle) ENGINE_WARN("cannot create zip %s", path.c_str());
    return _handle != nullptr;
}

bool ZipWriter::addEntry(const std::string& name, std::string_view data, const ZipEntryOptions& options) {
    if (!_handle) return false;
    // The casts below narrow the size to unsigned, so a larger one would be cut short without
    // notice.
    if (data.size() > UINT_MAX) {
        _failed = true;
        return false;
    }
    zip_fileinfo info;
    std::memset(&info, 0, sizeof info);
    // Octal 0100644 is 0x81A4, so the default mode gives 0x81A40000.
    info.external_fa = static_cast<uLong>(options.unixMode) << 16;
    const char* password = options.password.empty() ? nullptr : options.password.c_str();
    // Traditional encryption needs the entry's CRC up front.
    uLong crc = password ? crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())) : 0;
    int method = options.compress ? Z_DEFLATED : 0;
    int level = options.compress ? Z_DEFAULT_COMPRESSION : 0;
    int rc =
        zipOpenNewFileInZip4(handleOf(_handle), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level, 0,
                             -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password, crc, kVersionMadeBy, 0);
    if (rc != ZIP_OK) {
        _failed = true;
        return false;
    }
    bool ok = data.empty() ||
              zipWriteInFileInZip(handleOf(_handle), data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
    // The close call stands left of &&, so the entry is closed even after a failed write.
    ok = zipCloseFileInZip(handleOf(_handle)) == ZIP_OK && ok;
    if (!ok) _failed = true;
    return ok;
}

bool ZipWriter::addLink(const std::string& name, const std::string& target) {
    ZipEntryOptions options;
    options.compress = false;
    options.unixMode = 0120777;
    return addEntry(name, target, options);
}

bool ZipWriter::close() {
    if (!_handle) return false;
    bool ok = zipClose(handleOf(_handle), nullptr) == ZIP_OK && !_failed;
    // Dropped whatever zipClose returned, so a second close() just returns false.
    _handle = nullptr;
    return ok;
}

}  // namespace engine
