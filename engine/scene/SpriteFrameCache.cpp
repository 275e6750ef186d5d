/*
 * Turns sheet tables into named frames and hands them out by name or as numbered runs. Loading by
 * file either refills the slots from a kept parse or calls the loader, passes the table to
 * addSpriteFramesWithDictionary and keeps the result. Other structures hold raw pointers to the
 * slots in _frames, so removal empties slots instead of erasing them, and the one place that
 * erases them also resets those pointers. Changes to the frames must end by raising _generation,
 * which numberedFrames relies on to notice them.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Reads the numbers of "{{x,y},{w,h}}" or "{x,y}"; false unless exactly
// `count` numbers are there.
bool parseNumbers(const std::string& text, std::size_t count, float* out) {
    // Braces, commas and spaces are only separators, and their nesting is not checked:
    // "{{2,3},{40,50}}" gives 2, 3, 40 and 50. The numbers are gathered first, so out is written
    // only on success.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // A lone sign or dot lets strtof consume nothing; without this return the loop would
            // stay on that character forever.
            if (end == p) return false;
            numbers.push_back(value);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            return false;
        }
    }
    if (numbers.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = numbers[i];
    return true;
}

// In formats 1 to 3 only the rectangle is required: an unreadable offset becomes zero and an
// unreadable source size becomes the rectangle's. A false return leaves the caller to log and skip
// the entry.
bool parseFrame(const VariantMap& entry, int format, const std::string& texture, SpriteFrame*& out) {
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    if (format == 0) {
        rect = Rect(lookup(entry, "x").asFloat(), lookup(entry, "y").asFloat(), lookup(entry, "width").asFloat(),
                    lookup(entry, "height").asFloat());
        offset = Vec2(lookup(entry, "offsetX").asFloat(), lookup(entry, "offsetY").asFloat());
        original = Size(lookup(entry, "originalWidth").asFloat(), lookup(entry, "originalHeight").asFloat());
        // Both sizes must read as zero for the rectangle's size to stand in; a single zero is kept
        // as given.
        if (original.width == 0 && original.height == 0) original = rect.size;
    } else {
        const bool v3 = format == 3;
        float r[4], o[2], s[2];
        if (!parseNumbers(lookup(entry, v3 ? "textureRect" : "frame").asString(), 4, r)) return false;
        if (!parseNumbers(lookup(entry, v3 ? "spriteOffset" : "offset").asString(), 2, o)) o[0] = o[1] = 0;
        if (!parseNumbers(lookup(entry, v3 ? "spriteSourceSize" : "sourceSize").asString(), 2, s)) {
            // For a rectangle of "{{2,3},{40,50}}" this gives an original size of 40 by 50.
            s[0] = r[2];
            s[1] = r[3];
        }
        rect = Rect(r[0], r[1], r[2], r[3]);
        offset = Vec2(o[0], o[1]);
        original = Size(s[0], s[1]);
        rotated = lookup(entry, v3 ? "textureRotated" : "rotated").asBool();
    }
    if (rect.size.width < 0 || rect.size.height < 0) return false;
    out = SpriteFrame::create(texture, rect, rotated, offset, original);
    return out != nullptr;
}

}  // namespace

// The instance is never deleted, so it can still be used while other static objects are destroyed
// at exit.
SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    // Taken before the read: a change while reading shows next time.
    const uint64_t fileVersion = FileUtils::getInstance().versionOf(plist);
    if (auto parsed = _parsedSheets.find(plist); parsed != _parsedSheets.end()) {
        if (parsed->second.fileVersion == fileVersion) {
            for (ParsedFrame& entry : parsed->second.frames) {
                // The slot is looked up, or created, only if its pointer was reset. Elements of a
                // std::map do not move, so the pointer stays good until the name is erased.
                if (!entry.slot) entry.slot = &_frames[entry.name];
                fillSlot(*entry.slot, entry.frame.get());
            }
            parsed->second.lastLoad = ++_sheetLoads;
            putSheetNames(plist, parsed->second.frames);
            ++_generation;
            return;
        }
        // The file's version has moved, so the old parse goes before the loader is tried; if
        // loading fails, no outdated frames come back later.
        _parsedSheets.erase(parsed);
    }
    if (!_loader) {
        ENGINE_WARN("sprite sheet %s: no sheet loader", plist.c_str());
        return;
    }
    VariantMap sheet = _loader(plist);
    if (sheet.empty()) {
        ENGINE_WARN("sprite sheet %s: missing or unreadable", plist.c_str());
        return;
    }
    addSpriteFramesWithDictionary(sheet, plist);
    auto added = _framesBySheet.find(plist);
    // A table without frames or with an unsupported format leaves no entry in _framesBySheet. Such
    // a sheet is not kept as parsed, and the next call reads it again.
    if (added == _framesBySheet.end()) return;
    // Room is made before the new entry goes in, so the count does not pass kMaxParsedSheets.
    if (_parsedSheets.size() >= kMaxParsedSheets) dropLeastRecentSheet();
    ParsedSheet& kept = _parsedSheets[plist];
    kept.fileVersion = fileVersion;
    kept.lastLoad = ++_sheetLoads;
    // The set is walked in name order, so kept.frames is sorted by name, which putSheetNames needs
    // for its comparison and its insertion at the end.
    for (const std::string& name : added->second) {
        RefPtr<SpriteFrame>& slot = _frames[name];
        kept.frames.push_back(ParsedFrame{name, slot, &slot});
    }
}

void SpriteFrameCache::dropLeastRecentSheet() {
    // Only when a sheet is parsed, which costs far more than this walk.
    auto oldest = std::min_element(_parsedSheets.begin(), _parsedSheets.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastLoad < b.second.lastLoad; });
    if (oldest != _parsedSheets.end()) _parsedSheets.erase(oldest);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const VariantMap& sheet, const std::string& plist,
                                                     const std::string& textureName) {
    const Variant& frames = lookup(sheet, "frames");
    if (!frames.isMap()) {
        ENGINE_WARN("sprite sheet %s: no frames", plist.c_str());
        return;
    }
    const VariantMap& metadata = lookup(sheet, "metadata").asMap();
    int format = lookup(metadata, "format").asInt();
    if (format < 0 || format > 3) {
        ENGINE_WARN("sprite sheet %s: format %d not supported", plist.c_str(), format);
        return;
    }
    std::string texture = textureName;
    if (texture.empty()) texture = lookup(metadata, "textureFileName").asString();
    if (texture.empty()) {
        std::size_t dot = plist.rfind('.');
        // A sheet named "sheets/hero.plist" gets "sheets/hero.png"; a name without a dot just has
        // ".png" added.
        texture = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    }
    // The entry is made before any frame is parsed, so a sheet whose frames are all bad still
    // counts as loaded.
    auto& names = _framesBySheet[plist];
    for (const auto& [name, entry] : frames.asMap()) {
        SpriteFrame* frame = nullptr;
        if (!entry.isMap() || !parseFrame(entry.asMap(), format, texture, frame)) {
            ENGINE_WARN("sprite sheet %s: bad frame %s", plist.c_str(), name.c_str());
            continue;
        }
        putFrame(name, frame);
        names.insert(name);
    }
    ++_generation;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    putFrame(name, frame);
    ++_generation;
}

void SpriteFrameCache::putSheetNames(const std::string& plist, const std::vector<ParsedFrame>& parsed) {
    // The old list leaves _unloadedSheets in either case: it is moved over whole if the names
    // match and dropped if they differ. Both sides are in name order, so one walk in step compares
    // them.
    auto unloaded = _unloadedSheets.extract(plist);
    if (unloaded) {
        const std::set<std::string>& names = unloaded.mapped();
        const bool same =
            names.size() == parsed.size() &&
            std::equal(names.begin(), names.end(), parsed.begin(),
                       [](const std::string& name, const ParsedFrame& entry) { return name == entry.name; });
        if (same && _framesBySheet.insert(std::move(unloaded)).inserted) return;
    }
    auto& names = _framesBySheet[plist];
    names.clear();
    // Kept in name order: each name goes in at the end.
    for (const ParsedFrame& entry : parsed) names.insert(names.end(), entry.name);
}

void SpriteFrameCache::fillSlot(RefPtr<SpriteFrame>& slot, SpriteFrame* frame) {
    // The count changes only when a slot goes from empty to filled or back; replacing one frame
    // with another leaves it alone.
    if (!slot && frame) ++_frameCount;
    if (slot && !frame) --_frameCount;
    slot = frame;
}

bool SpriteFrameCache::stillHolds(const NumberedFrames& kept) const {
    // The run must still stop at the same number. Either the slot that ended it is still empty,
    // or, if that name had no slot, _frames has gained no name since. Names leave _frames only
    // when _numbered is cleared too, so an equal size means none was added.
    if (kept.end ? static_cast<bool>(*kept.end) : kept.names != _frames.size()) return false;
    for (std::size_t i = 0; i < kept.frames.size(); ++i)
        if (kept.slots[i]->get() != kept.frames[i]) return false;
    return true;
}

// The reference points into _numbered: a later call may refill the same answer, or clear them all
// when the stem limit is reached, so callers should not hold it across changes to the cache.
const std::vector<SpriteFrame*>& SpriteFrameCache::numberedFrames(const std::string& stem) {
    auto kept = _numbered.find(stem);
    if (kept != _numbered.end()) {
        NumberedFrames& answer = kept->second;
        // An equal generation means nothing changed since the last check. Otherwise the slots are
        // compared, and a match is stamped with the current generation so that the next call skips
        // the comparison.
        if (answer.checked == _generation || stillHolds(answer)) {
            answer.checked = _generation;
            return answer.frames;
        }
    } else {
        // Bounded: a screen asks for some hundred stems.
        constexpr std::size_t kMaxStems = 4096;
        if (_numbered.size() >= kMaxStems) _numbered.clear();
        kept = _numbered.emplace(stem, NumberedFrames()).first;
    }
    NumberedFrames& answer = kept->second;
    answer.frames.clear();
    answer.slots.clear();
    answer.end = nullptr;
    // "<stem>_NN.png", at least two digits, built in one buffer.
    std::string name = stem + "_";
    const std::size_t stemLength = name.size();
    for (int number = 0; number < 1000; ++number) {
        name.resize(stemLength);
        // The hundreds digit appears only from 100 on: 7 gives "07", 42 gives "42" and 123 gives
        // "123". The run ends at 999 at the latest.
        if (number >= 100) name += static_cast<char>('0' + number / 100);
        name += static_cast<char>('0' + number / 10 % 10);
        name += static_cast<char>('0' + number % 10);
        name += ".png";
        auto slot = _frames.find(name);
        if (slot == _frames.end() || !slot->second) {
            // An empty slot is remembered, because a frame put into it later would lengthen the
            // run without changing the size of _frames.
            if (slot != _frames.end()) answer.end = &slot->second;
            break;
        }
        answer.frames.push_back(slot->second.get());
        answer.slots.push_back(&slot->second);
    }
    answer.names = _frames.size();
    answer.checked = _generation;
    return answer.frames;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _framesBySheet.count(plist) != 0;
}

void SpriteFrameCache::releaseFrame(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end() || !it->second) return;
    // The slot itself stays, as parsed sheets and numbered answers may point to it. Raising
    // _generation is left to the callers, which do it once per removal however many names are
    // released.
    it->second = nullptr;
    --_frameCount;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _framesBySheet.find(plist);
    if (it == _framesBySheet.end()) return;
    for (const std::string& name : it->second) releaseFrame(name);
    _framesBySheet.erase(it);
    ++_generation;
}

void SpriteFrameCache::removeSpriteFrames() {
    // Every screen empties the cache and loads much the same sheets again:
    // the names stay as empty slots and the sheets' name lists aside, so
    // loading them again allocates nothing. The frames go now, as before.
    for (auto& [name, frame] : _frames) frame = nullptr;
    _frameCount = 0;
    constexpr std::size_t kMaxEmptySlots = 16384;
    if (_frames.size() > kMaxEmptySlots) {
        // Erasing the slots would leave the pointers to them dangling, so the numbered answers go
        // too and each parsed frame's slot is set to null, to be found again on the next load.
        _frames.clear();
        _numbered.clear();
        for (auto& [plist, parsed] : _parsedSheets)
            for (ParsedFrame& entry : parsed.frames) entry.slot = nullptr;
    }
    constexpr std::size_t kMaxUnloadedSheets = 1024;
    if (_unloadedSheets.size() > kMaxUnloadedSheets) _unloadedSheets.clear();
    // merge skips keys its destination already has, so older lists of the same sheets are erased
    // first to let the current ones in.
    for (const auto& entry : _framesBySheet) _unloadedSheets.erase(entry.first);
    _unloadedSheets.merge(_framesBySheet);
    _framesBySheet.clear();
    ++_generation;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    releaseFrame(name);
    ++_generation;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrameByName(name);
    if (!frame) ENGINE_WARN("sprite frame %s not found", name.c_str());
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    // An emptied slot gives null here, just like a name that was never added.
    return it == _frames.end() ? nullptr : it->second.get();
}

}  // namespace engine
