#pragma once
// Extraction of the flat data archive. Every entry must carry a safe name
// (no path, no "..", no link): any refused or unwritable entry makes the
// extraction fail. Entries are first written into a temporary folder beside
// the destination and moved into place only when all of them were written,
// so a failed or interrupted unpack leaves the files already there whole.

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
    // Extracts every entry into the folder, replacing files of the same name
    // (the overwrite flag has no effect). True only when every entry landed.
    bool unzipFileToAndOverWrite(const std::string& destination, bool overwrite);
    // Creates the folder (mode 0755, parents included); true when it exists.
    static bool createDirectory(const std::string& path);

private:
    engine::ZipArchive _archive;
    std::string _password;  // entries open without one while empty
};

// Opens the archive and extracts it into the destination folder.
bool unzip(const std::string& destination, const std::string& archivePath);
