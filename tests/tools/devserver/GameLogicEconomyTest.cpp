// The local game server's exchange and market answers, from its record.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

// The fixed underlying type matches the id parameter of ask(), so the names can be passed without
// a cast.
enum : uint32_t {
    kExchangeSkillPoint = 4014,
    kExchangeEnergy = 5009,
    kMarketList = 9002,
    kMarketBuy = 9003,
    kMarketRefresh = 9005,
    kVipExchangeInfo = 10000,
    kExchangeGold = 10001,
    kExchangeFeat = 10002,
};

class GameLogicEconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
        // The tests show how a goods row is read: id, type, count, VIP level needed, currency,
        // price. Currency 0 is paid in gold, 2 in jewel and 7 in riftcoin; type 5 goes to the
        // materials and type 11 to rage_fruit. So the first row sells two of material 8 for 20
        // jewel, and the second needs VIP level 2 while the record has 1.
        logic.loadRecord({{"status", {{"gold", 100}, {"jewel", 100}, {"feat", 5}, {"energy", 10}, {"riftcoin", 3}}},
                          {"exchange",
                           {{"0", {{"uses", 0}, {"price", 10}, {"gain", 20}, {"max", 25}}},
                            {"1", {{"uses", 2}, {"price", 30}, {"gain", 500}}},
                            {"6", {{"uses", 0}, {"price", 40}}}}},
                          {"markets",
                           {{"viplevel", 1},
                            {"0",
                             {{"desc", "D"},
                              {"remark", "R"},
                              {"goods", json::array({json::array({8, 5, 2, 0, 2, 20}), json::array({9, 5, 1, 2, 0, 10}),
                                                     json::array({3, 11, 4, 0, 0, 50})})},
                              {"sold", json::array()},
                              {"next", json::array({json::array({7, 5, 1, 0, 0, 10})})}}},
                            {"1", {{"goods", json::array({json::array({8, 5, 1, 0, 7, 5})})}}}}}});
    }
    // The body defaults to an empty object, which is all the exchange requests need: the id alone
    // says what is bought.
    json ask(uint32_t id, const json& body = json::object()) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, _seqno++, body.dump())));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    json status() const { return logic.record()["status"]; }

    DevServer server;
    GameLogic logic{server};

private:
    uint32_t _seqno = 500;
};

TEST_F(GameLogicEconomyTest, PurchasesSpendThePriceCountAUseAndCreditTheGain) {
    EXPECT_EQ(ask(kVipExchangeInfo, {{"type", 1}}), (json{{"curtimes", 2}, {"jewel", 30}}));
    // 100 + 500 gold and 100 - 30 jewel. The use is counted as well, so the next query gives 3
    // instead of 2.
    EXPECT_EQ(ask(kExchangeGold), (json{{"gold", 600}, {"jewel", 70}}));
    EXPECT_EQ(ask(kVipExchangeInfo, {{"type", 1}})["curtimes"], 3);

    // The maximum of 25 is checked before the purchase and does not cut the gain: 10 is below it,
    // so 20 is added and 30 stands. The second attempt starts at 30 and is refused without taking
    // jewel.
    EXPECT_EQ(ask(kExchangeEnergy)["energy"], 30);
    EXPECT_EQ(ask(kExchangeEnergy), (json{{"errno", 208}})) << "the energy reached its maximum";
    EXPECT_EQ(status()["jewel"], 60);

    // The record has no entry for this exchange, so defaults apply: 50 jewel for 1000 feat, which
    // takes jewel from 60 to 10.
    EXPECT_EQ(ask(kExchangeFeat), (json{{"feat", 1005}, {"jewel", 10}}));
    EXPECT_EQ(ask(kExchangeSkillPoint).value("errno", 0), GameLogic::kInventoryRefused) << "too few diamonds";
    EXPECT_EQ(status()["jewel"], 10);
}

TEST_F(GameLogicEconomyTest, TheMarketSellsEachListedIndexOnceWithinTheVipLevel) {
    const json list = ask(kMarketList, {{"type", 0}});
    EXPECT_EQ(list["desc"], "D");
    // "list" holds the indexes already sold, not the goods, so it is empty before the first
    // purchase.
    EXPECT_EQ(list["list"], json::array());
    EXPECT_EQ(list["goods_list"].size(), 3u);

    // id is the row's index in the goods, not the item's own id: index 0 sells item 8, and 100 -
    // 20 leaves 80 jewel.
    const json bought = ask(kMarketBuy, {{"id", 0}, {"type", 0}});
    EXPECT_EQ(bought["jewel"], 80);
    EXPECT_EQ(bought["type"], 5);
    EXPECT_EQ(bought["goods"], json::array({8, 2}));
    EXPECT_EQ(status()["materiallist"], json::array({json::array({8, 2})}));
    EXPECT_EQ(ask(kMarketList, {{"type", 0}})["list"], json::array({0}));

    // Sold out, locked and unknown rows share one errno, and so does a price that cannot be paid:
    // market 1 asks 5 riftcoin and the record has 3.
    EXPECT_EQ(ask(kMarketBuy, {{"id", 0}, {"type", 0}}), (json{{"errno", 1204}})) << "sold out";
    EXPECT_EQ(ask(kMarketBuy, {{"id", 1}, {"type", 0}}), (json{{"errno", 1204}})) << "locked";
    EXPECT_EQ(ask(kMarketBuy, {{"id", 9}, {"type", 0}}), (json{{"errno", 1204}})) << "unknown";
    EXPECT_EQ(ask(kMarketBuy, {{"id", 0}, {"type", 1}}), (json{{"errno", 1204}})) << "too few rift coins";
    // Index 2 still means the third row after index 0 was sold, so a sale does not shift the
    // others. It costs 50 of the 100 gold.
    const json fruit = ask(kMarketBuy, {{"id", 2}, {"type", 0}});
    EXPECT_EQ(fruit["gold"], 50);
    EXPECT_EQ(status()["rage_fruit"], 4);
}

TEST_F(GameLogicEconomyTest, ARefreshSpendsItsPriceAndBringsTheNextAssortment) {
    // Buying first leaves an index in the sold list, so the refresh has something to clear. It
    // also takes 20 jewel, hence 100 - 20 - 40 = 40 in the next answer.
    ask(kMarketBuy, {{"id", 0}, {"type", 0}});
    EXPECT_EQ(ask(kMarketRefresh, {{"type", 0}}), (json{{"jewel", 40}}));
    const json list = ask(kMarketList, {{"type", 0}});
    EXPECT_EQ(list["list"], json::array());
    EXPECT_EQ(list["goods_list"], json::array({json::array({7, 5, 1, 0, 0, 10})}));
    // The refresh is booked as a use of exchange 6, whose price of 40 it took.
    EXPECT_EQ(ask(kVipExchangeInfo, {{"type", 6}})["curtimes"], 1);
}

}  // namespace
