/*
 * Checks how the local game server books finished battles: a challenge stage win and the results
 * of rift fights. Each test loads a record, sends a result message over a real connection, then
 * compares both the reply and the record the logic has changed. The logic also keeps a list of the
 * results it received, which the tests count. Loading has to come before the request, since
 * rewards, stage progress and scripted errors are all taken from the record.
 */
#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kStageResult = 5010;
constexpr uint32_t kRiftResult = 5019;

class GameLogicModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
    }
    // Every call uses its own connection, so the same sequence number can be sent each time.
    json ask(uint32_t id, const std::string& body) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, 300, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    // A rift opponent row of 19 ints at those hit points.
    static json row(int animal, int hp) {
        // Hit points sit in the last field, index 18, which is where the rift test reads them
        // back. Index 16 gets a distinct value per animal, 800 and 801 here.
        return json::array({animal, 0, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 800 + animal, 0, hp});
    }

    DevServer server;
    GameLogic logic{server};
};

}  // namespace

TEST_F(GameLogicModesTest, AChallengeWinMovesItsStageOnAndNamesTheNewStateInTheReply) {
    logic.loadRecord({{"status",
                       {{"gold", 100},
                        {"energy", 9},
                        {"challengeschedule", json::array({json::array({0, 3, 0}), json::array({1, 2, 0})})}}},
                      {"challengeresult", {{"stagegold", 40}, {"exp", 6}}}});
    const json reply = ask(kStageResult, R"({"stageid":102,"list":[1,0,0],"battlegold":30,"partner":-1,)"
                                         R"("serverid":-1,"star":-1,"type":5})");
    // The row [1, 2, 0] becomes [1, 3, 1] and is returned by itself, while the other row stays as
    // it was in the record.
    EXPECT_EQ(reply["challengestate"], json::array({1, 3, 1}));
    EXPECT_EQ(reply["battlegold"], 30);
    EXPECT_EQ(reply["stagegold"], 40);
    EXPECT_EQ(reply["energy"], 9);
    EXPECT_FALSE(reply.contains("facebookgold"));
    const json status = logic.record()["status"];
    // 100 held, plus 30 battle gold from the request and 40 stage gold from the record.
    EXPECT_EQ(status["gold"], 170);
    // The status had no exp entry, so the credit counts from zero.
    EXPECT_EQ(status["exp"], 6);
    EXPECT_EQ(status["challengeschedule"], json::array({json::array({0, 3, 0}), json::array({1, 3, 1})}));
    ASSERT_EQ(logic.stageResults().size(), 1u);
    EXPECT_EQ(logic.stageResults()[0]["type"], 5);
}

TEST_F(GameLogicModesTest, ARiftResultKeepsBothTeamsHitPointsAndAWinMovesTheRiftOn) {
    logic.loadRecord({{"status", {{"gold", 100}}},
                      {"rift", json::array({json::array({501, 100})})},
                      {"riftinfo", {{"stageid", 4}, {"petlist", json::array({row(0, 100), row(1, 100)})}}},
                      {"riftresult", {{"stagegold", 25}, {"list", json::array({json::array({7, 0, 3})})}}}});
    const json lost = ask(kRiftResult, R"({"list":[2],"iswin":0,"mypetlist":[[501,0],[-1,100],[502,30]],)"
                                       R"("enemypetlist":[40,0]})");
    EXPECT_EQ(lost, json::object()) << "a loss gets an empty reply";
    json record = logic.record();
    // Fighter 501 is updated in place and 502, new to the list, is appended. The entry with id -1
    // is not stored.
    EXPECT_EQ(record["rift"], json::array({json::array({501, 0}), json::array({502, 30})}));
    // Enemy hit points carry no ids: they go to the opponent's rows by position, 40 to the first
    // and 0 to the second.
    EXPECT_EQ(record["riftinfo"]["petlist"][0][18], 40);
    EXPECT_EQ(record["riftinfo"]["petlist"][1][18], 0);
    EXPECT_EQ(record["riftinfo"]["stageid"], 4);
    EXPECT_EQ(record["status"]["gold"], 100);

    const json won = ask(kRiftResult, R"({"list":[2],"iswin":1,"mypetlist":[[501,70]],"enemypetlist":[0,0]})");
    EXPECT_EQ(won["stagegold"], 25);
    EXPECT_EQ(won["list"], json::array({json::array({7, 0, 3})}));
    // The earlier copy does not follow the logic's changes, so the record is fetched again.
    record = logic.record();
    EXPECT_EQ(record["status"]["gold"], 125);
    // The loss left the rift at stage 4; the win moves it to 5 and pays the 25 stage gold.
    EXPECT_EQ(record["riftinfo"]["stageid"], 5);
    EXPECT_EQ(record["riftinfo"]["petlist"][0][18], 100) << "the next opponent stands at full hit points";
    EXPECT_EQ(logic.riftResults().size(), 2u);

    // With an errno scripted, even a reported win is answered by that errno alone and the gold
    // stays at 5.
    logic.loadRecord({{"riftresulterrno", 41}, {"status", {{"gold", 5}}}});
    EXPECT_EQ(ask(kRiftResult, R"({"iswin":1})"), json({{"errno", 41}}));
    EXPECT_EQ(logic.record()["status"]["gold"], 5);
}
