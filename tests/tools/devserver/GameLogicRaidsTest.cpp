// The mode screens' messages of the local game server.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kEnterStage = 5002;
constexpr uint32_t kMaterialList = 5013;
constexpr uint32_t kMaterialState = 5014;
constexpr uint32_t kRiftInfo = 5015;
constexpr uint32_t kRiftReset = 5017;
constexpr uint32_t kEnterRift = 5018;
constexpr uint32_t kRaid = 5021;
constexpr uint32_t kResetTimes = 5023;

class GameLogicRaidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here leaves SetUp at once, so the logic is not installed on a server
        // that did not start, and the test body is not run.
        ASSERT_TRUE(server.start());
        logic.install();
    }
    // Returns the parsed reply, or a null value if no frame arrives. The reply's id has to match
    // the request's.
    json ask(uint32_t id, const std::string& body) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, ++seqno, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    DevServer server;
    GameLogic logic{server};
    uint32_t seqno = 400;
};

TEST_F(GameLogicRaidsTest, ASweepTakesCardsPaysTheMissingOnesAndGivesOneRunEach) {
    // Ten runs are asked for with four cards in hand, so six are bought with jewels: 200 - 6 * 10
    // = 140. Energy falls by the raid cost of 6 per run from 40, which is too little for ten runs.
    logic.loadRecord({{"status", {{"raidcard", 4}, {"jewel", 200}, {"energy", 40}, {"gold", 0}}},
                      {"raidcost", 6},
                      {"sweepprice", 10},
                      {"raidrun", {{"battlegold", 5}, {"stagegold", 7}, {"exp", 3}}}});
    const json reply = ask(kRaid, R"({"stageid":20305,"raid":10,"type":0})");
    EXPECT_EQ(reply["raidcard"], 0);
    EXPECT_EQ(reply["jewel"], 140) << "six missing cards at 10";
    ASSERT_EQ(reply["raidlist"].size(), 10u);
    // Each run reports the energy left after it, so the first shows 40 - 6 = 34.
    EXPECT_EQ(reply["raidlist"][0]["energy"], 34);
    EXPECT_EQ(reply["raidlist"][2]["battlegold"], 5);
    // Six runs leave 40 - 36 = 4. The seventh would go below zero and is held at 0, yet the
    // remaining runs are still given.
    EXPECT_EQ(reply["raidlist"][6]["energy"], 0) << "energy never below 0";
    const json status = logic.record()["status"];
    EXPECT_EQ(status["energy"], 0);
    // Every run pays both kinds of gold: 10 * (5 + 7) = 120.
    EXPECT_EQ(status["gold"], 120);
    ASSERT_EQ(logic.modeRequests().size(), 1u);
    // A logged request is a pair, and its second half is the parsed body.
    EXPECT_EQ(logic.modeRequests()[0].second["raid"], 10);
}

TEST_F(GameLogicRaidsTest, AnEliteRefillAnswersTheStagesAttemptsAndTakesThePrice) {
    logic.loadRecord({{"status", {{"jewel", 100}}}, {"eliteresets", {{"10102", 2}}}, {"eliteresetprice", 25}});
    // Stage 10102 has its own entry of 2 attempts, and the price comes off the jewels: 100 - 25 =
    // 75.
    EXPECT_EQ(ask(kResetTimes, R"({"stageid":10102})"), json({{"challengetimes", 2}, {"jewel", 75}}));
    // Stage 10103 has no entry and falls back to 3 attempts. The price is the same, leaving 50.
    EXPECT_EQ(ask(kResetTimes, R"({"stageid":10103})"), json({{"challengetimes", 3}, {"jewel", 50}}));
}

TEST_F(GameLogicRaidsTest, TheMaterialListAnswersTheRecordOrThreeAttemptsAndNoEvent) {
    // No record has been loaded at this point, so these two replies show the defaults. A stage id
    // of -1 stands for no running event.
    EXPECT_EQ(ask(kMaterialList, ""), json({{"list", {3, 3, 3, 3, 3, 3}}, {"remark", ""}}));
    EXPECT_EQ(ask(kMaterialState, ""), json({{"stageid", -1}, {"cd", 0.0}, {"challengetimes", 0}}));
    logic.loadRecord({{"materialstages",
                       {{"list", {0, 1}}, {"remark", "R"}, {"stageid", 0}, {"cd", 3725.5}, {"challengetimes", 2}}}});
    // The recorded list is returned at its own length, without filling it up to six.
    EXPECT_EQ(ask(kMaterialList, "")["list"], json({0, 1}));
    EXPECT_EQ(ask(kMaterialState, ""), json({{"stageid", 0}, {"cd", 3725.5}, {"challengetimes", 2}}));
}

TEST_F(GameLogicRaidsTest, ARiftResetTakesAResetAndHealsBothSidesWhileOneIsLeft) {
    // The last field, index 18, is the fighter's hit points: 20 before the reset.
    const json fighter = {1, 0, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 1, 20};
    logic.loadRecord({{"riftinfo", {{"stageid", 6}, {"reset", 1}, {"petlist", json::array({fighter})}}},
                      {"rift", {{501, 30}, {502, 0}}}});
    EXPECT_EQ(ask(kRiftInfo, "")["stageid"], 6);
    EXPECT_EQ(ask(kRiftReset, ""), json::object());
    const json info = ask(kRiftInfo, "");
    // The reset returns the rift from stage 6 to 0 and uses the one reset that was left.
    EXPECT_EQ(info["stageid"], 0);
    EXPECT_EQ(info["reset"], 0);
    EXPECT_EQ(info["petlist"][0][18], 100);
    // Fighters come back to 100 from any value, including 502, which stood at 0.
    EXPECT_EQ(logic.record()["rift"], json({{501, 100}, {502, 100}}));
    logic.loadRecord({{"riftinfo", {{"stageid", 6}, {"reset", 0}}}});
    // The reply is not compared here; the check is that the stage stays where it was.
    ask(kRiftReset, "");
    EXPECT_EQ(ask(kRiftInfo, "")["stageid"], 6) << "no reset left: nothing changes";
}

TEST_F(GameLogicRaidsTest, TheRiftStartAndAChallengeStartAnswerTheirLootFromTheRecord) {
    logic.loadRecord({{"riftloot", {{3, 2}}},
                      {"challengeloot", {{"bosslist", {{7, 1}}}}},
                      {"status", {{"energy", 12}, {"energytime", 90}}}});
    EXPECT_EQ(ask(kEnterRift, ""), json({{"riftloot", {{3, 2}}}}));
    const json challenge = ask(kEnterStage, R"({"stageid":402,"partner":-1,"teamid":-1,"type":5})");
    EXPECT_EQ(challenge["bosslist"], json({{7, 1}}));
    // The record scripts only the boss list, and the missing list is answered as an empty array,
    // not left out.
    EXPECT_EQ(challenge["normallist"], json::array());
    // The reply shows the recorded energy, with nothing taken off for entering.
    EXPECT_EQ(challenge["energy"], 12);
}

TEST_F(GameLogicRaidsTest, EachModeRequestAnswersItsScriptedErrnoAndChangesNothing) {
    struct Case {
        const char* key;
        uint32_t id;
        const char* body;
    };
    const Case cases[] = {
        {"raiderrno", kRaid, R"({"stageid":1,"raid":3,"type":0})"},
        {"resettimeserrno", kResetTimes, R"({"stageid":1})"},
        {"materiallisterrno", kMaterialList, ""},
        {"materialstateerrno", kMaterialState, ""},
        {"riftinfoerrno", kRiftInfo, ""},
        {"riftreseterrno", kRiftReset, ""},
        {"enterrifterrno", kEnterRift, ""},
        {"challengeentererrno", kEnterStage, R"({"type":5})"},
    };
    // The record is loaded anew on each pass, so the errno key of one case does not carry over
    // into the next. The trace puts the key into a failure message, as the loop would otherwise
    // hide which case broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        logic.loadRecord({{c.key, 401}, {"status", {{"jewel", 50}, {"raidcard", 1}}}, {"riftinfo", {{"reset", 1}}}});
        EXPECT_EQ(ask(c.id, c.body), json({{"errno", 401}}));
        // Jewels and the reset count stand for what a sweep, a refill or a rift reset could take.
        // Both must survive because the errno is answered before anything is spent.
        EXPECT_EQ(logic.record()["status"]["jewel"], 50);
        EXPECT_EQ(logic.record()["riftinfo"]["reset"], 1);
    }
}

}  // namespace
