// Against the local game server, with the real top bar: gold bought with
// diamonds from the top bar's gold button, a black-market tile bought and
// the market refreshed; the client's balances and goods agree with the
// server's record after each step.

#include <functional>

#include "Core/Widgets/WareHouseScroll.h"
#include "StoreFixture.h"
#include "UIScene/Economy/BlackMarketLayer.h"
#include "UIScene/Economy/GoldExchangeDialog.h"
#include "UIScene/Economy/MarketItem.h"
#include "UIScene/Economy/MarketRefreshConfirmDialog.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "UIScene/LiveServerSession.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using namespace storetest;
using nlohmann::json;

namespace {

// Replies come from a running server while frames are stepped, so a step waits for a state instead
// of feeding in an answer. After it, the client's player data and the server's record are turned
// into the same JSON form and compared.
class StoreEndToEndTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The shipped top bar this time.
        const std::string dir = files().getWritablePath();
        // The writable directory stands first, ahead of the shipped resources, so tables written
        // by the test are looked up before shipped ones.
        files().setSearchPaths({dir, std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/data/"});
        registerEconomyLoaders(LayoutManager::getInstance()->getNodeLoaderLibrary());
        writeVipTable();
        setConstants({{"VIP_DIAMOND_TO_GOLD_RATE", 100}, {"VIP_DIAMOND_TO_GOLD_INITIAL", 1000}});

        // A fatal failure inside connect() would end just that function; this macro ends SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(live.connect());
    }
    void TearDown() override {
        // The session refers to the app, so it is ended before the base fixture takes things down.
        live.disconnect();
        StoreTest::TearDown();
    }

    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) { return live.stepUntil(done, seconds); }

    static json clientState() {
        PlayerManager* player = PlayerManager::getInstance();
        json materials = json::array();
        // The index is a place in the player's list, not a material id. Entries with a count of
        // zero are skipped, and the rest become [id, count] pairs as in the record.
        for (int i = 0; i < static_cast<int>(player->getMaterialList().size()); ++i)
            if (player->getCountOfMaterialByListID(i) > 0)
                materials.push_back(
                    json::array({player->getMaterialIDByListID(i), player->getCountOfMaterialByListID(i)}));
        return {{"gold", player->getPlayerGold()}, {"jewel", player->getPlayerDiamond()}, {"materials", materials}};
    }
    // A missing field reads as 0 or as an empty list. JSON arrays compare in order, so a case with
    // several materials needs the same order on both sides.
    json serverState() const {
        const json status = logic.record()["status"];
        return {{"gold", status.value("gold", 0)},
                {"jewel", status.value("jewel", 0)},
                {"materials", status.value("materiallist", json::array())}};
    }

    // The declaration order matters: logic refers to server, and live to both, so each is built
    // after what it uses and destroyed before it.
    devserver::DevServer server;
    devserver::GameLogic logic{server};
    LiveServerSession live{app, server, logic};
};

TEST_F(StoreEndToEndTest, GoldBoughtFromTheTopBarAMarketTileAndARefreshAgreeWithTheRecord) {
    const json goods = json::array({json::array({8, 5, 3, 0, 2, 30}), json::array({8, 5, 1, 0, 0, 500})});
    // The prices of 20, 30 and 50 fit into 300 diamonds together, so no step ends in an alert
    // about funds. The fifth tutorial entry is 1, which keeps the black market's tutorial from
    // starting.
    logic.loadRecord(
        {{"status",
          {{"gold", 200},
           {"jewel", 300},
           {"materiallist", json::array()},
           {"tutorialsteplist", {1, 1, 1, 1, 1, 0, 1}}}},
         {"exchange", {{"1", {{"uses", 0}, {"price", 20}, {"gain", 2000}}}, {"6", {{"uses", 0}, {"price", 50}}}}},
         {"markets",
          {{"viplevel", 0},
           {"0",
            {{"desc", "MARKET_DESC"},
             {"remark", "MARKET_REMARK"},
             {"goods", goods},
             {"sold", json::array()},
             {"next", json::array({json::array({8, 5, 2, 0, 0, 100})})}}}}}});
    // The client starts from the same numbers as the record; otherwise the comparisons would fail
    // before anything was bought.
    status({{"gold", 200}, {"jewel", 300}, {"tutorialsteplist", VariantList{1, 1, 1, 1, 1, 0, 1}}});
    scene = app.runScene(UIScene::create());
    scenes->setNowScene(scene);
    // The leading :: picks the global class, whatever the using directive brings in under that
    // name.
    auto* bar = dynamic_cast<::NavigatorLayer*>(scene->getNavLayer());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(clientState(), serverState());

    // Gold from the top bar.
    bar->chargeCoinPress(nullptr);
    auto* gold = dialogAs<GoldExchangeDialog>();
    ASSERT_NE(gold, nullptr);
    // The price comes with the server's info reply, so it is read once the dialog is idle.
    ASSERT_TRUE(stepUntil([&] { return gold->getNetState() == NET_DIALOG_IDLE; }));
    EXPECT_EQ(gold->getPrice(), 20);
    gold->normalExchangePress(nullptr);
    ASSERT_TRUE(stepUntil([&] { return dialog() == nullptr; }));
    // The starting 200 plus the record's gain of 2000.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 2200);
    EXPECT_EQ(clientState(), serverState());

    // A diamond tile of the black market.
    scene->showBlackMarketLayer();
    auto* market = dynamic_cast<BlackMarketLayer*>(page());
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(stepUntil([&] { return market->getNetState() == NET_LAYER_IDLE; }));
    auto* tile = dynamic_cast<MarketItem*>(market->getGrid()->getItemByTag(0));
    ASSERT_NE(tile, nullptr);
    market->marketItemPress(tile);
    // The press must already have taken the page out of idle; otherwise this wait would end before
    // the reply and the checks below would fail.
    ASSERT_TRUE(stepUntil([&] { return market->getNetState() == NET_LAYER_IDLE; }));
    EXPECT_EQ(market->getSellOutList(), std::vector<int>{0});
    EXPECT_EQ(clientState(), serverState());
    EXPECT_EQ(serverState()["materials"], json::array({json::array({8, 3})}));

    // The paid refresh brings the next assortment.
    market->refreshPress(nullptr);
    auto* refresh = dialogAs<MarketRefreshConfirmDialog>();
    ASSERT_NE(refresh, nullptr);
    ASSERT_TRUE(stepUntil([&] { return refresh->getNetState() == NET_DIALOG_IDLE; }));
    refresh->okPress(nullptr);
    // Waiting for idle alone could end at once, because the old page is idle during the refresh.
    // The wait therefore asks for a different page, its list reply and a closed dialog.
    ASSERT_TRUE(stepUntil([&] {
        auto* fresh = dynamic_cast<BlackMarketLayer*>(page());
        return fresh && fresh != market && fresh->getNetState() == NET_LAYER_IDLE && !dialog();
    }));
    market = dynamic_cast<BlackMarketLayer*>(page());
    // Index 0 was sold in the old assortment; the new one starts with nothing sold and has the
    // single row from "next".
    EXPECT_TRUE(market->getSellOutList().empty());
    EXPECT_EQ(PlayerManager::getInstance()->getBlackMarketList().size(), 1u);
    EXPECT_NE(market->getGrid()->getItemByTag(0), nullptr);
    EXPECT_EQ(clientState(), serverState());
    // The server counts the refresh under exchange type 6, which started at 0 uses.
    EXPECT_EQ(logic.record()["exchange"]["6"]["uses"], 1);
}

}  // namespace
