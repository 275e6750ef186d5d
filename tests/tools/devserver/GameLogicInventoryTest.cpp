// The local server's inventory: fusing from pieces, recasting animals into
// pieces and selling, each kept in the record; refused requests change
// nothing.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kSellAnimal = 4001;
constexpr uint32_t kSellItems = 4002;
constexpr uint32_t kFuseAnimal = 4015;
constexpr uint32_t kRecastAnimal = 4016;
constexpr uint32_t kFuseEquip = 4017;

// Builds one animal row of 17 ints with zeros everywhere but three places: kind at index 0, star
// at index 3 and unique id at index 16. The tests rely on the same places when they look up index
// 16 of a fused animal.
json animalDesc(int kind, int star, int uniqueId) {
    json desc = json::array();
    for (int i = 0; i < 17; ++i) desc.push_back(0);
    desc[0] = kind;
    desc[3] = star;
    desc[16] = uniqueId;
    return desc;
}

class GameLogicInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
        // The player owns one animal (kind 1, star 2, id 40), equipment rows of [id, type] and
        // material rows of [id, count]. Each recast entry is keyed by animal kind and holds a
        // material id with a list of amounts indexed by star.
        logic.loadRecord(
            {{"status",
              {{"gold", 100},
               {"petlist", json::array({animalDesc(1, 2, 40)})},
               {"equiplist", json::array({json::array({7, 0}), json::array({8, 1})})},
               {"materiallist", json::array({json::array({8, 45}), json::array({11, 20})})}}},
             {"inventory",
              {{"animalfuse", {{"0", json::array({8, 30})}}},
               {"equipfuse", {{"2", json::array({11, 20})}}},
               {"recast",
                {{"0", json::array({8, json::array({10, 15})})}, {"1", json::array({9, json::array({1, 2, 3})})}}},
               {"equipprices", {{"0", 100}, {"1", 250}}},
               {"materialprices", {{"8", 3}}}}}});
    }

    // Opens a new connection for each request. Without a reply frame it returns a null value, and
    // a body that is not JSON becomes a discarded value instead of throwing from the parser.
    json ask(uint32_t id, const std::string& body) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, ++seqno, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    // Returns a copy, so a test has to call it again after a request to see what changed.
    json status() { return logic.record()["status"]; }

    DevServer server;
    // Declared after the server because it is built from it. Members are destroyed in reverse
    // order, so the logic goes first.
    GameLogic logic{server};
    uint32_t seqno = 400;
};

}  // namespace

TEST_F(GameLogicInventoryTest, AFuseSpendsItsPiecesAndAddsTheAnimalOrPieceToTheRecord) {
    const json pet = ask(kFuseAnimal, R"({"pettype":0})");
    EXPECT_EQ(pet["goodlist"], json::array({json::array({8, 30})}));
    ASSERT_TRUE(pet["pet"].is_array());
    EXPECT_EQ(pet["pet"].size(), 17u);
    // The highest id owned was 40, so the new animal gets 41.
    EXPECT_EQ(pet["pet"][16], 41);
    EXPECT_EQ(status()["petlist"].size(), 2u);
    EXPECT_EQ(status()["materiallist"][0], json::array({8, 15}));

    // Fifteen left of thirty: refused, nothing spent.
    EXPECT_EQ(ask(kFuseAnimal, R"({"pettype":0})"), json({{"errno", GameLogic::kInventoryRefused}}));
    // No fuse entry exists for type 5, so this is refused whatever the player holds.
    EXPECT_EQ(ask(kFuseAnimal, R"({"pettype":5})"), json({{"errno", GameLogic::kInventoryRefused}}));
    EXPECT_EQ(status()["materiallist"][0], json::array({8, 15}));

    const json piece = ask(kFuseEquip, R"({"equiptype":2})");
    // Ids 7 and 8 are taken, so the new piece is 9, followed by the type that was asked for.
    EXPECT_EQ(piece["equip"], json::array({9, 2}));
    EXPECT_EQ(status()["equiplist"].back(), json::array({9, 2}));
    // All twenty are spent, and the row stays in the list with a count of 0.
    EXPECT_EQ(status()["materiallist"][1], json::array({11, 0}));
}

TEST_F(GameLogicInventoryTest, ARecastRemovesTheAnimalsAndCreditsTheirPiecesByStar) {
    ask(kFuseAnimal, R"({"pettype":0})");  // unique id 41, kind 0, star 0
    // Animal 41 is owned but 99 is not. One unknown id refuses the whole list, so 41 is neither
    // removed nor paid for.
    EXPECT_EQ(ask(kRecastAnimal, R"({"petidlist":[41,99]})"), json({{"errno", GameLogic::kInventoryRefused}}));
    EXPECT_EQ(status()["petlist"].size(), 2u);
    EXPECT_EQ(status()["materiallist"][0], json::array({8, 15}));

    const json reply = ask(kRecastAnimal, R"({"petidlist":[41,40]})");
    // Kind 0 at star 0 takes the first amount of [10, 15], giving 10 of material 8. Kind 1 at star
    // 2 takes the third of [1, 2, 3], giving 3 of material 9.
    EXPECT_EQ(reply["goodlist"], json::array({json::array({8, 10}), json::array({9, 3})}));
    EXPECT_TRUE(status()["petlist"].empty());
    EXPECT_EQ(status()["materiallist"][0], json::array({8, 25}));
    // Material 9 had no row before, so the credit adds one at the end.
    EXPECT_EQ(status()["materiallist"][2], json::array({9, 3}));
}

TEST_F(GameLogicInventoryTest, ASaleRemovesWhatIsSoldAndCreditsItsGoldWhileAnUnownedItemIsRefused) {
    EXPECT_EQ(ask(kSellItems, R"({"equipids":[7,70]})"), json({{"errno", GameLogic::kInventoryRefused}}));
    // One more than the 45 held.
    EXPECT_EQ(ask(kSellItems, R"({"materiallist":[[8,46]]})"), json({{"errno", GameLogic::kInventoryRefused}}));
    EXPECT_EQ(status()["equiplist"].size(), 2u);
    EXPECT_EQ(status()["gold"], 100);

    // Piece 8 is of type 1 and brings 250, piece 7 of type 0 brings 100. The reply carries the new
    // total, 100 + 350 = 450, not the proceeds.
    EXPECT_EQ(ask(kSellItems, R"({"equipids":[8,7]})"), json({{"gold", 450}}));
    EXPECT_TRUE(status()["equiplist"].empty());
    EXPECT_EQ(ask(kSellItems, R"({"materiallist":[[8,5]]})"), json({{"gold", 465}}));
    EXPECT_EQ(status()["materiallist"][0], json::array({8, 40}));

    // 1 is the animal's kind, while its unique id is 40. Nothing matches, so the reply is empty
    // and the animal stays; unlike an item sale, no errno comes back.
    EXPECT_EQ(ask(kSellAnimal, R"({"petids":[1]})"), json::object());
    EXPECT_EQ(status()["petlist"].size(), 1u);
}
