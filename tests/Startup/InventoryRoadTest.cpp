// A fuse from the inventory against the local server's returning player
// (tools/devserver/fixtures/returning_player.json): its record knows the
// recipes of the game's tables, so a ready row's fuse is answered and lands
// on both sides.

#include <fstream>
#include <string>

#include "PlayerManager/PlayerManager.h"
#include "Startup/StartupFixture.h"
#include "UIScene/Collection/FuseItem.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/Collection/WareHouseScrollGeneral.h"
#include "engine/platform/TableReader.h"

namespace {

using json = nlohmann::json;

TEST_F(StartupTest, TheReturningPlayerFusesByTheRecipesOfTheGamesTables) {
    // The entry's dialogs would sit under UI_TAG_DIALOG, the tag where the fuse's result is
    // awaited below.
    skipHubEntryDialogs();
    const std::string resources = std::string(GAME_SOURCE_DIR) + "/Resources/";
    files().setSearchPaths(
        {dir(), resources + "BuilderExport/", resources + "Language/", std::string(GAME_BINARY_DIR) + "/data/"});
    std::ifstream in(fixturePath("returning_player.json"));
    // With exceptions turned off, a missing or malformed fixture gives a discarded value, which is
    // no object and stops the test on the next line.
    json record = json::parse(in, nullptr, false);
    ASSERT_TRUE(record.is_object());
    const json inventory = record.value("inventory", json::object());

    // The tables the archive brings, read as the client reads them.
    auto table = [](const char* name) {
        return engine::TableReader::readList(std::string(GAME_BINARY_DIR) + "/data/" + name);
    };
    const engine::VariantList equipment = table("EquipmentList.plist");
    int recipes = 0;
    for (std::size_t id = 0; id < equipment.size(); ++id) {
        const engine::Variant& row = equipment[id];
        // A row lacking either key has no recipe; the row's index in the list serves as the
        // equipment id.
        if (!row.has("EquipMaterialID") || !row.has("EquipMaterialNum")) continue;
        ++recipes;
        // A recipe is the pair [material id, number], keyed by the id as text. An absent key
        // yields a null value, which differs from the pair and so fails under its own id instead
        // of throwing.
        EXPECT_EQ(inventory.value("equipfuse", json::object()).value(std::to_string(id), json()),
                  json::array({row.at("EquipMaterialID").asInt(), row.at("EquipMaterialNum").asInt()}))
            << "equipment " << id;
    }
    // An empty or unread table would leave the loop above with nothing to compare.
    EXPECT_GT(recipes, 0);
    const engine::VariantList animals = table("Animal_ID.plist");
    const engine::VariantList book = table("AnimalFuseList.plist");
    EXPECT_FALSE(book.empty());
    for (const engine::Variant& entry : book) {
        const int id = entry.asInt();
        // The book holds indices into the animal table. The cast turns a negative id into a huge
        // number, so this bound catches it as well.
        ASSERT_LT(static_cast<std::size_t>(id), animals.size());
        const engine::Variant& fuse = animals[static_cast<std::size_t>(id)].at("AnimalFuseDict");
        EXPECT_EQ(inventory.value("animalfuse", json::object()).value(std::to_string(id), json()),
                  json::array({fuse.at("MaterialID").asInt(), fuse.at("Number").asInt()}))
            << "animal " << id;
    }

    // The pieces of the first piece of equipment, on the server's side too.
    const int piece = equipment[0].at("EquipMaterialID").asInt();
    const int needed = equipment[0].at("EquipMaterialNum").asInt();
    // Adds just the number one fuse takes, which is why the client must count 0 of this material
    // afterwards.
    record["status"]["materiallist"].push_back(json::array({piece, needed}));
    const std::size_t pieces = record["status"]["equiplist"].size();
    // Loaded before the game is entered, so the client's load chain already brings in the added
    // pieces.
    game.loadRecord(record);

    enterGame();
    ASSERT_TRUE(reachHub());
    hub()->showWareHouseEquipLayer();
    auto* page = dynamic_cast<WareHouseLayerGeneral*>(hub()->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(page, nullptr);
    page->setupCurrentMode(4);
    auto* row = dynamic_cast<FuseItem*>(page->getGrid()->getItemByTag(0));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->getIsReady());
    row->fusePress(nullptr);
    // A fatal dialog ends the wait too, so a refused fuse is reported with its number at once and
    // not as a timeout.
    ASSERT_TRUE(stepUntil([&] {
        engine::Node* dialog = hub()->getChildByTag(UI_TAG_DIALOG);
        return fatalDialog() || (dialog && UIScene::classNameOf(*dialog) == "FuseBookResultDialog");
    }));
    EXPECT_EQ(fatalDialog(), nullptr) << fatalNumber();
    EXPECT_EQ(PlayerManager::getInstance()->getCountOfMaterialByMaterialID(piece), 0);
    // The client was checked by the material spent; the server is checked by the one piece of
    // equipment gained.
    EXPECT_EQ(game.record()["status"]["equiplist"].size(), pieces + 1);
}

}  // namespace
