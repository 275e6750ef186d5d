// Against the local game server: from the inventory an animal is levelled
// twice and one skill raised, the close sends one synchronisation and the
// server's record agrees; then a star-up with its material leads through
// the result dialog back to the evolve panel.

#include <functional>

#include "AnimalDetailFixture.h"
#include "UIScene/Collection/AnimalEvolveResultDialog.h"
#include "UIScene/LiveServerSession.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using namespace animaldetailtest;
using nlohmann::json;

namespace {

// Copies lists and maps level by level and keeps their shape. Any other value is read as an
// integer, so it fits tables of whole numbers and not ones with text.
json jsonOf(const Variant& value) {
    if (value.isList()) {
        json list = json::array();
        for (const Variant& entry : value.asList()) list.push_back(jsonOf(entry));
        return list;
    }
    if (value.isMap()) {
        json map = json::object();
        for (const auto& [key, entry] : value.asMap()) map[key] = jsonOf(entry);
        return map;
    }
    return value.asInt();
}

// Runs the real client against a game server in the same test, with both holding a copy of the
// player. Actions go through the dialogs, stepUntil runs the client until their effect shows, and
// the server's record is then compared with PlayerManager's values. Both copies must start out
// equal, or their agreement at the end would say nothing.
class AnimalDetailEndToEndTest : public AnimalDetailTest {
protected:
    void SetUp() override {
        AnimalDetailTest::SetUp();
        // A fatal failure inside connect() would otherwise just leave that function. The wrapper
        // makes it end SetUp too.
        ASSERT_NO_FATAL_FAILURE(live.connect());
    }
    void TearDown() override {
        // The connection goes first, while what the base fixture set up is still there.
        live.disconnect();
        AnimalDetailTest::TearDown();
    }

    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) { return live.stepUntil(done, seconds); }

    // The server's tables are the client's sample tables.
    static json upgradeTables() {
        DataManager* data = DataManager::getInstance();
        json skills = json::array();
        // One cost table for each of the four skill slots, in slot order.
        for (int slot = 0; slot < 4; ++slot)
            skills.push_back(jsonOf(data->getArrayByFileName("SkillLvlUpList_" + std::to_string(slot) + ".plist")));
        // Kind 0 is the kind of the test's animal, which is why the star and rarity costs below
        // are filed under "0".
        const Variant& kind = data->getArrayByFileName("Animal_ID.plist").at(0);
        json stars = json::array();
        // Just the first cost entry of each star is passed on.
        for (const Variant& cost : kind.at("StarUnlockList").asList()) stars.push_back(jsonOf(cost.at(0)));
        return {{"exptable", jsonOf(data->getArrayByFileName("ExpList_0.plist"))},
                {"levelfeat", jsonOf(data->getArrayByFileName("LvlUpList_0.plist"))},
                {"skillcosts", skills},
                {"ragecosts", jsonOf(data->getArrayByFileName("RageSkillLvlUpList.plist"))},
                {"starcosts", {{"0", stars}}},
                {"rarecosts", {{"0", jsonOf(kind.at("RareUnlockList"))}}}};
    }
    // The record holds a single animal, so index 0 is the one under test.
    json petInRecord() const { return logic.record()["status"]["petlist"][0]; }
    json totalsInRecord() const {
        const json status = logic.record()["status"];
        // Gold, feat, skill points: the same order as in totalsOfClient, because the two arrays
        // are compared place by place.
        return {status["gold"], status["feat"], status["skillpoint"]};
    }
    static json totalsOfClient() {
        return {player()->getPlayerGold(), player()->getPlayerFeat(), player()->getSkillPoint()};
    }

    // The order of these members matters: logic needs the server and live needs both, and C++
    // builds members in the order they are declared and destroys them in reverse.
    devserver::DevServer server;
    devserver::GameLogic logic{server};
    LiveServerSession live{app, server, logic};
};

}  // namespace

TEST_F(AnimalDetailEndToEndTest, LevelsAndASkillAreSavedInOneMessageAndAStarUpLeadsBackToTheEvolvePanel) {
    // The test reads three places of this row back later: exp at index 1, stars at index 3 and the
    // first skill's level at index 7.
    json desc = json::array({0, expAtLevel(5), 0, 0, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, kUniqueId});
    const json status = {{"gold", 5000},
                         {"feat", 5000},
                         {"skillpoint", 10},
                         {"skillcd", 0},
                         {"rage_fruit", 0},
                         {"petlist", json::array({desc})},
                         {"materiallist", json::array({json::array({6, 4})})}};
    // The server gets the same gold, feat and material as the client does in the next call.
    logic.loadRecord({{"status", status}, {"animalupgrade", upgradeTables()}});
    ownAnimal(5, {{"gold", 5000}, {"feat", 5000}, {"materiallist", VariantList{VariantList{6, 4}}}});
    ASSERT_EQ(totalsOfClient(), totalsInRecord());

    WareHouseLayerGeneral* animals = openInventory(0);
    ASSERT_NE(animals, nullptr);
    animals->itemPressed(cell<WareHouseItemAnimal>(animals, 0));
    auto* detail = dynamic_cast<AnimalDetailLayer*>(dialog());
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->getMode(), 1);
    // Two levels and a skill point change the client alone for now. Nothing is sent until the
    // dialog closes, which is why one request must carry all three changes.
    detail->upgradePress();
    detail->upgradePress();
    ASSERT_TRUE(detail->skillUpgradePress(0));
    detail->closePress();
    // The close needs the server's answer over a live connection, so the test steps until the
    // dialog is gone and does not count frames.
    ASSERT_TRUE(stepUntil([&] { return !detailOpen(); }));

    const auto requests = logic.animalRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_ANIMAL_UPGRADE));
    // Level 5 plus two upgrades is level 7, and the first skill went from 0 to 1.
    EXPECT_EQ(petInRecord()[1], expAtLevel(7));
    EXPECT_EQ(petInRecord()[7], 1);
    EXPECT_EQ(totalsOfClient(), totalsInRecord());
    EXPECT_EQ(player()->getAnimalExpByListID(0), expAtLevel(7));

    scene->showAnimalDetailDialogByListID(0, 1, AnimalDetailLayer::kEvolvePanel);
    detail = dynamic_cast<AnimalDetailLayer*>(dialog());
    ASSERT_NE(detail, nullptr);
    // Unlike the levels, a star-up is sent at once, and its result dialog opens when the answer is
    // in.
    detail->starUpgradePress();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<AnimalEvolveResultDialog*>(dialog()) != nullptr; }));
    EXPECT_EQ(petInRecord()[3], 1);
    EXPECT_EQ(player()->getAnimalStarByListID(0), 1);
    // The star cost three of the four pieces of material 6, on the server and on the client.
    EXPECT_EQ(logic.record()["status"]["materiallist"][0][1], 1);
    EXPECT_EQ(player()->getCountOfMaterialByMaterialID(6), 1);

    dynamic_cast<AlertDialog*>(dialog())->okPress(nullptr);
    // Fetched anew, since the result dialog took the place of the detail dialog and the old
    // pointer must not be used.
    detail = dynamic_cast<AnimalDetailLayer*>(dialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getCurrentPanelIndex(), AnimalDetailLayer::kEvolvePanel);
    EXPECT_NE(detail->getEvolvePanel(), nullptr);
    // The upgrade and the star-up. Opening the detail dialog again sent nothing.
    EXPECT_EQ(logic.animalRequests().size(), 2u);
}
