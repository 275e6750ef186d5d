#pragma once
// Parsed layout files kept by file name, so a screen that builds many nodes
// from one file reads and parses it once. Give it to a LayoutReader with
// setDocumentCache; the reader looks every file and sub-document up here
// first and stores each file it parsed. Only well-formed files are stored,
// so a broken file is refused, and logged, on every read as without cache.
// A file held is given as stored until dropChangedFiles finds that its own
// file may have changed since (its FileUtils version moved).
//
// Beside a file it keeps the plan built from it (LayoutPlan.h), so cells
// built from one file share one reading of its nodes; storing the file
// again drops its plan.
//
// The cache also keeps the sprite frames the files name as the readers
// resolved them, found or not, so that a screen building many nodes looks
// each name up once (and logs a missing one once). They are kept only while
// the sprite-frame cache and the file answers stay unchanged.
//
// Ownership: the cache holds the parsed forms it stores and retains the
// frames; a reader does not own the cache, which must outlive the reads
// that use it. Bounded: past its capacity the file stored first is dropped.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutPlan.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class LayoutDocumentCache {
public:
    static constexpr std::size_t kDefaultCapacity = 16;

    // A capacity of 0 becomes 1.
    explicit LayoutDocumentCache(std::size_t capacity = kDefaultCapacity);

    // The parsed file, or null when it is not held.
    std::shared_ptr<const Variant> find(const std::string& fileName) const;
    // fileVersion is the file's FileUtils version taken before it was read;
    // without it, the version now.
    void store(const std::string& fileName, std::shared_ptr<const Variant> document, uint64_t fileVersion);
    void store(const std::string& fileName, std::shared_ptr<const Variant> document);
    void clear();
    // For a cache that outlives screens: drops each file held whose own file
    // may have changed since it was read (all of them after a folder-wide
    // change). Cheap while no file changed.
    void dropChangedFiles();

    // The plan kept for the file, or null. A plan is kept only for a file
    // held, and only when it was made from the parsed form held.
    std::shared_ptr<const LayoutPlan> findPlan(const std::string& fileName) const;
    void storePlan(const std::string& fileName, std::shared_ptr<const LayoutPlan> plan);

    // True when the name was resolved since the sprite frames and files last
    // changed; *frame is then the answer (null: no frame and no image).
    bool findFrame(const std::string& name, SpriteFrame** frame);
    void storeFrame(const std::string& name, SpriteFrame* frame);

    std::size_t size() const { return _entries.size(); }
    std::size_t capacity() const { return _capacity; }

private:
    void dropStaleFrames();

    std::size_t _capacity;
    struct Entry {
        std::string name;
        std::shared_ptr<const Variant> document;
        std::shared_ptr<const LayoutPlan> plan;
        uint64_t fileVersion = 0;
    };
    // The file's entry, or null.
    Entry* entryFor(const std::string& fileName);
    const Entry* entryFor(const std::string& fileName) const {
        return const_cast<LayoutDocumentCache*>(this)->entryFor(fileName);
    }
    std::vector<Entry> _entries;  // the oldest first
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    // The sprite-frame and file generations the frames were resolved in.
    uint64_t _frameGeneration = 0;
    uint64_t _fileGeneration = 0;
    // The file generation the held files were last checked in.
    uint64_t _checkedGeneration;
};

}  // namespace engine
