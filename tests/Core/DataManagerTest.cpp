/*
 * Checks how DataManager finds, caches and names its tables, and how it picks a layout class from
 * the frame size. Table tests write enciphered plists into the fixture's folder and read them back
 * through the manager, so each one controls exactly which files exist. Loading the first bundle
 * empties the cache and the second only adds to it, so the two calls must keep that order. The
 * layout tests run without the fixture and set the frame source themselves, because the class is
 * decided once and then kept in the shared manager. The last test runs the whole path on the
 * sample archive.
 */
#include <gtest/gtest.h>

#include "Core/DataManager.h"
#include "CoreTestFixture.h"
#include "engine/base/Log.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// The marker tells which file or bundle a table came from when several share a name.
VariantMap table(const std::string& marker) { return VariantMap{{"marker", marker}}; }

}  // namespace

class DataManagerTest : public CoreFixture {
protected:
    DataManager* data() { return DataManager::getInstance(); }
};

TEST_F(DataManagerTest, ATableInBothBundlesKeepsTheFirstBundlesContentAndOnlySecondTablesAreAdded) {
    // A bundle is one map from table names to whole tables, and a table may be a map or a list.
    writeTable("PatchAllGamePlist_0.plist",
               VariantMap{{"Shared.plist", table("first")}, {"OnlyFirst.plist", table("first")}});
    writeTable("PatchAllGamePlist_1.plist",
               VariantMap{{"Shared.plist", table("second")}, {"OnlySecond.plist", VariantList{1, 2, 3}}});

    // In the opposite order, the first bundle would throw away everything that the second had
    // added.
    data()->loadDefaultConfigFiles();
    data()->loadDefaultConfigFiles2();

    EXPECT_EQ(data()->getDictionaryByFileName("Shared.plist").at("marker").asString(), "first");
    EXPECT_EQ(data()->getDictionaryByFileName("OnlyFirst.plist").at("marker").asString(), "first");
    EXPECT_EQ(data()->getArrayByFileName("OnlySecond.plist").size(), 3u);
    // Shared.plist counts once, and the bundles themselves are not counted as tables.
    EXPECT_EQ(data()->cachedTableCount(), 3u);
}

TEST_F(DataManagerTest, LoadingTheFirstBundleDropsTablesReadBefore) {
    writeTable("Loose.plist", table("loose"));
    writeTable("PatchAllGamePlist_0.plist", VariantMap{{"Bundled.plist", table("bundled")}});
    // This read puts the loose table into the cache; without it the check after the bundle load
    // would prove nothing.
    EXPECT_EQ(data()->getDictionaryByFileName("Loose.plist").at("marker").asString(), "loose");

    data()->loadDefaultConfigFiles();

    EXPECT_FALSE(data()->isTableCached("Loose.plist"));
    EXPECT_TRUE(data()->isTableCached("Bundled.plist"));
}

TEST_F(DataManagerTest, ATableIsReadOnceAndReferencesSurviveAddingTables) {
    writeTable("A.plist", table("a"));
    const VariantMap& first = data()->getDictionaryByFileName("A.plist");
    // Changing the file must not matter: the cache is the only reader.
    writeTable("A.plist", table("changed"));
    // Fifty missing names add fifty entries, since a miss is cached too. A cache that moved its
    // entries as it grew would leave the reference held above dangling.
    for (int i = 0; i < 50; ++i) data()->getDictionaryByFileName("Missing" + std::to_string(i) + ".plist");

    // The same address means the same entry, not an equal copy.
    EXPECT_EQ(&first, &data()->getDictionaryByFileName("A.plist"));
    EXPECT_EQ(first.at("marker").asString(), "a");
}

TEST_F(DataManagerTest, AMissingOrWrongKindTableIsEmptyAndStaysCached) {
    writeTable("List.plist", VariantList{1, 2});
    engine::LogCapture log;

    EXPECT_TRUE(data()->getDictionaryByFileName("Nowhere.plist").empty());
    // The empty result is remembered, so a missing file is not looked for on every call.
    EXPECT_TRUE(data()->isTableCached("Nowhere.plist"));
    // The file holds a list, so asking for a map gives an empty one.
    EXPECT_TRUE(data()->getDictionaryByFileName("List.plist").empty());
    // Asking for the wrong kind leaves the table itself alone.
    EXPECT_EQ(data()->getArrayByFileName("List.plist").size(), 2u);
    EXPECT_TRUE(log.contains("Nowhere.plist"));
}

TEST_F(DataManagerTest, AnUnknownConstantReadsZeroAndIsAdded) {
    const Variant& value = data()->getConstantParam("NO_SUCH_CONSTANT");
    EXPECT_TRUE(value.isNull());
    EXPECT_EQ(value.asInt(), 0);
    EXPECT_FALSE(value.asBool());
    // The first call added the entry, and the second must return that one and not a new null
    // value.
    EXPECT_EQ(&value, &data()->getConstantParam("NO_SUCH_CONSTANT"));
}

TEST_F(DataManagerTest, VariantFileNames) {
    struct Case {
        const char* name;
        int variant;
        const char* expected;
    };
    // Variants 1, 2 and 3 add _B, _C and _D before the extension; any other number leaves the name
    // as it is. A name without a dot has no place for the suffix and also comes back unchanged.
    const Case cases[] = {
        {"GLOBAL_PARAMETER.plist", 0, "GLOBAL_PARAMETER.plist"},
        {"GLOBAL_PARAMETER.plist", 1, "GLOBAL_PARAMETER_B.plist"},
        {"GLOBAL_PARAMETER.plist", 2, "GLOBAL_PARAMETER_C.plist"},
        {"GLOBAL_PARAMETER.plist", 3, "GLOBAL_PARAMETER_D.plist"},
        {"GLOBAL_PARAMETER.plist", 4, "GLOBAL_PARAMETER.plist"},
        {"GLOBAL_PARAMETER.plist", -1, "GLOBAL_PARAMETER.plist"},
        {"Tutorial.step.plist", 1, "Tutorial_B.step"},  // text after a second dot is dropped
        {"NoExtension", 2, "NoExtension"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataManager::getFinalFileName(c.name, c.variant), c.expected) << c.name << " variant " << c.variant;
}

TEST_F(DataManagerTest, GlobalParametersComeFromTheVariantTableAndAMissingVariantGivesNone) {
    writeTable("GLOBAL_PARAMETER.plist", VariantMap{{"LEVEL", 8}});
    writeTable("GLOBAL_PARAMETER_C.plist", VariantMap{{"LEVEL", 10}});

    // Variant 2 stands for the _C table, which holds 10 where the plain one holds 8, so the value
    // shows which file was read.
    data()->loadGlobalParameter(2);
    EXPECT_EQ(data()->getConstantParam("LEVEL").asInt(), 10);
    EXPECT_TRUE(data()->isTableCached("GLOBAL_PARAMETER_C.plist"));

    data()->loadGlobalParameter(0);
    EXPECT_EQ(data()->getConstantParam("LEVEL").asInt(), 8);

    data()->loadGlobalParameter(1);  // no _B table in this folder
    // The 8 from the load before must not linger: a variant without a table empties the constants,
    // and there is no fallback to the plain table.
    EXPECT_EQ(data()->getConstantParam("LEVEL").asInt(), 0);

    // A reload of the tables takes the constants with it until they are loaded again.
    data()->loadGlobalParameter(0);
    data()->resetDefaultConfigFiles();
    EXPECT_EQ(data()->getConstantParam("LEVEL").asInt(), 0);
    EXPECT_FALSE(data()->isTableCached("GLOBAL_PARAMETER.plist"));
}

TEST(DataManagerUIClass, FrameSizesPickTheClassByListThenByRatio) {
    struct Case {
        float width, height;
        int expected;
    };
    // Known sizes are matched first, the rest by width over height. 800x480 is about 1.667 and
    // would fall in class 0 by its ratio, but it is listed as class 1. By ratio, 1339x1000 (1.339)
    // gives 2, 1340x1000 (1.34) gives 0 and 1671x1000 (1.671) gives 1.
    const Case cases[] = {
        {960, 640, 0},
        {768, 480, 0},
        {1136, 640, 1},
        {800, 480, 1},
        {854, 480, 1},
        {960, 540, 1},
        {1280, 720, 1},
        {1920, 1080, 1},
        {1334, 750, 1},
        {1024, 768, 2},
        {2048, 1536, 2},
        {320, 240, 2},
        {640, 480, 2},
        {1024, 600, 1},
        {1280, 800, 0},
        {1600, 1200, 2},
        {1340, 1000, 0},
        {1339, 1000, 2},
        {1671, 1000, 1},
        {2560, 1600, 0},
        {2400, 1080, 1},
        // 1.67f is just below 1.67 in double precision, so this frame stays on the 4:3-ish side
        {1670, 1000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataManager::uiSolutionForFrameSize({c.width, c.height}), c.expected) << c.width << "x" << c.height;
}

TEST(DataManagerUIClass, NamesAndDesignSizesFollowTheClassAndStayFixed) {
    struct Case {
        float width, height;
        const char* name;
        engine::Size design;
    };
    // The design size belongs to the class and not to the frame: 2048x1536 gives 512x384, a
    // quarter, while the other two give a half.
    const Case cases[] = {
        {960, 640, "iphone4", {480, 320}},
        {1136, 640, "iphone5", {568, 320}},
        {2048, 1536, "ipad", {512, 384}},
    };
    DataManager* data = DataManager::getInstance();
    for (const Case& c : cases) {
        engine::Size frame(c.width, c.height);
        // Setting a source also drops the class decided before, which is why each case can get its
        // own. The function refers to the local frame, so it must not be called once that has gone
        // out of scope.
        data->setFrameSizeSource([&frame] { return frame; });
        EXPECT_EQ(data->getUIName(), c.name);
        EXPECT_EQ(data->getViewSize(), c.design);
        frame = engine::Size(1024, 768);  // decided once: a later frame change is not seen
        EXPECT_EQ(data->getUIName(), c.name);
    }
    // The manager outlives this test, so the last source is removed together with its reference to
    // a dead local.
    data->setFrameSizeSource(nullptr);
}

TEST(DataManagerUIClass, WithoutASourceTheClassComesFromTheDirectorsView) {
    engine::HeadlessDirector::Options options;
    options.frameSize = engine::Size(1136, 640);
    engine::HeadlessDirector app(options);
    DataManager* data = DataManager::getInstance();
    // Clears any class that an earlier test left behind, so that the next call has to ask the
    // director's view.
    data->setFrameSizeSource(nullptr);
    EXPECT_EQ(data->getUIName(), "iphone5");
    EXPECT_EQ(data->getViewSize(), engine::Size(568, 320));
    // Forgets the class taken from this view, so that later tests do not inherit it.
    data->setFrameSizeSource(nullptr);
}

TEST(DataManagerSplit, PiecesBetweenSeparators) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* separator;
        Pieces expected;
    };
    // Empty pieces at the start and in the middle are kept, but one at the very end is dropped:
    // "1.2." gives two pieces and "." gives a single empty one. A separator of two characters is
    // matched as a whole.
    const Case cases[] = {
        {"1.10.2", ".", {"1", "10", "2"}},
        {"a..b", ".", {"a", "", "b"}},
        {"1.2.", ".", {"1", "2"}},
        {"", ".", {}},
        {".", ".", {""}},
        {".a", ".", {"", "a"}},
        {"nodots", ".", {"nodots"}},
        {"a::b::", "::", {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(DataManager::split(c.text, c.separator), c.expected) << c.text;
}

TEST_F(DataManagerTest, TheSampleArchiveUnpacksAndItsBundlesFillTheCache) {
    // The archive is copied into the test's own folder, so unpacking leaves the build folder
    // untouched.
    ASSERT_TRUE(
        files().writeStringToFile(files().getStringFromFile(sampleDataDir() + "GamePlist.zip"), path("GamePlist.zip")));
    ASSERT_TRUE(data()->unZipFiles());

    data()->resetDefaultConfigFiles();
    data()->loadDefaultConfigFiles();
    data()->loadDefaultConfigFiles2();
    // The constants come last because resetting the tables clears them as well.
    data()->loadGlobalParameter(0);

    EXPECT_EQ(data()->getConstantParam("AUTO_BATTLE_UNLOCK_PLAYER_LEVEL").asInt(), 8);
    EXPECT_FALSE(data()->getDictionaryByFileName("LocalizationList.plist").empty());
    // These are the three names that getUIName can give in the tests above; each needs its own
    // position table and its own UI table.
    for (const char* ui : {"iphone4", "iphone5", "ipad"}) {
        const VariantMap& positions = data()->getDictionaryByFileName(std::string("PositionDesc_") + ui + ".plist");
        EXPECT_EQ(engine::lookup(positions, "MirrorSide").size(), 6u) << ui;
        EXPECT_EQ(engine::lookup(positions, "NormalSide").at("6").size(), 6u) << ui;
        EXPECT_TRUE(
            engine::lookup(data()->getDictionaryByFileName(std::string("UI_") + ui + ".plist"), "NormalActionBar")
                .isMap())
            << ui;
    }
}
