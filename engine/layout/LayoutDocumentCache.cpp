#include "engine/layout/LayoutDocumentCache.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

LayoutDocumentCache::LayoutDocumentCache(std::size_t capacity)
    : _capacity(std::max<std::size_t>(1, capacity)), _checkedGeneration(FileUtils::getInstance().generation()) {}

LayoutDocumentCache::Entry* LayoutDocumentCache::entryFor(const std::string& fileName) {
    auto held =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.name == fileName; });
    return held == _entries.end() ? nullptr : &*held;
}

std::shared_ptr<const Variant> LayoutDocumentCache::find(const std::string& fileName) const {
    const Entry* entry = entryFor(fileName);
    return entry ? entry->document : nullptr;
}

void LayoutDocumentCache::store(const std::string& fileName, std::shared_ptr<const Variant> document) {
    store(fileName, std::move(document), FileUtils::getInstance().versionOf(fileName));
}

void LayoutDocumentCache::store(const std::string& fileName, std::shared_ptr<const Variant> document,
                                uint64_t fileVersion) {
    if (!document) return;
    if (Entry* held = entryFor(fileName)) {
        held->document = std::move(document);
        held->plan.reset();
        held->fileVersion = fileVersion;
        return;
    }
    if (_entries.size() >= _capacity) _entries.erase(_entries.begin());
    _entries.push_back(Entry{fileName, std::move(document), nullptr, fileVersion});
}

std::shared_ptr<const LayoutPlan> LayoutDocumentCache::findPlan(const std::string& fileName) const {
    const Entry* entry = entryFor(fileName);
    return entry ? entry->plan : nullptr;
}

void LayoutDocumentCache::storePlan(const std::string& fileName, std::shared_ptr<const LayoutPlan> plan) {
    if (!plan) return;
    Entry* held = entryFor(fileName);
    if (held && held->document == plan->document) held->plan = std::move(plan);
}

void LayoutDocumentCache::clear() {
    _entries.clear();
    _frames.clear();
}

void LayoutDocumentCache::dropChangedFiles() {
    FileUtils& files = FileUtils::getInstance();
    const uint64_t generation = files.generation();
    if (generation == _checkedGeneration) return;
    _checkedGeneration = generation;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [&](const Entry& entry) { return files.versionOf(entry.name) != entry.fileVersion; }),
                   _entries.end());
}

void LayoutDocumentCache::dropStaleFrames() {
    const uint64_t frames = SpriteFrameCache::getInstance()->generation();
    const uint64_t files = FileUtils::getInstance().generation();
    if (frames == _frameGeneration && files == _fileGeneration) return;
    _frames.clear();
    _frameGeneration = frames;
    _fileGeneration = files;
}

bool LayoutDocumentCache::findFrame(const std::string& name, SpriteFrame** frame) {
    dropStaleFrames();
    auto it = _frames.find(name);
    if (it == _frames.end()) return false;
    *frame = it->second.get();
    return true;
}

void LayoutDocumentCache::storeFrame(const std::string& name, SpriteFrame* frame) {
    dropStaleFrames();
    _frames[name] = RefPtr<SpriteFrame>(frame);
}

}  // namespace engine
