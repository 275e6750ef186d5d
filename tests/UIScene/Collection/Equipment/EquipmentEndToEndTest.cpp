// Against the local game server: an animal dressed from its equip panel
// through the picker and the detail, then a material put into one of its
// slots; the client's player state and the server's record agree.

#include <functional>

#include "EquipmentFixture.h"
#include "UIScene/LiveServerSession.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using namespace equiptest;
using nlohmann::json;

namespace {

// The client and the in-process game server each keep their own player state. The test gives both
// the same starting content, drives the client's screens, and after each finished action turns
// both sides into one JSON shape with clientState() and serverState(), so that a single comparison
// covers pieces, slot counts and materials.
class EquipmentEndToEndTest : public EquipmentTest {
protected:
    // The base set-up comes first because the session works on the app it prepares. TearDown runs
    // the other way round and disconnects while that app still exists.
    void SetUp() override {
        EquipmentTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(live.connect());
    }
    void TearDown() override {
        live.disconnect();
        EquipmentTest::TearDown();
    }
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) { return live.stepUntil(done, seconds); }
    bool animalDetailShown() { return dialog() && UIScene::classNameOf(*dialog()) == "AnimalDetailLayer"; }

    // Worn pieces and slot counts per animal, then the materials, in the
    // record's shape.
    static json clientState() {
        // A pet row is the unique id, three worn pieces and four slot counts, so worn slot s sits
        // at index 1 + s and material slot s at index 4 + s. serverState() must keep the same
        // layout, since JSON arrays compare by position.
        PlayerManager* player = PlayerManager::getInstance();
        json state = {{"pets", json::array()}, {"materials", json::array()}};
        for (int i = 0; i < static_cast<int>(player->getAnimalList().size()); ++i) {
            json pet = json::array({player->getAnimalUniqueIDByListID(i)});
            for (int slot = 0; slot < 3; ++slot) pet.push_back(wornUniqueID(i, slot));
            for (int slot = 0; slot < 4; ++slot) pet.push_back(player->getAnimalSlotCountByListID(i, slot));
            state["pets"].push_back(pet);
        }
        // Used-up materials are skipped here and in serverState(), so a stack at zero on one side
        // equals a row that is absent on the other.
        for (int i = 0; i < static_cast<int>(player->getMaterialList().size()); ++i)
            if (player->getCountOfMaterialByListID(i) > 0)
                state["materials"].push_back(
                    json::array({player->getMaterialIDByListID(i), player->getCountOfMaterialByListID(i)}));
        return state;
    }
    json serverState() const {
        // The server's animal rows hold the unique id at 16, the worn pieces at 4 to 6 and the
        // slot counts at 12 to 15. A list absent from the status counts as empty.
        const json status = logic.record()["status"];
        json state = {{"pets", json::array()}, {"materials", json::array()}};
        for (const json& desc : status.value("petlist", json::array()))
            state["pets"].push_back(
                json::array({desc[16], desc[4], desc[5], desc[6], desc[12], desc[13], desc[14], desc[15]}));
        for (const json& row : status.value("materiallist", json::array()))
            if (row[1].get<int>() > 0) state["materials"].push_back(row);
        return state;
    }
    // JSON counterpart of the fixture's animal(): 17 entries, because the unique id is at index
    // 16. The four slot counts stay 0, and -1 marks an equipment slot without a piece.
    static json desc(int kind, int uniqueId, int equip0, int equip1, int equip2) {
        json d = json::array();
        for (int i = 0; i < 17; ++i) d.push_back(0);
        d[0] = kind;
        d[4] = equip0;
        d[5] = equip1;
        d[6] = equip2;
        d[16] = uniqueId;
        return d;
    }

    // Declaration order matters here: logic is built from server, and live from both, so they must
    // be declared in this order. Destruction then runs in reverse and ends the session before the
    // objects it refers to.
    devserver::DevServer server;
    devserver::GameLogic logic{server};
    LiveServerSession live{app, server, logic};
};

}  // namespace

TEST_F(EquipmentEndToEndTest, DressingAnAnimalAndFillingASlotKeepTheClientAndTheServerInAgreement) {
    // An empty source table means the details have no elite stages to ask attempts for, so no such
    // request mixes with the ones under test.
    writeSources({});
    const json pets = json::array({desc(0, 11, 101, -1, -1), desc(1, 12, -1, -1, 103)});
    const json equips = json::array({json::array({101, 3}), json::array({102, 4}), json::array({103, 5})});
    // The server's starting record. The slotmaterials row belongs to kind 0 and is indexed by
    // slot: entry 1 is material 0, which is why the last step can put material 0 into slot 1.
    logic.loadRecord(
        {{"status", {{"petlist", pets}, {"equiplist", equips}, {"materiallist", json::array({json::array({0, 6})})}}},
         {"inventory", {{"slotmaterials", {{"0", json::array({1, 0, 2, 3})}}}}}});
    status({{"petlist", VariantList{animal(0, 11, 101), animal(1, 12, -1, -1, 103)}},
            {"equiplist", VariantList{VariantList{101, 3}, VariantList{102, 4}, VariantList{103, 5}}},
            {"materiallist", VariantList{VariantList{0, 6}}}});
    // Checks the premise: both sides start from rows 11 with piece 101 and 12 with piece 103, and
    // six of material 0. Without it, a later mismatch could come from the hand-written data
    // instead of the actions.
    ASSERT_EQ(clientState(), serverState());

    // The equip panel's slot 2 opens the picker; its only piece is worn by
    // the other animal and moves.
    scene->showWareHouseEquipmentTargetLayer(2, 0);
    auto* picker = dynamic_cast<WareHouseLayerEquipmentTarget*>(page());
    ASSERT_NE(picker, nullptr);
    picker->itemPressed(dynamic_cast<IconTouchItem*>(picker->getGrid()->getItemByTag(0)));
    auto* detail = dialogAs<EquipmentDetailLayer>();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->getType(), 3);
    detail->equipPress(nullptr);
    // The answer comes over a live connection after an unknown number of frames, so the test steps
    // until the animal detail is back before it reads either state.
    ASSERT_TRUE(stepUntil([&] { return animalDetailShown(); }));
    EXPECT_EQ(clientState(), serverState());
    // Index 3 is equipment slot 2, after the unique id and slots 0 and 1. Piece 103 now belongs to
    // animal 11, and animal 12 is left with -1, so the piece is moved and not copied.
    EXPECT_EQ(serverState()["pets"][0][3], 103);
    EXPECT_EQ(serverState()["pets"][1][3], -1);

    // Then the shield, a free piece, through the same road.
    scene->showWareHouseEquipmentTargetLayer(1, 0);
    // The page is fetched anew, because this call opened another picker and the earlier pointer
    // belongs to the previous one.
    picker = dynamic_cast<WareHouseLayerEquipmentTarget*>(page());
    ASSERT_NE(picker, nullptr);
    picker->itemPressed(dynamic_cast<IconTouchItem*>(picker->getGrid()->getItemByTag(0)));
    ASSERT_NE(dialogAs<EquipmentDetailLayer>(), nullptr);
    dialogAs<EquipmentDetailLayer>()->equipPress(nullptr);
    ASSERT_TRUE(stepUntil([&] { return animalDetailShown(); }));
    EXPECT_EQ(clientState(), serverState());

    // Slot 1 of animal kind 0 takes material 0: four of the six go in.
    engine::Node* animalDetail = dialog();
    scene->showMaterialDialog(0, 0, 1, 4);
    auto* slot = dialogAs<MaterialDetailDialog>();
    ASSERT_NE(slot, nullptr);
    slot->equipPress(nullptr);
    // The wait compares pointers: the material dialog has to give way to the very animal detail
    // that was open before, not to a new one of the same class.
    ASSERT_TRUE(stepUntil([&] { return dialog() == animalDetail; }));
    EXPECT_EQ(clientState(), serverState());
    // Index 5 is material slot 1, after the unique id, three pieces and slot 0. It rises from 0 to
    // 4, and 6 - 4 leaves 2 of the material.
    EXPECT_EQ(serverState()["pets"][0][5], 4);
    EXPECT_EQ(serverState()["materials"], json::array({json::array({0, 2})}));
    // Two pieces put on and one slot filled make three requests; a repeated or lost send would
    // show here even if the final states agreed.
    EXPECT_EQ(logic.equipmentRequests().size(), 3u);
}
