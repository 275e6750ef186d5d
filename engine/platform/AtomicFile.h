#pragma once
// A file replaced whole or not at all. Bytes go to a temporary file in the
// target's folder; commit() fsyncs it, renames it over the target and fsyncs
// the folder. Destroying an uncommitted AtomicFile removes the temporary file
// and leaves the old target untouched. A writer that dies mid-write leaves its
// temporary file behind; the next open of the same target removes it.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    explicit AtomicFile(std::string targetPath);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file (mode 0666 less the umask).
    bool open();
    // Appends bytes; a failed write poisons the file so commit() refuses.
    bool write(const void* data, std::size_t size);
    bool write(std::string_view data) { return write(data.data(), data.size()); }
    bool commit();
    // Drops the temporary file; the target is not touched.
    void discard();

    const std::string& targetPath() const { return _target; }
    const std::string& tempPath() const { return _temp; }

    // open + write + commit.
    static bool writeAll(const std::string& targetPath, std::string_view data);
    // Removes the temporary files of this target whose writer process is gone
    // (those of this process and of live processes stay).
    static void removeStaleTemporaries(const std::string& targetPath);

private:
    std::string _target;
    std::string _temp;
    int _fd = -1;
    bool _failed = false;
};

}  // namespace engine
