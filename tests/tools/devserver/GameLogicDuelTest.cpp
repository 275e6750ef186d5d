// The local server's duel result: the cups and league it gives from the
// record, its refusals, and the scripted reply.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kDuelResult = 7006;
constexpr uint32_t kQuestUpload = 8003;

// No record is loaded in SetUp; each test loads its own, since the cups and leagues at the start
// are what the cases vary.
class GameLogicDuelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
    }
    // Takes the body as text, so a test can also send one that is not an object, such as "[]".
    json ask(uint32_t id, const std::string& body, uint32_t seqno) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, seqno, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    // A player of 90 cups in league 0 (leagues from 0, 100, 300 cups) who
    // loses 30 a lost duel, and two opponents, the first worth 15 cups.
    static json record(int cup = 90, int group = 0, bool stakes = true) {
        json pvp = {{"cup", cup}, {"pvpgroup", group}, {"groupcups", json::array({0, 100, 300})}};
        // Without losecup the server falls back to a loss of 10. The second opponent has no wincup
        // for the same purpose: a win against it gives the default 10.
        if (stakes) pvp["losecup"] = 30;
        return {
            {"pvp", pvp},
            {"opponents", json::array({{{"userid", 4242}, {"wincup", 15}}, {{"userid", 77}, {"nickname", "Ann"}}})}};
    }

    DevServer server;
    GameLogic logic{server};
};

TEST_F(GameLogicDuelTest, AWonOrLostDuelMovesTheCupsNeverBelowZeroAndAPlacedPlayerRises) {
    // Each case brings its own record, because a duel changes the stored cups and league.
    struct Case {
        const char* name;
        json record;
        std::string body;
        json reply;
        int cupAfter;
        int groupAfter;
    };
    // rise is the new league, or -1 when the league does not change. 90 + 15 = 105 passes 100 and
    // gives league 1, and exactly 100 is enough too. A loss of 30 from 20 cups is cut to -20, in
    // the reply as well as in the record. League -1 means not placed: 305 cups pass the 300 mark,
    // but the player stays at -1.
    const Case cases[] = {
        {"a win into the next league",
         record(),
         R"({"userid":4242,"iswin":true})",
         {{"rise", 1}, {"oldcup", 90}, {"addcup", 15}},
         105,
         1},
        {"a loss within the league",
         record(),
         R"({"userid":4242,"iswin":false})",
         {{"rise", -1}, {"oldcup", 90}, {"addcup", -30}},
         60,
         0},
        {"a loss below zero",
         record(20),
         R"({"userid":4242,"iswin":false})",
         {{"rise", -1}, {"oldcup", 20}, {"addcup", -20}},
         0,
         0},
        {"the default win",
         record(),
         R"({"userid":77,"iswin":true})",
         {{"rise", 1}, {"oldcup", 90}, {"addcup", 10}},
         100,
         1},
        {"the default loss",
         record(90, 0, false),
         R"({"userid":77,"iswin":false})",
         {{"rise", -1}, {"oldcup", 90}, {"addcup", -10}},
         80,
         0},
        {"a player not placed",
         record(290, -1),
         R"({"userid":4242,"iswin":true})",
         {{"rise", -1}, {"oldcup", 290}, {"addcup", 15}},
         305,
         -1},
    };
    uint32_t seqno = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logic.loadRecord(c.record);
        EXPECT_EQ(ask(kDuelResult, c.body, seqno++), c.reply);
        EXPECT_EQ(logic.record()["pvp"]["cup"], c.cupAfter);
        EXPECT_EQ(logic.record()["pvp"]["pvpgroup"], c.groupAfter);
    }
    // Loading a record does not clear the log of results, so all six duels are still there, in the
    // order they were sent.
    ASSERT_EQ(logic.duelResults().size(), 6u);
    EXPECT_EQ(logic.duelResults()[1], json({{"userid", 4242}, {"iswin", false}}));
    EXPECT_EQ(ask(kQuestUpload, R"({"list":[[22,4]]})", seqno), json::object()) << "the upload that follows";
}

TEST_F(GameLogicDuelTest, AWinFlagThatIsNoBooleanOrAnUnknownOpponentIsRefusedAndNothingMoves) {
    logic.loadRecord(record());
    // The bodies in turn: a number instead of a boolean, no flag, an opponent not in the record,
    // no opponent, and an array instead of an object. A 1 is not taken as true.
    for (const char* body : {R"({"userid":4242,"iswin":1})", R"({"userid":4242})", R"({"userid":5,"iswin":true})",
                             R"({"iswin":true})", "[]"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(ask(kDuelResult, body, 200), json({{"errno", GameLogic::kDuelRefused}}));
        EXPECT_EQ(logic.record()["pvp"]["cup"], 90);
    }
}

TEST_F(GameLogicDuelTest, TheScriptedReplyOrErrnoReplacesTheRecordsAnswer) {
    json scripted = record();
    // The script overrides rise and addcup only; oldcup still comes from the record. The
    // opponent's 15 cups are ignored: 90 - 5 = 85 is stored, and league 3 is stored as given
    // although the record lists just leagues 0 to 2.
    scripted["duelresult"] = {{"rise", 3}, {"addcup", -5}};
    logic.loadRecord(scripted);
    EXPECT_EQ(ask(kDuelResult, R"({"userid":4242,"iswin":true})", 300),
              json({{"rise", 3}, {"oldcup", 90}, {"addcup", -5}}));
    EXPECT_EQ(logic.record()["pvp"]["cup"], 85) << "credited as answered";
    EXPECT_EQ(logic.record()["pvp"]["pvpgroup"], 3);
    json failing = record();
    // A scripted errno goes out unchanged, and the win that would have brought 15 cups is not
    // credited.
    failing["duelresulterrno"] = 706;
    logic.loadRecord(failing);
    EXPECT_EQ(ask(kDuelResult, R"({"userid":4242,"iswin":true})", 301), json({{"errno", 706}}));
    EXPECT_EQ(logic.record()["pvp"]["cup"], 90);
}

}  // namespace
