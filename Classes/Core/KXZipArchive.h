#pragma once
// Extraction of the flat data archive. An entry with an unsafe name (a ".."
// segment, an absolute path, a link) or one that cannot be written makes the
// extraction fail; an otherwise safe entry inside a sub-folder has no place
// in the flat destination and is skipped. An archive without entries is a
// success. Entries are first written into a staging folder inside the
// destination and moved into place as one set only when all of them were
// written; a move that fails part-way puts the old tables back, so a failed
// or interrupted unpack leaves the files already there whole.

#include <string>

#include "engine/platform/ZipArchive.h"

class KXZipArchive {
public:
    static constexpr unsigned kCopyBufferSize = 4096;

    KXZipArchive() = default;
    KXZipArchive(const KXZipArchive&) = delete;
    KXZipArchive& operator=(const KXZipArchive&) = delete;

    // Opens the archive; true when it is open.
    bool unzipOpenFile(const std::string& path);
    // Extracts every flat entry into the folder, replacing files of the same
    // name (the overwrite flag has no effect). True only when every flat
    // entry landed.
    bool unzipFileToAndOverWrite(const std::string& destination, bool overwrite);
    // Creates the folder (mode 0755, parents included); true when it exists.
    static bool createDirectory(const std::string& path);

private:
    engine::ZipArchive _archive;
    std::string _password;  // entries open without one while empty
};

// Opens the archive and extracts it into the destination folder.
bool unzip(const std::string& destination, const std::string& archivePath);
