/*
 * Exercises the sprite frame cache, the animations built from numbered frames in it, and the cache
 * of named animations. Sheets reach the frame cache as variant tables, either directly or through
 * a loader callback that the tests install to count reads. Two things are watched separately: the
 * frames held now, which emptying the cache drops, and the parsed sheets, which outlive that and
 * spare a second read until files, search paths or the loader change. The caches are shared
 * singletons, so exact frame counts rely on the cache starting empty. Loaders refer to local
 * variables, so changing such a variable changes what the next read returns.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// Builds the table a sheet file would parse to. Frames lie side by side, 16 apart, and are named
// by a two-digit number: stem "Walk" and count 3 give "Walk_00.png" to "Walk_02.png", the last at
// "{{32,0},{16,24}}". A count of 0 leaves the frame table empty.
VariantMap sheetWithFrames(int count, const std::string& stem) {
    VariantMap frames;
    for (int i = 0; i < count; ++i) {
        VariantMap entry;
        entry["frame"] = formatText("{{%d,0},{16,24}}", i * 16);
        entry["offset"] = "{1,-2}";
        // Larger than the 16 by 24 rect, so a test can tell whether a size came from the source
        // size or from the rect.
        entry["sourceSize"] = "{20,30}";
        entry["rotated"] = false;
        frames[formatText("%s_%02d.png", stem.c_str(), i)] = entry;
    }
    VariantMap metadata;
    metadata["format"] = 2;
    metadata["textureFileName"] = "Bear_Body.png";
    VariantMap sheet;
    sheet["frames"] = frames;
    sheet["metadata"] = metadata;
    return sheet;
}

TEST(SpriteFrameCache, LoadsASheetThroughTheLoaderOnceAndRemovesIt) {
    HeadlessDirector app;
    auto* cache = SpriteFrameCache::getInstance();
    int loads = 0;
    cache->setSheetLoader([&](const std::string& path) {
        ++loads;
        // Any other path gets an empty table, which stands for a sheet that could not be read.
        return path == "Bear_Body.plist" ? sheetWithFrames(6, "Bear_Idle_Body") : VariantMap();
    });
    cache->addSpriteFramesWithFile("Bear_Body.plist");
    cache->addSpriteFramesWithFile("Bear_Body.plist");
    // The second add found the sheet loaded and did not call the loader.
    EXPECT_EQ(loads, 1);
    SpriteFrame* frame = cache->getSpriteFrameByName("Bear_Idle_Body_02.png");
    ASSERT_NE(frame, nullptr);
    // Frame 2 starts at 2 * 16 = 32.
    EXPECT_EQ(frame->getRect(), Rect(32, 0, 16, 24));
    EXPECT_EQ(frame->getOffset(), Vec2(1, -2));
    EXPECT_EQ(frame->getTextureName(), "Bear_Body.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("Bear_Idle_Body_00.png");
    ASSERT_NE(sprite, nullptr);
    // A sprite takes the source size of its frame, 20 by 30, not the 16 by 24 rect.
    EXPECT_EQ(sprite->getContentSize(), Size(20, 30));

    cache->addSpriteFramesWithFile("Missing.plist");
    EXPECT_TRUE(app.log().contains("Missing.plist"));
    cache->removeSpriteFramesFromFile("Bear_Body.plist");
    // The frame is looked up with the silent call, since its absence is the expected result.
    EXPECT_EQ(cache->findSpriteFrameByName("Bear_Idle_Body_02.png"), nullptr);
    // The sprite keeps its own frame.
    EXPECT_NE(sprite->getSpriteFrame(), nullptr);
}

// Follows one sheet through three reads. Emptying the cache alone causes none, purging the file
// cache causes the second, and installing a loader causes the third. The width of one frame shows
// which read the frames came from.
TEST(SpriteFrameCache, ASheetLoadedAgainIsReadAgainOnlyWhenTheFilesOrTheLoaderChanged) {
    HeadlessDirector app;
    auto* cache = SpriteFrameCache::getInstance();
    int loads = 0;
    int width = 16;
    auto loader = [&](const std::string&) {
        ++loads;
        VariantMap sheet = sheetWithFrames(2, "Bear_Idle_Body");
        // Only frame 01 carries the variable width; it is read when the loader runs, so frames
        // made from an earlier parse keep the old number.
        sheet["frames"]["Bear_Idle_Body_01.png"]["frame"] = formatText("{{16,0},{%d,24}}", width);
        return sheet;
    };
    cache->setSheetLoader(loader);
    cache->addSpriteFramesWithFile("Bear_Body.plist");
    cache->removeSpriteFrames();
    EXPECT_EQ(cache->findSpriteFrameByName("Bear_Idle_Body_01.png"), nullptr);
    cache->addSpriteFramesWithFile("Bear_Body.plist");
    // The frames were dropped and came back, yet the count stays at 1: they were made again from
    // the table parsed the first time.
    EXPECT_EQ(loads, 1);
    ASSERT_NE(cache->findSpriteFrameByName("Bear_Idle_Body_01.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("Bear_Body.plist"));

    // The sheet's file may now say something else.
    width = 40;
    // The sheet is taken out first, because adding one that is still loaded reads nothing.
    cache->removeSpriteFramesFromFile("Bear_Body.plist");
    FileUtils::getInstance().purgeCachedEntries();
    cache->addSpriteFramesWithFile("Bear_Body.plist");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(cache->getSpriteFrameByName("Bear_Idle_Body_01.png")->getRect().size.width, 40);

    width = 8;
    cache->removeSpriteFrames();
    // It is the same loader as before and no purge is made here, so the act of setting it must be
    // enough to discard the parsed sheets.
    cache->setSheetLoader(loader);
    cache->addSpriteFramesWithFile("Bear_Body.plist");
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(cache->getSpriteFrameByName("Bear_Idle_Body_01.png")->getRect().size.width, 8);
    cache->removeSpriteFrames();
}

// Sheet files in a folder of their own, the first search path and the
// writable path, as the game's data folder is. A sheet file holds its frame
// count; the loader counts its reads of each.
class SheetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/sheet-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // The trailing slash lets the tests append file names directly.
        dir = std::string(pattern) + "/";
        files().setSearchPaths({dir});
        files().setWritablePath(dir);
        // The stem is the file name up to its first dot: "Bear.plist" holding "3" yields
        // "Bear_00.png" to "Bear_02.png". An empty result from the file gives an empty table,
        // since std::stoi would throw on it. The read is counted before the file is opened, so
        // failed reads count too.
        cache->setSheetLoader([this](const std::string& plist) {
            ++reads[plist];
            const std::string count = files().getStringFromFile(plist);
            return count.empty() ? VariantMap() : sheetWithFrames(std::stoi(count), plist.substr(0, plist.find('.')));
        });
    }
    // The loader captures this fixture, so it has to be uninstalled before the fixture is
    // destroyed. The paths go back to what they were before SetUp, because FileUtils is shared
    // with the tests that follow.
    void TearDown() override {
        cache->removeSpriteFrames();
        cache->setSheetLoader(nullptr);
        files().setSearchPaths(paths);
        files().setWritablePath(writable);
        std::error_code error;
        // The overload with an error code does not throw for a file system error, so a folder that
        // can't be removed doesn't fail the test.
        std::filesystem::remove_all(dir, error);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }
    // Writes through FileUtils with no purge afterwards, so the write itself must make the cache
    // read that sheet again. A failed assertion here leaves only this helper; the calling test is
    // marked failed but runs on.
    void writeSheet(const std::string& plist, int frames) {
        ASSERT_TRUE(files().writeStringToFile(std::to_string(frames), dir + plist));
    }
    // Empties the cache, then loads the sheets in the order given. The parsed tables may survive
    // the emptying, which is what the read counts reveal. The order matters to the test of the
    // bound, because it sets which sheet was loaded least recently.
    void loadAgain(const std::vector<std::string>& sheets) {
        cache->removeSpriteFrames();
        for (const std::string& sheet : sheets) cache->addSpriteFramesWithFile(sheet);
    }

    // Declared first, so the director exists before the cache is fetched below and is destroyed
    // after the other members.
    HeadlessDirector app;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Both saved settings are taken while the fixture is constructed, before SetUp replaces them.
    const std::vector<std::string> paths = files().getSearchPaths();
    const std::string writable = files().getWritablePath();
    std::string dir;
    // Counts loader calls by sheet name. Indexing a name that was never read adds it with 0.
    std::map<std::string, int> reads;
};

// Two kinds of write are told apart: a file that is no sheet must cost no read, and a rewritten
// sheet must cost one read of that sheet alone.
TEST_F(SheetFilesTest, ASettingsSaveLeavesTheParsedSheetsAndASheetWrittenAgainIsReadAgain) {
    writeSheet("Bear.plist", 3);
    writeSheet("Fox.plist", 2);
    loadAgain({"Bear.plist", "Fox.plist"});
    ASSERT_TRUE(AtomicFile::writeAll(dir + "data.save", "<plist/>"));
    loadAgain({"Bear.plist", "Fox.plist"});
    EXPECT_EQ(reads["Bear.plist"], 1);
    EXPECT_EQ(reads["Fox.plist"], 1);
    // Three frames of Bear and two of Fox.
    EXPECT_EQ(cache->getSpriteFrameCount(), 5u);

    writeSheet("Bear.plist", 4);
    loadAgain({"Bear.plist", "Fox.plist"});
    EXPECT_EQ(reads["Bear.plist"], 2);
    EXPECT_EQ(reads["Fox.plist"], 1);
    // "Bear_03.png" exists only in the table of four frames, so finding it rules out the older
    // parse.
    EXPECT_NE(cache->findSpriteFrameByName("Bear_03.png"), nullptr) << "the frames the file holds now";
    EXPECT_EQ(cache->getSpriteFrameCount(), 6u);
}

TEST_F(SheetFilesTest, AFolderWideChangeReadsEverySheetAgain) {
    struct Change {
        const char* what;
        std::function<void()> run;
    };
    // Each change touches no sheet file, yet both sheets are expected to be read once more. The
    // folder "gone" is never created here, and asking for its removal counts as a change all the
    // same.
    const std::vector<Change> changes = {
        {"the data archive unpacked (the cache purged)", [&] { files().purgeCachedEntries(); }},
        {"search paths set again", [&] { files().setSearchPaths({dir}); }},
        {"a search path added", [&] { files().addSearchPath(dir + "more"); }},
        {"a folder removed", [&] { files().removeDirectory(dir + "gone"); }},
    };
    writeSheet("Bear.plist", 3);
    writeSheet("Fox.plist", 2);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Makes sure both sheets are parsed under the current paths before the change, so that the
        // reads counted afterwards come from the change alone.
        loadAgain({"Bear.plist", "Fox.plist"});
        // Has to be a copy, as the loader goes on changing the live counts.
        const std::map<std::string, int> before = reads;
        change.run();
        loadAgain({"Bear.plist", "Fox.plist"});
        EXPECT_EQ(reads["Bear.plist"], before.at("Bear.plist") + 1);
        EXPECT_EQ(reads["Fox.plist"], before.at("Fox.plist") + 1);
    }
}

TEST_F(SheetFilesTest, TheParsedSheetsAreBoundedAndTheOneLoadedLeastRecentlyGoesFirst) {
    std::vector<std::string> sheets;
    // The loop includes the bound itself, so it makes one sheet more than the cache keeps parsed.
    for (std::size_t i = 0; i <= SpriteFrameCache::kMaxParsedSheets; ++i) {
        sheets.push_back(formatText("S%03zu.plist", i));
        writeSheet(sheets.back(), 1);
    }
    // Leaves out the last sheet, which makes this exactly as many as the bound allows.
    const std::vector<std::string> full(sheets.begin(), sheets.end() - 1);
    // The first pass parses the sheets and the second would read again whatever the first had
    // pushed out.
    loadAgain(full);
    loadAgain(full);
    for (const std::string& sheet : full) EXPECT_EQ(reads[sheet], 1) << sheet << ": at the bound all stay";

    // One past: the sheet loaded least recently goes, not the first parsed.
    loadAgain({sheets[0]});
    // Sheet 0 has just been loaded again, so sheet 1 is now the oldest by use. Parsing the extra
    // sheet goes past the bound and pushes out sheet 1; dropping by order of parsing would have
    // cost sheet 0.
    cache->addSpriteFramesWithFile(sheets.back());
    std::vector<std::string> kept = sheets;
    // Without sheet 1 the list is back at the bound, so reloading it must cause no read and push
    // nothing out. Loading sheet 1 here as well would displace another sheet and spoil the counts.
    kept.erase(kept.begin() + 1);
    loadAgain(kept);
    for (const std::string& sheet : kept) EXPECT_EQ(reads[sheet], 1) << sheet;
    loadAgain({sheets[1]});
    // One read from the first pass and one after it was pushed out.
    EXPECT_EQ(reads[sheets[1]], 2);
    EXPECT_EQ(cache->getSpriteFrameCount(), 1u);
}

TEST(SpriteFrameCache, EmptiedAndRefilledItHoldsExactlyTheFramesOfTheSheetsLoadedNow) {
    HeadlessDirector app;
    auto* cache = SpriteFrameCache::getInstance();
    int count = 3;
    cache->setSheetLoader([&](const std::string&) { return sheetWithFrames(count, "Walk"); });
    cache->addSpriteFramesWithFile("Walk.plist");
    SpriteFrame* first = cache->findSpriteFrameByName("Walk_00.png");
    ASSERT_NE(first, nullptr);
    // The extra reference keeps the frame alive through the emptying, so that its count can still
    // be read. The number held includes both this reference and the cache's, hence one less
    // afterwards.
    first->retain();
    const unsigned held = first->getReferenceCount();
    cache->removeSpriteFrames();
    // The cache lets go of its frames when emptied, not later.
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    first->release();

    // The steps build on each other. Removing one frame by name leaves the loader's count at 3, so
    // the lookups after it still expect "Walk_02.png" present and "Walk_03.png" absent, with 2
    // frames held.
    struct Step {
        const char* what;
        int framesInFile;  // the sheet's frames when loaded again, or -1: remove "Walk_01.png"
        std::size_t framesHeld;
    };
    const Step steps[] = {
        {"the same sheet loaded again", 3, 3},
        {"one frame removed by name", -1, 2},
        {"the sheet grown in its file", 5, 5},
        {"the sheet shrunk in its file", 2, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.framesInFile < 0) {
            cache->removeSpriteFrameByName("Walk_01.png");
        } else {
            cache->removeSpriteFrames();
            EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
            EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("Walk.plist"));
            // The purge stands for a changed file. When the count stays the same it is left out,
            // so that step goes through the parsed table kept from before.
            if (step.framesInFile != count) FileUtils::getInstance().purgeCachedEntries();
            // Set before the sheet is added, because the loader reads this variable when it is
            // called.
            count = step.framesInFile;
            cache->addSpriteFramesWithFile("Walk.plist");
        }
        EXPECT_EQ(cache->getSpriteFrameCount(), step.framesHeld);
        // Checks both sides of the end: with 5 frames "Walk_04.png" is there and "Walk_05.png" is
        // not. After shrinking to 2, the second lookup shows that no frame of the larger sheet is
        // left.
        EXPECT_NE(cache->findSpriteFrameByName(formatText("Walk_%02d.png", count - 1)), nullptr);
        EXPECT_EQ(cache->findSpriteFrameByName(formatText("Walk_%02d.png", count)), nullptr);
    }
    // Removing the sheet takes every frame the file gave it, even after a
    // table of fewer frames was loaded under its name in between.
    cache->removeSpriteFrames();
    // The table has one frame while the file gives two. If the cache remembered only the table's
    // names for "Walk.plist", "Walk_01.png" would outlive the removal below.
    cache->addSpriteFramesWithDictionary(sheetWithFrames(1, "Walk"), "Walk.plist");
    cache->removeSpriteFrames();
    cache->addSpriteFramesWithFile("Walk.plist");
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
    cache->removeSpriteFramesFromFile("Walk.plist");
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    EXPECT_EQ(cache->findSpriteFrameByName("Walk_01.png"), nullptr);
    cache->removeSpriteFrames();
}

// Covers a parsed sheet that outlives the cache's record of its frame names: it must be usable
// without a new read, and its frames must be found by name again.
TEST(SpriteFrameCache, ASheetLoadedAgainAfterTheCacheLetGoOfItsManyNamesHasItsFramesAgain) {
    HeadlessDirector app;
    auto* cache = SpriteFrameCache::getInstance();
    int loads = 0;
    cache->setSheetLoader([&](const std::string&) {
        ++loads;
        return sheetWithFrames(2, "Walk");
    });
    cache->addSpriteFramesWithFile("Walk.plist");
    cache->removeSpriteFrames();
    // Enough names that emptying the cache forgets them rather than keeping
    // them as empty slots.
    for (int i = 0; i < 20000; ++i)
        cache->addSpriteFrame(SpriteFrame::create("Other.png", Rect(0, 0, 1, 1)), formatText("Other_%d.png", i));
    cache->removeSpriteFrames();
    cache->addSpriteFramesWithFile("Walk.plist");
    // No second read, so the two frames come from the table parsed at the start.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
    EXPECT_NE(cache->findSpriteFrameByName("Walk_00.png"), nullptr);
    EXPECT_NE(cache->findSpriteFrameByName("Walk_01.png"), nullptr);
    cache->removeSpriteFrames();
}

// One bad entry must not cost the sheet its good ones. The two faults differ: a rect that does not
// parse, and an entry that is no table at all.
TEST(SpriteFrameCache, BadEntriesAreLoggedAndSkipped) {
    HeadlessDirector app;
    VariantMap sheet = sheetWithFrames(2, "Ok");
    // Indexing a name not in the table adds it, so this entry has a frame text and no other keys.
    sheet["frames"]["Broken.png"]["frame"] = "{{1,2},{oops}}";
    sheet["frames"]["NotAMap.png"] = 5;
    SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(sheet, "Mixed.plist");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 2u);
    EXPECT_TRUE(app.log().contains("Broken.png"));
    EXPECT_TRUE(app.log().contains("NotAMap.png"));
}

TEST(SpriteFrameCache, TheSilentLookupNeitherLogsNorReturnsAFrame) {
    HeadlessDirector app;
    auto* cache = SpriteFrameCache::getInstance();
    EXPECT_EQ(cache->findSpriteFrameByName("nothing.png"), nullptr);
    // Has to be checked before the next lookup, which does log the missing name.
    EXPECT_TRUE(app.log().lines().empty());
    EXPECT_EQ(cache->getSpriteFrameByName("nothing.png"), nullptr);
    EXPECT_TRUE(app.log().contains("nothing.png"));
}

TEST(FrameAnimation, StopsAtTheFirstMissingNumberWithoutLogging) {
    HeadlessDirector app;
    VariantMap sheet = sheetWithFrames(6, "Bear_Idle_Body");
    // Numbers 00 to 05 are present, 06 is missing and 07 exists, so a builder that skipped gaps
    // would find seven frames.
    sheet["frames"]["Bear_Idle_Body_07.png"] = sheet["frames"]["Bear_Idle_Body_00.png"];  // after the gap
    SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(sheet, "Bear_Body.plist");
    Animation* animation = Animation::createWithNumberedFrames("Bear_Idle_Body");
    EXPECT_EQ(animation->getFrameCount(), 6u);
    // Over six frames this works out at a thirtieth of a second for each.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
    // The search ends by asking for a number that isn't there, and that lookup must leave the log
    // empty.
    EXPECT_TRUE(app.log().lines().empty());
    // An unknown stem gives an animation without frames, not null.
    EXPECT_EQ(Animation::createWithNumberedFrames("Nobody")->getFrameCount(), 0u);
}

// Builds the same stem again after each kind of change to the cache, so a frame list remembered
// from an earlier build would show up as a wrong count or a wrong frame.
TEST(FrameAnimation, BuiltAgainItHasTheFramesOfItsStemAsTheyAreNow) {
    HeadlessDirector app;
    auto* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithDictionary(sheetWithFrames(3, "Run"), "Run.plist");
    ASSERT_EQ(Animation::createWithNumberedFrames("Run")->getFrameCount(), 3u);
    EXPECT_EQ(Animation::createWithNumberedFrames("Run")->getFrames().at(2),
              cache->findSpriteFrameByName("Run_02.png"));

    // A frame named after the stem lengthens it; one of another stem does not.
    cache->addSpriteFramesWithDictionary(sheetWithFrames(2, "Walk"), "Walk.plist");
    EXPECT_EQ(Animation::createWithNumberedFrames("Run")->getFrameCount(), 3u);
    SpriteFrame* fourth = SpriteFrame::create("Run.png", Rect(0, 0, 4, 4), false, Vec2(), Size(4, 4));
    // Continues the run 00 to 02, so the stem now has four frames.
    cache->addSpriteFrame(fourth, "Run_03.png");
    Animation* longer = Animation::createWithNumberedFrames("Run");
    ASSERT_EQ(longer->getFrameCount(), 4u);
    EXPECT_EQ(longer->getFrames().at(3), fourth);

    // A replaced frame is the new one; a removed one cuts the stem there.
    SpriteFrame* other = SpriteFrame::create("Run.png", Rect(4, 0, 4, 4), false, Vec2(), Size(4, 4));
    cache->addSpriteFrame(other, "Run_01.png");
    EXPECT_EQ(Animation::createWithNumberedFrames("Run")->getFrames().at(1), other);
    cache->removeSpriteFrameByName("Run_02.png");
    // "Run_03.png" was not removed, but the search stops at the missing 02 and leaves 00 and 01.
    EXPECT_EQ(Animation::createWithNumberedFrames("Run")->getFrameCount(), 2u);
    cache->removeSpriteFramesFromFile("Run.plist");
    EXPECT_EQ(Animation::createWithNumberedFrames("Run")->getFrameCount(), 0u);
    cache->removeSpriteFrames();
    EXPECT_EQ(Animation::createWithNumberedFrames("Walk")->getFrameCount(), 0u);
}

// Compares the built animation with plain lookups after each change, frame by frame and by
// pointer, so an equal number of outdated frames would still fail.
TEST(FrameAnimation, BuiltAfterItsSheetsWereRemovedAndLoadedAgainItHasTheFramesLoadedNow) {
    HeadlessDirector app;
    auto* cache = SpriteFrameCache::getInstance();
    int count = 3;
    cache->setSheetLoader([&](const std::string&) { return sheetWithFrames(count, "Walk"); });
    // The frames a fresh lookup of each number finds.
    auto framesNow = [&] {
        std::vector<SpriteFrame*> frames;
        while (SpriteFrame* frame = cache->findSpriteFrameByName(formatText("Walk_%02d.png", int(frames.size()))))
            frames.push_back(frame);
        return frames;
    };
    // Copies the frames into a plain vector so that they can be compared with the looked-up ones.
    auto built = [] {
        std::vector<SpriteFrame*> answer;
        for (SpriteFrame* frame : Animation::createWithNumberedFrames("Walk")->getFrames()) answer.push_back(frame);
        return answer;
    };
    cache->addSpriteFramesWithFile("Walk.plist");
    ASSERT_EQ(built().size(), 3u);

    struct Step {
        const char* what;
        std::function<void()> change;
        std::size_t frames;
    };
    // Each step starts from what the last one left. The shrunk sheet holds 00 and 01, so adding 02
    // by hand gives 3 frames, removing it gives 2, and replacing 00 keeps 2 with a different first
    // frame.
    const Step steps[] = {
        {"the same sheet loaded again", [&] { cache->removeSpriteFrames(); }, 3},
        {"the sheet grown in its file",
         [&] {
             cache->removeSpriteFrames();
             count = 4;
             FileUtils::getInstance().purgeCachedEntries();
         },
         4},
        {"the sheet shrunk in its file",
         [&] {
             cache->removeSpriteFrames();
             count = 2;
             FileUtils::getInstance().purgeCachedEntries();
         },
         2},
        {"a frame put back where the numbers stopped",
         [&] { cache->addSpriteFrame(SpriteFrame::create("Walk.png", Rect(0, 0, 4, 4)), "Walk_02.png"); }, 3},
        {"the frame where the numbers stop removed by name", [&] { cache->removeSpriteFrameByName("Walk_02.png"); }, 2},
        {"the first frame replaced",
         [&] { cache->addSpriteFrame(SpriteFrame::create("Walk.png", Rect(4, 0, 4, 4)), "Walk_00.png"); }, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The steps that emptied the cache get their frames back here; until then there is nothing
        // to build from.
        cache->addSpriteFramesWithFile("Walk.plist");
        EXPECT_EQ(built(), framesNow());
        EXPECT_EQ(built().size(), step.frames);
    }
    cache->removeSpriteFrames();
    EXPECT_TRUE(built().empty());
    // The loader refers to the local count, so it is dropped before that variable goes out of
    // scope.
    cache->setSheetLoader(nullptr);
}

TEST(AnimationCache, KeepsAnimationsByName) {
    HeadlessDirector app;
    Animation* animation = Animation::create();
    AnimationCache::getInstance()->addAnimation(animation, "auto_battle");
    app.step();  // the cache's reference keeps it past the pool drain
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("auto_battle"), animation);
    AnimationCache::getInstance()->removeAnimation("auto_battle");
    // Only the name is used after the removal, since the cache may have held the last reference to
    // the animation.
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("auto_battle"), nullptr);
}

}  // namespace
}  // namespace engine
