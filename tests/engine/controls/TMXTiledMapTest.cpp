/*
 * Parses tile maps from text and from files and checks the object groups they hold. Objects come
 * out as maps of texts, found by index or by name. The file tests also pin down when a parsed map
 * may be reused: a write of the map's file through the engine, or a purge of the file entries,
 * makes the next create read it again, while a write of another file does not.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/controls/TMXObjectGroup.h"
#include "engine/controls/TMXTiledMap.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// The four objects of the second group cover the shapes told apart by type: two with a size, one
// of them with a nested property, then a polygon and a polyline.
const char* const kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="4" height="3" tilewidth="32" tileheight="16">
 <objectgroup name="Decor"><object name="Tree" x="1" y="2"/></objectgroup>
 <objectgroup name="GameObject">
  <object name="Slime_body" type="Collision_Rect" x="10" y="20" width="30.5" height="40"/>
  <object name="Slime_head" type="Collision_Ellipse" x="0" y="0" width="12" height="12">
   <properties><property name="layer" value="2"/></properties>
  </object>
  <object name="Spike" type="Collision_Polygon" x="5" y="6"><polygon points="0,0 10,-20 -10,-20"/></object>
  <object name="Wire" type="Collision_Polyline" x="7" y="8"><polyline points="0,0 30,5"/></object>
 </objectgroup>
</map>
)";

TEST(TMXTiledMap, AnObjectGroupListsItsObjectsAsTexts) {
    HeadlessDirector app;
    TMXTiledMap* map = TMXTiledMap::createWithXML(kMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(4, 3));
    EXPECT_EQ(map->getTileSize(), Size(32, 16));

    TMXObjectGroup* group = map->getObjectGroup("GameObject");
    ASSERT_NE(group, nullptr);
    const VariantList& objects = group->getObjects();
    ASSERT_EQ(objects.size(), 4u);

    VariantMap body = objects[0].asMap();
    // Whole maps are compared, so an extra key fails as well as a missing one. Numbers stay texts,
    // as \"30.5\", until a caller converts them.
    EXPECT_EQ(body, (VariantMap{{"name", "Slime_body"},
                                {"type", "Collision_Rect"},
                                {"x", "10"},
                                {"y", "20"},
                                {"width", "30.5"},
                                {"height", "40"}}));
    EXPECT_FLOAT_EQ(body["width"].asFloat(), 30.5f);
    // A nested property ends up beside the object's own attributes, under its name.
    EXPECT_EQ(objects[1]["layer"].asString(), "2");
    EXPECT_EQ(objects[2]["polygonPoints"].asString(), "0,0 10,-20 -10,-20");
    EXPECT_FALSE(objects[2].has("polylinePoints"));
    EXPECT_EQ(objects[3]["polylinePoints"].asString(), "0,0 30,5");

    EXPECT_EQ(engine::lookup(group->getObject("Wire"), "type").asString(), "Collision_Polyline");
    EXPECT_TRUE(group->getObject("Nobody").empty());
    EXPECT_EQ(map->getObjectGroup("gameobject"), nullptr) << "names match exactly";
}

TEST(TMXTiledMap, MissingOrBrokenFilesGiveNullAndALogLine) {
    HeadlessDirector app;
    EXPECT_EQ(TMXTiledMap::create("/nonexistent/AnimalCollision.tmx"), nullptr);
    EXPECT_EQ(TMXTiledMap::createWithXML("<map><objectgroup name='a'>"), nullptr);
    EXPECT_EQ(TMXTiledMap::createWithXML("<notamap/>"), nullptr);
    EXPECT_TRUE(app.log().contains("AnimalCollision.tmx"));

    std::string path = std::string(GAME_BINARY_DIR) + "/tmx_fixture_" + std::to_string(::getpid()) + ".tmx";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(path) << kMap;
    TMXTiledMap* map = TMXTiledMap::create(path);
    // Removed before the assertion, which would leave the test early and the file behind.
    std::remove(path.c_str());
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->getObjectGroup("Decor"), nullptr);
}

TEST(TMXTiledMap, AGroupFindsByNameTheFirstOfTheObjectsItHoldsNow) {
    HeadlessDirector app;
    TMXTiledMap* map = TMXTiledMap::createWithXML(kMap);
    ASSERT_NE(map, nullptr);
    TMXObjectGroup* group = map->getObjectGroup("GameObject");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(engine::lookup(group->getObject("Spike"), "type").asString(), "Collision_Polygon");

    // Replacing the objects must also replace whatever the lookup by name relies on. Of the two
    // twins the first wins, so x is 1.
    group->setObjects(VariantList{VariantMap{{"name", "Twin"}, {"x", "1"}}, VariantMap{{"name", "Twin"}, {"x", "2"}},
                                  VariantMap{{"x", "3"}}});
    EXPECT_TRUE(group->getObject("Spike").empty()) << "the objects set before are gone";
    EXPECT_EQ(engine::lookup(group->getObject("Twin"), "x").asString(), "1");
    EXPECT_EQ(engine::lookup(group->getObject(""), "x").asString(), "3")
        << "an object without a name goes by the empty one";
}

TEST(TMXTiledMap, AMapReadAgainFromItsFileIsTheFileAsItIsThenAndOwnsItsGroups) {
    HeadlessDirector app;
    FileUtils& files = FileUtils::getInstance();
    const std::string path = std::string(GAME_BINARY_DIR) + "/tmx_again_" + std::to_string(::getpid()) + ".tmx";
    ASSERT_TRUE(files.writeStringToFile(kMap, path));
    RefPtr<TMXTiledMap> first(TMXTiledMap::create(path));
    ASSERT_NE(first.get(), nullptr);
    // Empties the group of the first map only. Were groups shared between maps of one file, the
    // second would show no objects below instead of one.
    first->getObjectGroup("Decor")->setObjects(VariantList{});

    TMXTiledMap* again = TMXTiledMap::create(path);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getObjectGroup("Decor"), first->getObjectGroup("Decor"));
    EXPECT_EQ(again->getObjectGroup("Decor")->getObjects().size(), 1u);
    EXPECT_EQ(again->getMapSize(), Size(4, 3));

    std::string changed = kMap;
    // 11 is the length of name=\"Tree\" with its quotes.
    changed.replace(changed.find("name=\"Tree\""), 11, "name=\"Rock\"");
    ASSERT_TRUE(files.writeStringToFile(changed, path));
    TMXTiledMap* changedMap = TMXTiledMap::create(path);
    files.removeFile(path);
    ASSERT_NE(changedMap, nullptr);
    EXPECT_FALSE(changedMap->getObjectGroup("Decor")->getObject("Rock").empty());
    EXPECT_TRUE(changedMap->getObjectGroup("Decor")->getObject("Tree").empty());
}

TEST(TMXTiledMap, AMapStaysParsedThroughOtherFilesWritesAndIsReadAgainOnceItsFileOrTheFoldersChange) {
    HeadlessDirector app;
    FileUtils& files = FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    const std::string dir = std::string(GAME_BINARY_DIR) + "/tmx_kept_" + std::to_string(::getpid()) + "/";
    ASSERT_TRUE(files.createDirectory(dir));
    files.setSearchPaths({dir});
    std::string renamed = kMap;
    renamed.replace(renamed.find("name=\"Tree\""), 11, "name=\"Rock\"");
    // Changed behind the engine's back, the file tells whether it was read.
    auto mapHasRock = [&] {
        // The bare name is resolved through the search paths, which hold just this folder. A map
        // that fails to load counts as having no Rock, so the true result is the stronger one.
        TMXTiledMap* map = TMXTiledMap::create("kept.tmx");
        return map && !map->getObjectGroup("Decor")->getObject("Rock").empty();
    };
    auto behindTheBack = [&](const std::string& text) { std::ofstream(dir + "kept.tmx") << text; };

    ASSERT_TRUE(files.writeStringToFile(kMap, dir + "kept.tmx"));
    ASSERT_FALSE(mapHasRock());
    // The file now says Rock while the parse still says Tree, so a false answer below proves that
    // the parse was reused.
    behindTheBack(renamed);
    ASSERT_TRUE(AtomicFile::writeAll(dir + "data.save", "<plist/>"));
    EXPECT_FALSE(mapHasRock()) << "a settings save leaves the parse";

    ASSERT_TRUE(files.writeStringToFile(renamed, dir + "kept.tmx"));
    EXPECT_TRUE(mapHasRock()) << "its file written";

    // The roles are swapped: the parse says Rock and the file Tree, so here false proves a new
    // read.
    behindTheBack(kMap);
    files.purgeCachedEntries();
    EXPECT_FALSE(mapHasRock()) << "a folder-wide change";

    files.setSearchPaths(paths);
    std::error_code error;
    // With an error code this overload reports a failure there instead of throwing, so the cleanup
    // cannot fail the test.
    std::filesystem::remove_all(dir, error);
}

}  // namespace
}  // namespace engine
