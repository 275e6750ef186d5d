// Against the local game server: an animal fused from the book, recast into
// pieces, then two pieces of equipment sold; the client's lists and the
// server's record agree after each step.

#include <functional>

#include "CollectionFixture.h"
#include "UIScene/AnimalCardLayer.h"
#include "UIScene/Collection/FuseItem.h"
#include "UIScene/LiveServerSession.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using namespace collectiontest;
using nlohmann::json;

namespace {

// Drives the inventory pages against a real server connection. The check used after each step is
// clientState() == serverState(), which compares JSON arrays and so covers the order of the
// entries as well as their values.
class InventoryEndToEndTest : public CollectionTest {
protected:
    // A fatal failure in connect() ends SetUp here and keeps the test body from running. TearDown
    // still runs, so disconnect() is also called after a failed connect.
    void SetUp() override {
        CollectionTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(live.connect());
    }
    // Undoes SetUp in reverse, the connection before the fixture beneath it.
    void TearDown() override {
        live.disconnect();
        CollectionTest::TearDown();
    }

    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) { return live.stepUntil(done, seconds); }
    // Null when nothing sits under the tag or when the node there is of another class.
    WareHouseLayerGeneral* page() { return dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER)); }

    // The client's lists in the server's record shape.
    static json clientState() {
        PlayerManager* player = PlayerManager::getInstance();
        json state = {{"gold", player->getPlayerGold()},
                      {"pets", json::array()},
                      {"equips", json::array()},
                      {"materials", json::array()}};
        // Each row is the unique id first, then the kind, in list order.
        for (int i = 0; i < static_cast<int>(player->getAnimalList().size()); ++i)
            state["pets"].push_back(
                json::array({player->getAnimalUniqueIDByListID(i), player->getAnimalIDByListID(i)}));
        for (int i = 0; i < static_cast<int>(player->getEquipmentList().size()); ++i)
            state["equips"].push_back(
                json::array({player->getEquipmentUniqueIDByListID(i), player->getEquipmentIDByListID(i)}));
        // A material used up to zero is left out here and in serverState(), so a zero row kept by
        // one side alone is no difference.
        for (int i = 0; i < static_cast<int>(player->getMaterialList().size()); ++i)
            if (player->getCountOfMaterialByListID(i) > 0)
                state["materials"].push_back(
                    json::array({player->getMaterialIDByListID(i), player->getCountOfMaterialByListID(i)}));
        return state;
    }
    // A list absent from the record reads as empty and absent gold as 0, so a sparse record can
    // still be compared.
    json serverState() const {
        const json status = logic.record()["status"];
        json state = {{"gold", status.value("gold", 0)},
                      {"pets", json::array()},
                      {"equips", status.value("equiplist", json::array())},
                      {"materials", json::array()}};
        // An animal's record keeps its kind at index 0 and its unique id at index 16, so the two
        // are swapped into the client's order. Rows of equiplist already have that order and are
        // copied whole.
        for (const json& desc : status.value("petlist", json::array()))
            state["pets"].push_back(json::array({desc[16], desc[0]}));
        for (const json& row : status.value("materiallist", json::array()))
            if (row[1].get<int>() > 0) state["materials"].push_back(row);
        return state;
    }

    devserver::DevServer server;
    devserver::GameLogic logic{server};
    // Declared last because it is built from server and logic: members are constructed in
    // declaration order and destroyed in reverse.
    LiveServerSession live{app, server, logic};
};

}  // namespace

TEST_F(InventoryEndToEndTest, FuseRecastAndSaleKeepTheClientAndTheServerInAgreement) {
    // The 45 pieces of material 8 cover the 30 that animal 0 costs to fuse. The price keys are
    // equipment kinds, so pieces 101, 102 and 103 are worth 100, 200 and 300 gold.
    logic.loadRecord(
        {{"status",
          {{"gold", 100},
           {"petlist", json::array()},
           {"equiplist", json::array({json::array({101, 0}), json::array({102, 1}), json::array({103, 2})})},
           {"materiallist", json::array({json::array({8, 45})})}}},
         {"inventory",
          {{"animalfuse", {{"0", json::array({8, 30})}}},
           {"recast", {{"0", json::array({8, json::array({10, 15, 20})})}}},
           {"equipprices", {{"0", 100}, {"1", 200}, {"2", 300}}}}}});
    // The client is given the same start by hand. The assertion below proves that both sides begin
    // equal, so a later difference comes from one of the steps.
    status({{"gold", 100},
            {"equiplist", VariantList{VariantList{101, 0}, VariantList{102, 1}, VariantList{103, 2}}},
            {"materiallist", VariantList{VariantList{8, 45}}}});
    ASSERT_EQ(clientState(), serverState());

    // Fuse animal 0 from its book row.
    WareHouseLayerGeneral* book = openInventory(3);
    ASSERT_NE(book, nullptr);
    cell<FuseItem>(book, 0)->fusePress(nullptr);
    // The wait ends when the page is idle again or the time is up. The list size checked next
    // shows that the animal really arrived.
    ASSERT_TRUE(stepUntil([&] { return book->getNetState() == NET_LAYER_IDLE; }));
    ASSERT_EQ(PlayerManager::getInstance()->getAnimalList().size(), 1u);
    EXPECT_EQ(clientState(), serverState());
    book->cardClosed();
    for (engine::Node* child : scene->getChildren())
        if (dynamic_cast<AnimalCardLayer*>(child)) child->removeFromParent();

    // Recast it.
    WareHouseLayerGeneral* animals = openInventory(0);
    ASSERT_NE(animals, nullptr);
    animals->recastPress(nullptr);
    animals->itemPressed(cell<WareHouseItemAnimal>(animals, 0));
    animals->okPress(nullptr);
    auto* confirm = dynamic_cast<AlertDialog*>(dialog());
    ASSERT_NE(confirm, nullptr);
    confirm->okPress(nullptr);
    // The confirmation is itself a dialog, so the wait has to look at the class name. The null
    // test comes first because classNameOf takes a reference.
    ASSERT_TRUE(stepUntil([&] { return dialog() && UIScene::classNameOf(*dialog()) == "RecastResultDialog"; }));
    EXPECT_TRUE(PlayerManager::getInstance()->getAnimalList().empty());
    EXPECT_EQ(clientState(), serverState());
    dynamic_cast<AlertDialog*>(dialog())->okPress(nullptr);

    // Sell the first and the last piece.
    WareHouseLayerGeneral* equipment = openInventory(1);
    ASSERT_NE(equipment, nullptr);
    equipment->sellButtonPress(nullptr);
    // Cells 0 and 2 hold the pieces 101 and 103, the ones worth 100 and 300.
    equipment->itemPressed(cell<WareHouseItemEquip>(equipment, 0));
    equipment->itemPressed(cell<WareHouseItemEquip>(equipment, 2));
    equipment->okPress(nullptr);
    auto* sale = dynamic_cast<AlertDialog*>(dialog());
    ASSERT_NE(sale, nullptr);
    sale->okPress(nullptr);
    // The sale ends with the dialog gone and a newly built page in place. The old pointer is
    // compared as an address only and is not read again.
    ASSERT_TRUE(stepUntil([&] { return dialog() == nullptr && page() && page() != equipment; }));
    EXPECT_EQ(page()->getCurrentMode(), 1);
    // 100 at the start plus 100 and 300 for the two pieces.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 500);
    EXPECT_EQ(clientState(), serverState());
    // Agreement alone would also hold if both sides had dropped the wrong piece, so the one left
    // over is named.
    EXPECT_EQ(serverState()["equips"], json::array({json::array({102, 1})}));
}
