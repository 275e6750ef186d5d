// The local game server's PvP answers, from its record.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

enum : uint32_t {
    kEnterDuel = 7000,
    kDuelInfo = 7001,
    kLeagueFriendList = 7003,
    kLeagueList = 7004,
    kLeagueTopPlayers = 7005,
    kDuelRecord = 7007,
    kDuelPlayerInfo = 7008,
    kDuelSearch = 7009,
    kDuelResetTimes = 7010,
    kDuelFacebookPlayerInfo = 7011,
    kVipExchangeInfo = 10000,
};

// An animal row of 18 fields, with the unique id at index 16 and the leader flag at index 17.
// Replies carry shorter forms of it, so the tests check for 17 fields: the search drops the flag,
// and a duel start drops the unique id.
json animal(int id, int uniqueID, bool leader) {
    return json::array({id, 0, 1, 1, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID, leader});
}

// Gives each opponent two animals whose unique ids derive from the user id, so 901 owns 9010 and
// 9011. The first is the leader.
json opponent(int userID, const std::string& name, int group, int cup) {
    return {{"userid", userID},
            {"nickname", name},
            {"userexp", 100},
            {"pvpgroup", group},
            {"cup", cup},
            {"petlist", json::array({animal(0, userID * 10, true), animal(1, userID * 10 + 1, false)})}};
}

class GameLogicPvpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
        json friendOpponent = opponent(903, "Fay", 1, 300);
        // Only this opponent has a server id, which is what puts it in the friend list and lets
        // the lookup by user and server find it.
        friendOpponent["serverid"] = 4;
        // The amounts are chosen against the player's 250 gold and 60 jewels: two searches at 100
        // and one refill at 50 can be paid, and the next of either cannot. A single attempt is
        // left so that one duel uses it up.
        const json pvp = {{"cup", 200}, {"pvpgroup", 1}, {"searchcost", 100}, {"curtimes", 1}, {"maxtimes", 5},
                          {"cd", 3600}, {"seasonid", 4}, {"resetprice", 50},  {"losecup", 12}};
        logic.loadRecord(
            {{"account", {{"userid", 6001}}},
             {"status", {{"nickname", "Me"}, {"gold", 250}, {"jewel", 60}}},
             {"pvp", pvp},
             {"opponents", json::array({opponent(901, "Ash", 1, 250), opponent(902, "Bay", 2, 400), friendOpponent,
                                        opponent(904, "Dex", 1, 150)})},
             {"records", {{"attack", json::array({{{"userid", 901}, {"addcup", 5}}})}, {"defend", json::array()}}}});
    }
    // The body defaults to an empty object, so messages without parameters still send valid JSON.
    json ask(uint32_t id, const json& body = json::object()) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, _seqno++, body.dump())));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }

    DevServer server;
    GameLogic logic{server};

private:
    uint32_t _seqno = 400;
};

TEST_F(GameLogicPvpTest, TheStateSearchAndDescriptionsComeFromTheRecord) {
    const json info = ask(kDuelInfo);
    EXPECT_EQ(info["cup"], 200);
    // In this reply the gold field is the price of a search, not the 250 the player holds.
    EXPECT_EQ(info["gold"], 100) << "the search price";
    EXPECT_EQ(info["curtimes"], 1);
    EXPECT_EQ(info["seasonid"], 4);
    EXPECT_TRUE(info["season_awards_list"].is_array());

    // Without refresh the search is free, so the balance stays at 250.
    json search = ask(kDuelSearch, {{"refresh", 0}});
    ASSERT_EQ(search["list"].size(), 3u);
    EXPECT_EQ(search["list"][0]["userid"], 901);
    EXPECT_EQ(search["list"][0]["petpartdesc"].size(), 17u) << "an animal desc without the leader flag";
    EXPECT_EQ(search["gold"], 250);
    search = ask(kDuelSearch, {{"refresh", 1}});
    EXPECT_EQ(search["gold"], 150) << "a new search is paid";
    EXPECT_EQ(search["list"][0]["userid"], 902) << "and finds others";
    EXPECT_EQ(ask(kDuelSearch, {{"refresh", 1}})["gold"], 50);
    // Two paid searches have brought 250 down to 50, less than the price of 100.
    EXPECT_EQ(ask(kDuelSearch, {{"refresh", 1}}), json({{"errno", 701}})) << "too little gold";

    EXPECT_EQ(ask(kDuelPlayerInfo, {{"userid", 902}})["nickname"], "Bay");
    // No opponent in the record has this user id.
    EXPECT_EQ(ask(kDuelPlayerInfo, {{"userid", 1}}), json({{"errno", 701}}));
    EXPECT_EQ(ask(kDuelFacebookPlayerInfo, {{"userid", 903}, {"serverid", 4}})["serverid"], 4);
    // The user id alone is not enough: 903 is recorded on server 4, so asking for server 5 is
    // refused.
    EXPECT_EQ(ask(kDuelFacebookPlayerInfo, {{"userid", 903}, {"serverid", 5}}), json({{"errno", 701}}));
    // One state request, four searches and four player lookups. Refused requests are logged as
    // well.
    EXPECT_EQ(logic.pvpRequests().size(), 9u);
}

TEST_F(GameLogicPvpTest, RankingsAreOrderedByCupsWithThePlayerInTheLeagueAndTopLists) {
    const json league = ask(kLeagueList)["list"];
    // The league holds the player's own group 1: Fay with 300 cups, Ash with 250, the player with
    // 200 and Dex with 150. Bay has 400 but belongs to group 2, so is left out.
    ASSERT_EQ(league.size(), 4u);
    EXPECT_EQ(league[0]["nickname"], "Fay");
    EXPECT_EQ(league[1]["nickname"], "Ash");
    EXPECT_EQ(league[2]["userid"], 6001);
    EXPECT_EQ(league[3]["nickname"], "Dex");
    // The top list is not limited to the player's group, so Bay leads it.
    EXPECT_EQ(ask(kLeagueTopPlayers)["list"][0]["nickname"], "Bay");
    const json friends = ask(kLeagueFriendList)["list"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["serverid"], 4);
    // The flag picks between the two recorded lists: one attack entry, and no defend entries.
    EXPECT_EQ(ask(kDuelRecord, {{"isattack", true}})["list"].size(), 1u);
    EXPECT_EQ(ask(kDuelRecord, {{"isattack", false}})["list"].size(), 0u);
}

TEST_F(GameLogicPvpTest, ARefillIsCountedForTheVipLimitAndADuelStartSpendsAnAttempt) {
    // Type 3 answers for duel refills: how many were bought so far and the price of the next in
    // jewels.
    EXPECT_EQ(ask(kVipExchangeInfo, {{"type", 3}}), json({{"curtimes", 0}, {"jewel", 50}}));
    const json started = ask(kEnterDuel, {{"teamid", 1}, {"userid", 902}});
    // Starting the duel takes the only attempt, 1 - 1 = 0, before any result is reported.
    EXPECT_EQ(started["curtimes"], 0);
    EXPECT_EQ(started["losecup"], 12);
    ASSERT_EQ(started["petlist"].size(), 2u);
    EXPECT_EQ(started["petlist"][0].size(), 17u) << "the fighter entry: desc fields 0 to 15 and the leader flag";
    EXPECT_EQ(started["petlist"][0][16], true);
    EXPECT_EQ(started["petlist"][1][16], false);
    EXPECT_EQ(ask(kEnterDuel, {{"teamid", 1}, {"userid", 902}}), json({{"errno", 701}})) << "no attempt left";

    // The reply gives the jewels left, 60 - 50 = 10.
    EXPECT_EQ(ask(kDuelResetTimes), json({{"jewel", 10}}));
    // The refill just bought is now counted.
    EXPECT_EQ(ask(kVipExchangeInfo, {{"type", 3}})["curtimes"], 1);
    // A refill sets the attempts to the maximum of 5.
    EXPECT_EQ(ask(kDuelInfo)["curtimes"], 5);
    EXPECT_EQ(ask(kDuelResetTimes), json({{"errno", 701}})) << "too few diamonds";
}

}  // namespace
