#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/controls/TMXObjectGroup.h"
#include "engine/controls/TMXTiledMap.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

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
    EXPECT_EQ(body, (VariantMap{{"name", "Slime_body"},
                                {"type", "Collision_Rect"},
                                {"x", "10"},
                                {"y", "20"},
                                {"width", "30.5"},
                                {"height", "40"}}));
    EXPECT_FLOAT_EQ(body["width"].asFloat(), 30.5f);
    EXPECT_EQ(objects[1]["layer"].asString(), "2");
    EXPECT_EQ(objects[2]["polygonPoints"].asString(), "0,0 10,-20 -10,-20");
    EXPECT_FALSE(objects[2].has("polylinePoints"));
    EXPECT_EQ(objects[3]["polylinePoints"].asString(), "0,0 30,5");

    EXPECT_EQ(group->getObject("Wire")["type"].asString(), "Collision_Polyline");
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
    std::ofstream(path) << kMap;
    TMXTiledMap* map = TMXTiledMap::create(path);
    std::remove(path.c_str());
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->getObjectGroup("Decor"), nullptr);
}

}  // namespace
}  // namespace engine
