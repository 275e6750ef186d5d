// The local server's daily-return claims: achievement tiers, daily quests,
// notice read marks and the login bonus, each from and into its record.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kReadNotice = 1008;
constexpr uint32_t kLoginBonusState = 2007;
constexpr uint32_t kClaimLoginBonus = 2011;
constexpr uint32_t kAchievementReward = 6002;
constexpr uint32_t kQuestReward = 8001;

// The complete reply to a refused claim. Comparing a whole reply with it also proves that no
// reward fields were sent along.
const json kRefused = {{"errno", GameLogic::kRewardRefused}};

class GameLogicRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
    }

    // Sends one request on its own connection and gives back the parsed reply, null if none came.
    // The sequence number goes up before use, so the first request carries 601.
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
    uint32_t seqno = 600;
};

}  // namespace

TEST_F(GameLogicRewardsTest, AnAchievementClaimTakesTheNextReachedTierAndCreditsItsReward) {
    // Achievement 0 stands at 60 with no tier claimed. That reaches the tiers requiring 10 and 50
    // but not the one requiring 100, so exactly two claims can succeed.
    logic.loadRecord({{"status", {{"gold", 100}, {"jewel", 1}}},
                      {"achievements", {{"achievementlist", {60}}, {"rewardlist", {0}}}},
                      {"achievementtiers",
                       {{"0", json::array({{{"require", 10}, {"type", 0}, {"goods", {500}}},
                                           {{"require", 50}, {"type", 2}, {"goods", {5}}},
                                           {{"require", 100}, {"type", 2}, {"goods", {9}}}})}}}});
    // The reward step in the reply counts the tiers claimed including this one, so the first claim
    // answers 1. The request names only the achievement; the tier comes from the record.
    EXPECT_EQ(ask(kAchievementReward, R"({"id":0})"),
              json({{"id", 0}, {"rewardstep", 1}, {"type", 0}, {"goods", {500}}}));
    EXPECT_EQ(ask(kAchievementReward, R"({"id":0})")["rewardstep"], 2);
    // The third tier is not reached; an achievement without tiers has none.
    EXPECT_EQ(ask(kAchievementReward, R"({"id":0})"), kRefused);
    EXPECT_EQ(ask(kAchievementReward, R"({"id":3})"), kRefused);
    EXPECT_EQ(ask(kAchievementReward, R"({})"), kRefused);
    const json record = logic.record();
    // Refused claims leave the count at 2, so the third tier can still be claimed once it is
    // reached.
    EXPECT_EQ(record["achievements"]["rewardlist"], json::array({2}));
    // The first tier is of type 0 and goes to gold, 100 + 500. The second is of type 2 and goes to
    // jewels, 1 + 5.
    EXPECT_EQ(record["status"]["gold"], 600);
    EXPECT_EQ(record["status"]["jewel"], 6);
}

TEST_F(GameLogicRewardsTest, AQuestClaimMarksOnlyACompletedQuestClaimedAndAnswersItsReward) {
    // A quest row ends in its state: 0 in progress, 1 completed, 2 claimed. Quest 1 can be claimed
    // and quest 2 cannot, and the rewards are keyed by quest id as a string.
    logic.loadRecord({{"status", {{"gold", 10}}},
                      {"quests", json::array({{1, 5, 1}, {2, 0, 0}})},
                      {"questrewards", {{"1", {{"gold", 40}, {"jewel", 2}}}}}});
    EXPECT_EQ(ask(kQuestReward, R"({"id":1})"), json({{"id", 1}, {"gold", 40}, {"jewel", 2}}));
    EXPECT_EQ(ask(kQuestReward, R"({"id":1})"), kRefused) << "claimed already";
    EXPECT_EQ(ask(kQuestReward, R"({"id":2})"), kRefused) << "still in progress";
    const json record = logic.record();
    // Only the state of quest 1 changes, from 1 to 2. That value is what makes a second claim
    // fail.
    EXPECT_EQ(record["quests"], json::array({{1, 5, 2}, {2, 0, 0}}));
    EXPECT_EQ(record["status"]["gold"], 50);
    // The status had no jewel entry, so the reward starts it from zero.
    EXPECT_EQ(record["status"]["jewel"], 2);
}

TEST_F(GameLogicRewardsTest, ReadingANoticeMarksItAndAnIndexOutsideTheListIsRefused) {
    // With a single notice only index 0 is valid. The requests below try one past the end and a
    // negative index, covering both bounds.
    logic.loadRecord({{"notices", json::array({{{"title", "a"}, {"isread", 0}}})}});
    EXPECT_EQ(ask(kReadNotice, R"({"index":0})"), json::object());
    EXPECT_EQ(ask(kReadNotice, R"({"index":1})"), kRefused);
    EXPECT_EQ(ask(kReadNotice, R"({"index":-1})"), kRefused);
    EXPECT_EQ(logic.record()["notices"][0]["isread"], 1);
}

TEST_F(GameLogicRewardsTest, TheLoginBonusIsClaimedOnceAndTheCalendarAnswersFromTheRecord) {
    // Calendar rows are returned exactly as recorded. The amount paid comes from the separate
    // bonusclaim entry.
    const json days = json::array({{0, {0, 500}, 0}, {2, {0, 10}, 2}});
    logic.loadRecord({{"status", {{"gold", 1}}},
                      {"loginbonus", true},
                      {"totallogin", 2},
                      {"bonuslist", days},
                      {"bonusclaim", {{"type", 0}, {"goods", {500}}}}});
    // The recorded flag is answered as a number: 1 while the bonus waits, 0 once it has been
    // taken.
    EXPECT_EQ(ask(kLoginBonusState, "{}"), json({{"isget", 1}, {"totallogin", 2}, {"goods_list", days}}));
    EXPECT_EQ(ask(kClaimLoginBonus, "{}"), json({{"type", 0}, {"goods", {500}}}));
    // The first claim cleared the flag, so a repeat is refused and pays nothing.
    EXPECT_EQ(ask(kClaimLoginBonus, "{}"), kRefused);
    EXPECT_EQ(ask(kLoginBonusState, "{}")["isget"], 0);
    // 1 + 500, credited once in spite of the two claims.
    EXPECT_EQ(logic.record()["status"]["gold"], 501);
}
