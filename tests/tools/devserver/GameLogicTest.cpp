/*
 * Checks how the local server answers single requests and what it keeps afterwards. A test loads a
 * JSON record that scripts the answers, sends a request through a RawClient on a fresh connection,
 * and compares the reply. It then reads the changed record or the list of received requests back
 * from GameLogic. SetUp starts the server before the logic installs itself, and the tests rely on
 * its port being open by then.
 */
#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kEnterArea = 5011;

class GameLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
    }

    // The reply body to one MSG_ENTER_AREA request.
    json enterArea(const std::string& body, uint32_t seqno) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(kEnterArea, seqno, body)));
        auto reply = client.readFrame();
        // A missing reply becomes a null json, which differs from the empty object a successful
        // request returns.
        if (!reply) return json();
        EXPECT_EQ(reply->id, kEnterArea);
        // The server has to echo the request's sequence number along with its id.
        EXPECT_EQ(reply->seqno, seqno);
        return json::parse(reply->text, nullptr, false);
    }

    DevServer server;
    GameLogic logic{server};
};

}  // namespace

TEST_F(GameLogicTest, EnteringAnAreaIsRecordedAndAnsweredEmptyOrWithTheScriptedErrno) {
    EXPECT_EQ(enterArea(R"({"stageid":301,"claws":0})", 100), json::object());
    logic.loadRecord({{"enterareaerrno", 7}});
    EXPECT_EQ(enterArea(R"({"stageid":301,"claws":1})", 101), json({{"errno", 7}}));

    const auto areas = logic.enteredAreas();
    // The first request arrived before loadRecord, so this also shows that loading a record leaves
    // the list of entered areas alone.
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0], json({{"stageid", 301}, {"claws", 0}}));
    EXPECT_EQ(areas[1]["claws"], 1);
}

namespace {

// The reply body to one request on a fresh connection.
json ask(DevServer& server, uint32_t id, const std::string& body, uint32_t seqno = 300) {
    RawClient client(server.tcp_port());
    EXPECT_TRUE(client.send(RawClient::request(id, seqno, body)));
    auto reply = client.readFrame();
    if (!reply) return json();
    EXPECT_EQ(reply->id, id);
    return json::parse(reply->text, nullptr, false);
}

constexpr uint32_t kStageResult = 5010;
constexpr uint32_t kQuestUpload = 8003;
constexpr uint32_t kAddFriend = 3002;
constexpr uint32_t kMailList = 3006;
constexpr uint32_t kFriendList = 3001;
constexpr uint32_t kFacebookFriendList = 3017;

}  // namespace

TEST_F(GameLogicTest, TheStageResultAnswersFromTheRecordAndCreditsIt) {
    logic.loadRecord(
        {{"status", {{"gold", 100}, {"exp", 50}, {"feat", 1}, {"energy", 9}, {"energytime", 30}}},
         {"stageresult",
          {{"stagegold", 40}, {"exp", 25}, {"list", json::array({json::array({5, 0, 3, 2})})}, {"stageid", 20306}}}});
    // The battle gold comes from the request, while the stage gold, experience, loot list and next
    // stage come from the record's stageresult.
    const json reply = ask(server, kStageResult, R"({"stageid":20305,"battlegold":70,"star":3})");
    EXPECT_EQ(reply["battlegold"], 70) << "the request's own gold";
    EXPECT_EQ(reply["stagegold"], 40);
    EXPECT_EQ(reply["facebookgold"], 0);
    EXPECT_EQ(reply["exp"], 25);
    EXPECT_EQ(reply["energy"], 9);
    EXPECT_EQ(reply["list"], json::array({json::array({5, 0, 3, 2})}));
    const json status = logic.record()["status"];
    // 100 held, plus 70 from the battle and 40 from the stage. Experience grows in the same way
    // from 50 to 75.
    EXPECT_EQ(status["gold"], 210);
    EXPECT_EQ(status["exp"], 75);
    EXPECT_EQ(status["curstage"], 20306);
    ASSERT_EQ(logic.stageResults().size(), 1u);
    EXPECT_EQ(logic.stageResults()[0]["star"], 3);
}

TEST_F(GameLogicTest, TheResultRequestsAnswerTheirScriptedErrno) {
    // Ties the record key that scripts an error to the request it must affect and a body for that
    // request.
    struct Case {
        const char* key;
        uint32_t id;
        const char* body;
    };
    const Case cases[] = {
        {"stageresulterrno", kStageResult, R"({"battlegold":1})"},
        {"questuploaderrno", kQuestUpload, R"({"list":[]})"},
        {"addfrienderrno", kAddFriend, R"({"userid":77})"},
        {"mailerrno", kMailList, ""},
        {"friendserrno", kFriendList, ""},
        {"facebookfriendserrno", kFacebookFriendList, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new record for each case drops the previous case's errno key, so an error can't come
        // from a neighbour.
        logic.loadRecord({{c.key, 305}, {"status", {{"gold", 5}}}});
        EXPECT_EQ(ask(server, c.id, c.body), json({{"errno", 305}}));
        EXPECT_EQ(logic.record()["status"]["gold"], 5) << "nothing credited";
    }
    // The upload answered with an error is still kept; the other four kinds of request don't add
    // to this list.
    EXPECT_EQ(logic.questUploads().size(), 1u);
}

TEST_F(GameLogicTest, AFriendRequestAddsTheFriendToTheRecordOnce) {
    logic.loadRecord({{"friends", json::array({{{"userid", 12}}})}});
    EXPECT_EQ(ask(server, kAddFriend, R"({"userid":77})"), json::object());
    // The same friend again is answered like the first time, so a repeat is not an error.
    EXPECT_EQ(ask(server, kAddFriend, R"({"userid":77})", 301), json::object());
    // The new friend goes behind the one already there, and 77 appears once.
    EXPECT_EQ(ask(server, kFriendList, "", 302)["list"], json::array({{{"userid", 12}}, {{"userid", 77}}}));
    // The request list counts both attempts although the record gained a single friend.
    EXPECT_EQ(logic.friendRequests().size(), 2u);
    EXPECT_EQ(ask(server, kQuestUpload, R"({"list":[[22,4]]})", 303), json::object());
    EXPECT_EQ(logic.questUploads().at(0)["list"], json::array({json::array({22, 4})}));
}

namespace {

constexpr uint32_t kSaveTeam = 5005;
constexpr uint32_t kEnterStage = 5002;

}  // namespace

TEST_F(GameLogicTest, ASavedTeamReplacesThatTeamAndLeaderInTheStatus) {
    // The record starts with one team and one leader, so saving type 2 below must first lengthen
    // both lists.
    logic.loadRecord({{"status", {{"teamlist", json::array({json::array({1, 2, -1, -1})})}, {"leadlist", {0}}}}});
    EXPECT_EQ(ask(server, kSaveTeam, R"({"teamlist":[7,-1,9,-1],"leader":2,"type":0})"), json::object());
    EXPECT_EQ(ask(server, kSaveTeam, R"({"teamlist":[4,5,-1,-1],"leader":1,"type":2})", 301), json::object());
    const json status = logic.record()["status"];
    EXPECT_EQ(status["teamlist"][0], json::array({7, -1, 9, -1}));
    // Team 1 was never saved. It fills the gap between 0 and 2 with four empty slots, and its
    // leader is -1 for the same reason.
    EXPECT_EQ(status["teamlist"][1], json::array({-1, -1, -1, -1}));
    EXPECT_EQ(status["teamlist"][2], json::array({4, 5, -1, -1}));
    EXPECT_EQ(status["leadlist"], json::array({2, -1, 1}));
    ASSERT_EQ(logic.savedTeams().size(), 2u);
    logic.loadRecord({{"saveteamerrno", 9}});
    EXPECT_EQ(ask(server, kSaveTeam, R"({"teamlist":[],"leader":-1,"type":0})", 302), json({{"errno", 9}}));
}

TEST_F(GameLogicTest, EnteringAStageTakesItsEnergyAndAnswersTheLevelLoot) {
    logic.loadRecord({{"status", {{"energy", 12}, {"energytime", 40}}},
                      {"stagecost", 8},
                      {"levelloot", {{"bosslist", json::array({json::array({3, 2})})}}}});
    json reply = ask(server, kEnterStage, R"({"stageid":20305,"partner":71,"teamid":0,"type":0})");
    // 12 less the stage cost of 8.
    EXPECT_EQ(reply["energy"], 4);
    EXPECT_EQ(reply["energytime"], 40);
    EXPECT_EQ(reply["bosslist"], json::array({json::array({3, 2})}));
    // The record's levelloot names a bosslist alone, yet the other two lists must be present as
    // arrays.
    EXPECT_TRUE(reply["normallist"].is_array());
    EXPECT_TRUE(reply["bounslist"].is_array());
    // Never below nothing.
    reply = ask(server, kEnterStage, R"({"stageid":20305,"partner":71,"teamid":0,"type":0})", 301);
    // 4 less 8 would be -4, so the energy is held at zero and the entry still succeeds.
    EXPECT_EQ(reply["energy"], 0);
    ASSERT_EQ(logic.enteredStages().size(), 2u);
    EXPECT_EQ(logic.enteredStages()[0]["partner"], 71);
}

TEST_F(GameLogicTest, WinningTheNewestStageUnlocksTheNextAndKeepsTheBestStars) {
    // Stage 100 is the newest and already has three stars. The nextstages map has an entry for 101
    // but none for 100, so both ways of finding the next stage get used.
    logic.loadRecord({{"status", {{"gold", 0}, {"curstage", 100}, {"starlist", {{"100", 3}}}}},
                      {"stagerewards", {{"stagegold", 60}, {"exp", 30}, {"feat", 1}}},
                      {"nextstages", {{"101", 200}}}});
    json reply = ask(server, kStageResult, R"({"stageid":100,"battlegold":5,"star":2,"type":0})");
    // Without a map entry the next stage is the number plus one.
    EXPECT_EQ(reply["stageid"], 101);
    EXPECT_EQ(reply["stagegold"], 60);
    EXPECT_EQ(reply["exp"], 30);
    json status = logic.record()["status"];
    // 0 held, plus 5 from the battle and 60 from the stage.
    EXPECT_EQ(status["gold"], 65);
    EXPECT_EQ(status["curstage"], 101);
    // The two stars just won don't replace the earlier three.
    EXPECT_EQ(status["starlist"]["100"], 3);
    reply = ask(server, kStageResult, R"({"stageid":101,"battlegold":0,"star":1,"type":0})", 301);
    // Here the map decides: 101 leads to 200, not to 102.
    EXPECT_EQ(reply["stageid"], 200);
    // An older stage unlocks nothing.
    reply = ask(server, kStageResult, R"({"stageid":100,"battlegold":0,"star":3,"type":0})", 302);
    // By now the newest stage is 200, so winning 100 again leaves the key out of the reply
    // altogether.
    EXPECT_FALSE(reply.contains("stageid"));
    EXPECT_EQ(logic.record()["status"]["starlist"]["101"], 1);
}
