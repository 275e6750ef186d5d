#include "engine/layout/LayoutDocumentCache.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

LayoutDocumentCache::LayoutDocumentCache(std::size_t capacity) : _capacity(std::max<std::size_t>(1, capacity)) {}

std::shared_ptr<const Variant> LayoutDocumentCache::find(const std::string& fileName) const {
    for (const auto& [name, document] : _entries)
        if (name == fileName) return document;
    return nullptr;
}

void LayoutDocumentCache::store(const std::string& fileName, std::shared_ptr<const Variant> document) {
    if (!document) return;
    auto held =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry.first == fileName; });
    if (held != _entries.end()) {
        held->second = std::move(document);
        return;
    }
    if (_entries.size() >= _capacity) _entries.erase(_entries.begin());
    _entries.emplace_back(fileName, std::move(document));
}

void LayoutDocumentCache::clear() {
    _entries.clear();
    _frames.clear();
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
