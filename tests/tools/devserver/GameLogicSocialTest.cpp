// The local server's social side: gift codes by their state, the two
// account links refused for ids held elsewhere, and the assist reward
// credited once per friend.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kServerTime = 1006;
constexpr uint32_t kBindFacebook = 2014;
constexpr uint32_t kBindGooglePlay = 2017;
constexpr uint32_t kRedeem = 3014;
constexpr uint32_t kAssistInfo = 3015;
constexpr uint32_t kAssistReward = 3016;

class GameLogicSocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
        // Each refusal has its counterpart here: a code still unused and one spent, account ids
        // held by others, and two friends owed an assist reward. Friend 7 is in the game list
        // without a server id, while friend 8 is in the Facebook list on server 2.
        logic.loadRecord({{"status", {{"energy", 10}}},
                          {"servertime", "2026-12-29 06:00"},
                          {"redeemcodes", {{"FRESH", "unused"}, {"SPENT", "used"}}},
                          {"googleplaytaken", json::array({"g-other"})},
                          {"facebooktaken", json::array({"999"})},
                          {"assist",
                           {{"helpmegamelist", json::array({{{"userid", 7}, {"assistcount", 2}}})},
                            {"helphimgamelist", json::array()},
                            {"helpmefblist", json::array({{{"userid", 8}, {"serverid", 2}, {"assistcount", 1}}})},
                            {"helphimfblist", json::array()},
                            {"rewardtime", 3},
                            {"fbrewardtime", 3}}}});
    }

    // Uses a fresh connection per request. The server's state lives in the logic, so what one
    // request changes is seen by the next.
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
    uint32_t seqno = 900;
};

}  // namespace

TEST_F(GameLogicSocialTest, ACodeAnswersByItsStateAndAnUnusedOneIsUsedAfterwards) {
    // The order matters: the first FRESH is accepted with 0 and thereby used, so the second
    // answers 1 like SPENT. Unknown and empty codes both answer 2.
    const struct {
        const char* code;
        int result;
    } cases[] = {{"FRESH", 0}, {"FRESH", 1}, {"SPENT", 1}, {"NOSUCH", 2}, {"", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The fallback of -1 matches no expected result, so a reply without the field cannot pass
        // as a success, which is 0.
        EXPECT_EQ(ask(kRedeem, json{{"redeem", c.code}}.dump()).value("result", -1), c.result);
    }
    EXPECT_EQ(ask(kServerTime, "").value("time", ""), "2026-12-29 06:00");
}

TEST_F(GameLogicSocialTest, AccountsHeldByAnotherPlayerAreRefusedAndOthersAreKept) {
    EXPECT_EQ(ask(kBindGooglePlay, R"({"googleplay":"g-other"})").value("errno", 0), 314);
    // A refused link must leave no trace in the record.
    EXPECT_FALSE(logic.record().contains("googleplay"));
    EXPECT_FALSE(ask(kBindGooglePlay, R"({"googleplay":"g-7"})").contains("errno"));
    // The Google Play id is kept at the top level of the record, whereas the Facebook id goes into
    // the status.
    EXPECT_EQ(logic.record()["googleplay"], "g-7");

    EXPECT_EQ(ask(kBindFacebook, R"({"facebook":"999","facebookname":"X"})").value("errno", 0), 312);
    EXPECT_FALSE(ask(kBindFacebook, R"({"facebook":"123","facebookname":"Mira"})").contains("errno"));
    EXPECT_EQ(logic.record()["status"]["facebook"], "123");
}

TEST_F(GameLogicSocialTest, AnAssistRewardCreditsEnergyOncePerFriend) {
    EXPECT_EQ(ask(kAssistInfo, "").value("rewardtime", 0), 3);
    // The reward is 5 energy, 10 + 5 = 15, although this friend assisted twice: the amount does
    // not follow the assist count.
    EXPECT_EQ(ask(kAssistReward, R"({"userid":7,"serverid":1})").value("curenergy", 0), 15);
    // The first claim marked the friend as rewarded, so a repeat is refused.
    EXPECT_EQ(ask(kAssistReward, R"({"userid":7,"serverid":1})").value("errno", 0), GameLogic::kAssistRefused);
    // Friend 8 is recorded on server 2, so server 3 does not match. The refusal does not use up
    // the reward, as the next request shows.
    EXPECT_EQ(ask(kAssistReward, R"({"userid":8,"serverid":3})").value("errno", 0), GameLogic::kAssistRefused);
    EXPECT_EQ(ask(kAssistReward, R"({"userid":8,"serverid":2})").value("curenergy", 0), 20);
    EXPECT_EQ(logic.record()["status"]["energy"], 20);
    EXPECT_TRUE(logic.record()["assist"]["helpmegamelist"][0]["isrewarded"].get<bool>());
    // One info request and four reward claims, the two refused ones included.
    EXPECT_EQ(logic.socialRequests().size(), 5u);
}
