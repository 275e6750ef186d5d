// The local server's summons: the event-draw info from the record, draws
// picked from a seeded table, paid from the record, credited to it, and free
// draws held back by their countdowns.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kEventDrawInfo = 4006;
constexpr uint32_t kSummon = 4007;

class GameLogicSummonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
        logic.loadRecord(record());
    }
    // Each table row is a goods type and its arguments, so draw 1 can yield nothing but type 3
    // with argument 2. In cdlist the first countdown belongs to the gold free draw and the second
    // to the diamond one, so draw 6 is ready at once and draw 3 has 50 seconds to wait.
    static json record() {
        return {
            {"status",
             {{"gold", 25000},
              {"jewel", 300},
              {"feat", 1},
              {"cdlist", json::array({0, 50})},
              {"petlist", json::array()},
              {"equiplist", json::array({json::array({7, 0})})},
              {"materiallist", json::array({json::array({8, 2})})}}},
            {"summon",
             {{"event", {{"enable", true}, {"jewel", 150}, {"pictureid", 2}}},
              {"seed", 5},
              {"freecd", {{"gold", 900}}},
              {"draws",
               {{"1", {{"count", 1}, {"jewel", 280}, {"table", json::array({json::array({3, json::array({2})})})}}},
                {"2",
                 {{"count", 10},
                  {"jewel", 2520},
                  {"table", json::array({json::array({5, json::array({8, 3})}), json::array({8, json::array({4})}),
                                         json::array({4, json::array({12})})})}}},
                {"3",
                 {{"count", 1}, {"free", "diamond"}, {"table", json::array({json::array({8, json::array({5})})})}}},
                {"4", {{"count", 1}, {"gold", 10000}, {"table", json::array({json::array({0, json::array({100})})})}}},
                {"6",
                 {{"count", 1}, {"free", "gold"}, {"table", json::array({json::array({6, json::array({2})})})}}}}}}}};
    }

    // Opens a new connection for the request. Without a reply the result is a null json, and text
    // that does not parse gives a discarded value instead of an exception, so the caller's
    // comparison fails and the test goes on.
    json ask(uint32_t id, const std::string& body) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, ++seqno, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    // Asks the logic again on each call, so a check made after a draw sees what that draw wrote.
    json status() { return logic.record()["status"]; }

    // The server must stay declared above the logic: the logic is built on it, and members are
    // destroyed in reverse order, so the logic goes first.
    DevServer server;
    GameLogic logic{server};
    uint32_t seqno = 700;
};

}  // namespace

TEST_F(GameLogicSummonTest, TheEventInfoIsTheRecordsAndDisabledWithEmptyListsWithoutOne) {
    const json info = ask(kEventDrawInfo, "{}");
    EXPECT_EQ(info["enable"], true);
    EXPECT_EQ(info["jewel"], 150);
    EXPECT_EQ(info["pictureid"], 2);
    EXPECT_EQ(info["today_list"], json::array());

    logic.loadRecord({{"status", json::object()}});
    // The comparison covers the whole object, so a stray jewel or pictureid from the earlier
    // record would fail it.
    EXPECT_EQ(ask(kEventDrawInfo, "{}"),
              json({{"enable", false}, {"today_list", json::array()}, {"week_list", json::array()}}));
}

TEST_F(GameLogicSummonTest, APaidDrawSpendsItsPriceAndEveryGoodLandsInTheRecord) {
    const json one = ask(kSummon, R"({"type":1})");
    ASSERT_EQ(one["typelist"], json::array({3}));
    // An assertion that ends the test, because the lines below index up to 16 and reading past the
    // end of a const json array is undefined.
    ASSERT_EQ(one["goodslist"][0].size(), 17u);
    EXPECT_EQ(one["goodslist"][0][0], 2);
    EXPECT_EQ(one["goodslist"][0][16], 1);
    EXPECT_EQ(one["goodslist"][0][4], -1);
    // The draw costs 280 of the fixture's 300 jewels, and the reply carries the balance after
    // payment.
    EXPECT_EQ(one["jewel"], 20);
    EXPECT_EQ(one["gold"], 25000);
    EXPECT_EQ(status()["petlist"], json::array({one["goodslist"][0]}));
    EXPECT_EQ(status()["jewel"], 20);

    // This is the fixture's own record(), not the logic's, so the pet and the price of the first
    // draw are gone again.
    json rich = record();
    rich["status"]["jewel"] = 3000;
    logic.loadRecord(rich);
    json ten = ask(kSummon, R"({"type":2})");
    ASSERT_EQ(ten["typelist"].size(), 10u);
    ASSERT_EQ(ten["goodslist"].size(), 10u);
    // The starting amounts repeat the fixture: 2 of material 8, a feat of 1 and one piece of
    // equipment. The loop adds what the reply lists, so the totals hold whichever rows the seed
    // picks. Four goods of type 5, for example, bring 3 each and make 2 + 12 = 14.
    int materials = 2, feat = 1, pieces = 1;
    for (std::size_t i = 0; i < 10; ++i) {
        const int type = ten["typelist"][i].get<int>();
        const json& good = ten["goodslist"][i];
        if (type == 5) materials += good[1].get<int>();
        if (type == 8) feat += good[0].get<int>();
        if (type == 4) {
            ++pieces;
            EXPECT_EQ(good[1], 12);
        }
    }
    // New material must be added to the row that already holds material 8, not listed as a second
    // row.
    EXPECT_EQ(status()["materiallist"][0], json::array({8, materials}));
    EXPECT_EQ(status()["feat"], feat);
    EXPECT_EQ(status()["equiplist"].size(), static_cast<std::size_t>(pieces));
    // 3000 less the one price of 2520; the ten goods are not charged singly.
    EXPECT_EQ(status()["jewel"], 480);
    EXPECT_EQ(ten["jewel"], 480);
    // The seed replays the same draw on a fresh record.
    logic.loadRecord(rich);
    EXPECT_EQ(ask(kSummon, R"({"type":2})")["typelist"], ten["typelist"]);
}

TEST_F(GameLogicSummonTest, RefusedDrawsChangeNothing) {
    json poor = record();
    // Each balance is one short of its price: 279 against 280 for draw 1, and 9999 against 10000
    // for draw 4.
    poor["status"]["jewel"] = 279;
    poor["status"]["gold"] = 9999;
    logic.loadRecord(poor);
    const json refused = {{"errno", GameLogic::kSummonRefused}};
    EXPECT_EQ(ask(kSummon, R"({"type":1})"), refused);
    EXPECT_EQ(ask(kSummon, R"({"type":4})"), refused);
    EXPECT_EQ(ask(kSummon, R"({"type":99})"), refused);
    EXPECT_EQ(ask(kSummon, R"({"tipe":1})"), refused);
    // The diamond countdown still runs (50 s).
    EXPECT_EQ(ask(kSummon, R"({"type":3,"istutorial":false})"), refused);
    EXPECT_EQ(status()["jewel"], 279);
    EXPECT_EQ(status()["gold"], 9999);
    EXPECT_TRUE(status()["petlist"].empty());
    // Refused requests are kept too, even the one for an unknown draw and the one that has no
    // type.
    EXPECT_EQ(logic.summonRequests().size(), 5u);
}

TEST_F(GameLogicSummonTest, AFreeDrawRestartsItsCountdownAndIsRefusedUntilItRunsOut) {
    const json gold = ask(kSummon, R"({"type":6,"istutorial":true})");
    EXPECT_EQ(gold["typelist"], json::array({6}));
    EXPECT_EQ(gold["goodslist"], json::array({json::array({2})}));
    ASSERT_TRUE(gold["cdlist"].is_array());
    EXPECT_EQ(gold["cdlist"][0], 900);
    // A second may tick away between loading the record and the reply, so 49 is accepted as well
    // as 50.
    EXPECT_LE(gold["cdlist"][1].get<int>(), 50);
    EXPECT_GE(gold["cdlist"][1].get<int>(), 49);
    EXPECT_EQ(gold["jewel"], 300);
    EXPECT_EQ(gold["gold"], 25000);
    EXPECT_EQ(status()["raidcard"], 2);
    EXPECT_EQ(status()["cdlist"][0], 900);
    EXPECT_EQ(ask(kSummon, R"({"type":6,"istutorial":false})"), json({{"errno", GameLogic::kSummonRefused}}));

    // Once the diamond countdown has run out its free draw goes through.
    json due = record();
    due["status"]["cdlist"] = json::array({0, 0});
    logic.loadRecord(due);
    const json diamond = ask(kSummon, R"({"type":3,"istutorial":false})");
    EXPECT_EQ(diamond["typelist"], json::array({8}));
    // The record's freecd sets a restart value for gold alone, so the 86400 for diamond has to
    // come from the logic's default.
    EXPECT_EQ(diamond["cdlist"], json::array({0, 86400}));
    EXPECT_EQ(logic.freeDrawCountdowns(), (std::vector<int>{0, 86400}));
    EXPECT_EQ(logic.summonRequests().back()["istutorial"], false);
}
