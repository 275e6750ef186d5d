#pragma once
// Parsed layout files kept by file name, so a screen that builds many nodes
// from one file reads and parses it once. Give it to a LayoutReader with
// setDocumentCache; the reader looks every file and sub-document up here
// first and stores each file it parsed. Only well-formed files are stored,
// so a broken file is refused, and logged, on every read as without cache.
//
// Ownership: the cache holds the parsed forms it stores; a reader does not
// own the cache, which must outlive the reads that use it. Bounded: past
// its capacity the file stored first is dropped. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"

namespace engine {

class LayoutDocumentCache {
public:
    static constexpr std::size_t kDefaultCapacity = 16;

    // A capacity of 0 becomes 1.
    explicit LayoutDocumentCache(std::size_t capacity = kDefaultCapacity);

    // The parsed file, or null when it is not held.
    std::shared_ptr<const Variant> find(const std::string& fileName) const;
    void store(const std::string& fileName, std::shared_ptr<const Variant> document);
    void clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    std::size_t capacity() const { return _capacity; }

private:
    std::size_t _capacity;
    std::vector<std::pair<std::string, std::shared_ptr<const Variant>>> _entries;  // the oldest first
};

}  // namespace engine
