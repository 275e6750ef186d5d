#pragma once
// The process-wide cache of sprite frames by name. It retains every frame it
// holds. Sheets are property lists of frame names and rectangles; the cache
// reads them through a loader hook (set by the platform layer) or takes an
// already parsed table. Bad entries are logged and skipped.
//
// A sheet read through the loader is kept parsed after its frames are
// removed, so a screen that empties the cache and loads the same sheets again
// (every battle does) builds no frame anew. A parsed sheet is read again once
// its own file may have changed (its FileUtils version moved: the file
// written, or a folder-wide change); all are forgotten when the loader is
// replaced. At most kMaxParsedSheets are kept; past it the one loaded least
// recently goes.
//
// Sheet table: "frames" maps names to entries; "metadata" may carry
// "format" (0 to 3) and "textureFileName". Format 0 entries hold "x", "y",
// "width", "height", "offsetX", "offsetY", "originalWidth",
// "originalHeight"; formats 1 and 2 hold "frame" ("{{x,y},{w,h}}"),
// "offset" ("{x,y}"), "sourceSize" ("{w,h}") and "rotated"; format 3 holds
// "textureRect", "spriteOffset", "spriteSourceSize", "textureRotated".

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    using SheetLoader = std::function<VariantMap(const std::string& path)>;

    // A battle loads its scene's six sheets and two or three per kind of
    // fighter (a body and its heads), under sixty for both sides; the hub and
    // the result scene add some fifteen. Twice that keeps the battle's, the
    // hub's and the result's sheets parsed across the scene switches, at
    // some hundred frames a sheet a few megabytes in all.
    static constexpr std::size_t kMaxParsedSheets = 128;

    static SpriteFrameCache* getInstance();

    // The loader returns an empty table for a missing or unreadable file.
    void setSheetLoader(SheetLoader loader) {
        _loader = std::move(loader);
        _parsedSheets.clear();
    }

    // Loads a sheet once; a second call for the same file does nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    // The texture name defaults to the sheet's metadata, else plist with its
    // extension replaced by ".png".
    void addSpriteFramesWithDictionary(const VariantMap& sheet, const std::string& plist,
                                       const std::string& textureName = std::string());
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Removes the frames that sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);

    // Logs when the frame is missing and returns null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Returns null without a log line.
    SpriteFrame* findSpriteFrameByName(const std::string& name) const;
    std::size_t getSpriteFrameCount() const { return _frameCount; }
    // Changes whenever a frame is added or removed, so that those who keep
    // what a lookup answered know when to ask again.
    uint64_t generation() const { return _generation; }
    // The frames "<stem>_00.png", "<stem>_01.png", ... up to the first
    // missing number (three digits from 100 on). The answer is kept with the
    // slots it was read from and, once frames were added or removed, checked
    // against them before it is given again: building the same animation
    // again, even after its sheets were removed and loaded again, looks no
    // name up.
    const std::vector<SpriteFrame*>& numberedFrames(const std::string& stem);

private:
    SpriteFrameCache() = default;
    void putFrame(const std::string& name, SpriteFrame* frame) { fillSlot(_frames[name], frame); }
    // putFrame with the name's slot in _frames already found.
    void fillSlot(RefPtr<SpriteFrame>& slot, SpriteFrame* frame);
    // A parsed frame remembers its slot in _frames, so loading the sheet
    // again looks no name up; null until found, and again whenever the
    // slots are erased.
    struct ParsedFrame {
        std::string name;
        RefPtr<SpriteFrame> frame;
        RefPtr<SpriteFrame>* slot = nullptr;
    };
    struct ParsedSheet {
        std::vector<ParsedFrame> frames;
        // The sheet file's FileUtils version when it was read.
        uint64_t fileVersion = 0;
        // _sheetLoads when it was last loaded.
        uint64_t lastLoad = 0;
    };
    // Records the sheet's names, reusing the list it had when last removed
    // if that list still holds the same names.
    void putSheetNames(const std::string& plist, const std::vector<ParsedFrame>& parsed);
    // Makes room for one more parsed sheet.
    void dropLeastRecentSheet();
    // Empties the name's slot, if it holds a frame.
    void releaseFrame(const std::string& name);

    // Frames by name. A removed frame may leave its name behind with a null
    // frame, a slot for the next frame of that name; lookups treat it as
    // absent and _frameCount counts only the frames.
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::size_t _frameCount = 0;
    std::map<std::string, std::set<std::string>> _framesBySheet;
    // The name lists of sheets removed with all frames, to be reused when
    // those sheets are loaded again.
    std::map<std::string, std::set<std::string>> _unloadedSheets;
    SheetLoader _loader;
    // The frames of each sheet the loader read.
    std::map<std::string, ParsedSheet> _parsedSheets;
    uint64_t _sheetLoads = 0;
    uint64_t _generation = 0;
    // A numberedFrames answer. The frames are compared, never used, until
    // the slots they were read from are found to hold them still.
    struct NumberedFrames {
        std::vector<SpriteFrame*> frames;
        std::vector<RefPtr<SpriteFrame>*> slots;
        // The slot of the first missing number's name; null when that name
        // had none, which holds while _frames gains no name.
        RefPtr<SpriteFrame>* end = nullptr;
        std::size_t names = 0;
        // _generation when the answer was last known right.
        uint64_t checked = 0;
    };
    bool stillHolds(const NumberedFrames& kept) const;
    // numberedFrames' answers by stem; emptied with the slots of _frames.
    std::unordered_map<std::string, NumberedFrames> _numbered;
};

}  // namespace engine
