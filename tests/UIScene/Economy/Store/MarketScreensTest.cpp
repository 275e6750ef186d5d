// The two markets: the grid by VIP level and sold-out list, buying a tile,
// crediting the goods, the refused purchase, the paid refresh, the list
// reply and the black market's tutorial.

#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "StoreFixture.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/Economy/BlackMarketLayer.h"
#include "UIScene/Economy/MarketErrorDialog.h"
#include "UIScene/Economy/MarketItem.h"
#include "UIScene/Economy/MarketRefreshConfirmDialog.h"
#include "UIScene/Economy/RiftMarketLayer.h"

using namespace storetest;

namespace {

// [id, kind, count, VIP need, cost kind, cost]
VariantList row(int id, int kind, int count, int vip, int costKind, int cost) {
    // The cell order matters to the page: row(8, 5, 3, 0, 2, 10) is three of material 8, open from
    // VIP 0, for ten diamonds. Cost kind 0 is gold, 2 is diamonds and 7 is rift coins; goods kind
    // 3 is an animal and 5 a material.
    return VariantList{id, kind, count, vip, costKind, cost};
}

// The goods list of those rows (a single row stays one row).
VariantList goods(std::initializer_list<VariantList> rows) {
    VariantList list;
    // Wrapping the row in a Variant pushes it as one nested element, so its place in the list
    // stays its index. That index is the tile's tag, the number used in the reply's sold-out list
    // and the id sent when buying.
    for (const VariantList& entry : rows) list.push_back(Variant(entry));
    return list;
}

// A case puts the balances and the stored goods in place, opens a page, answers its list request
// and then calls the press handlers directly. The goods have to be stored before open(), since the
// usual list reply here carries none. Reading sent() or sounds() also empties that log, so a check
// covers what happened since the previous read, and an extra read in between changes what a later
// check sees.
class MarketScreensTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        writeVipTable();
        // The callback holds this fixture while the manager is shared between tests, so TearDown
        // has to replace it. Left in place, a tutorial started later would write into a vector
        // that is gone.
        TutorialManager::getInstance()->setFeatureObserver(
            [this](const char* table, int) { tutorials.push_back(table); });
    }
    void TearDown() override {
        TutorialManager::getInstance()->setFeatureObserver({});
        StoreTest::TearDown();
    }
    // A market page answered with that list reply.
    template <class Page>
    Page* open(const std::string& listReply) {
        if (std::is_same_v<Page, RiftMarketLayer>)
            scene->showRiftMarketLayer();
        else
            scene->showBlackMarketLayer();
        auto* market = dynamic_cast<Page*>(page());
        EXPECT_NE(market, nullptr);
        // Opening must ask for the list exactly once. A list request left unread by an earlier
        // step would be counted here too.
        EXPECT_EQ(sent(MSG_MARKET_LIST).size(), 1u);
        // The market's switch and close buttons do nothing before this reply, so a case about the
        // waiting state has to open the page by hand.
        answer(MSG_MARKET_LIST, listReply);
        return market;
    }
    static MarketItem* tile(MarketBaseLayer* market, int index) {
        // The tag is the row's index in the goods list, not the tile's place on screen: where a
        // middle row is left out, the tags run 0, 2.
        return dynamic_cast<MarketItem*>(market->getGrid()->getItemByTag(index));
    }
    static std::vector<int> tileOrder(MarketBaseLayer* market) {
        std::vector<int> tags;
        // Tags are read in child order, so comparing the result checks both which rows got a tile
        // and how they are arranged.
        for (engine::Node* tile : market->getGrid()->getContainer()->getChildren()) tags.push_back(tile->getTag());
        return tags;
    }
    static engine::Node* icon(MarketItem* item) {
        engine::Node* holder = item ? item->getChildByTag(MarketItem::kIconHolder) : nullptr;
        // A tile that shows no goods has an empty holder and gives null, just as a missing tile
        // does. A caller that must tell the two apart checks the tile first.
        return holder && !holder->getChildren().empty() ? holder->getChildren().at(0) : nullptr;
    }
    // Table names in the order the tutorials started; the observer's number is dropped.
    std::vector<std::string> tutorials;
};

TEST_F(MarketScreensTest, TheNextVipLevelsGoodsAreListedLockedAndLaterOnesNotAtAll) {
    // 200 points make VIP 2, so the rows needing 0, 1 and 2 are open, the one needing 3 is the
    // next level, and those needing 4 and 9 get no tile.
    status({{"vipexp", 200}, {"jewel", 100}});
    PlayerManager::getInstance()->setBlackMarketList(
        goods({row(8, 5, 3, 0, 2, 10), row(8, 5, 1, 1, 0, 100), row(8, 5, 2, 2, 2, 20), row(8, 5, 4, 3, 2, 30),
               row(8, 5, 5, 4, 2, 40), row(8, 5, 6, 9, 2, 50)}));
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    EXPECT_EQ(tileOrder(market), (std::vector<int>{0, 1, 2, 3}));
    for (int index : {0, 1, 2}) {
        EXPECT_NE(lastTimeline(tile(market, index)), "arrange_lock") << index;
        EXPECT_NE(icon(tile(market, index)), nullptr) << index;
    }
    EXPECT_EQ(lastTimeline(tile(market, 0)), "arrange_diamond");
    EXPECT_EQ(lastTimeline(tile(market, 1)), "arrange_gold");
    EXPECT_EQ(text(tile(market, 2), MarketItem::kPriceLabel), "20");
    MarketItem* locked = tile(market, 3);
    EXPECT_EQ(lastTimeline(locked), "arrange_lock");
    EXPECT_EQ(text(locked, MarketItem::kVipLabel), "VIP 3");
    // A lock hides both goods and price: the icon holder is empty and the cost reads 0, although
    // the row itself asks for 30.
    EXPECT_EQ(icon(locked), nullptr);
    EXPECT_EQ(locked->getItemCost(), 0);
}

TEST_F(MarketScreensTest, ASoldOutIndexShowsItsGoodsWithoutAPrice) {
    PlayerManager::getInstance()->setBlackMarketList(goods({row(8, 5, 3, 0, 2, 10), row(0, 3, 1, 0, 0, 500)}));
    // The list holds indexes into the goods, so [1] marks the second row and leaves the first on
    // sale.
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": [1]}");
    MarketItem* sold = tile(market, 1);
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(lastTimeline(sold), "arrange_sell_out");
    // Unlike a locked tile, a sold one keeps its icon, here an animal because the row's kind is 3.
    // Its price is withdrawn: the label is emptied as well as hidden, and the cost goes from 500
    // to 0.
    EXPECT_NE(dynamic_cast<WareHouseItemAnimal*>(icon(sold)), nullptr);
    EXPECT_EQ(text(sold, MarketItem::kPriceLabel), "");
    EXPECT_FALSE(shown(sold, MarketItem::kPriceLabel));
    EXPECT_EQ(sold->getItemCost(), 0);
    EXPECT_EQ(lastTimeline(tile(market, 0)), "arrange_diamond");
}

TEST_F(MarketScreensTest, AnExactBalanceBuysAndOneShortOpensTheMatchingAlertWithoutARequest) {
    // The balances sit right at the prices: 20 diamonds against 21 and 20, 99 gold against 100, 4
    // rift coins against 5. A tile is refused when it costs more than the balance, so an equal
    // amount buys.
    status({{"jewel", 20}, {"gold", 99}, {"riftcoin", 4}});
    PlayerManager::getInstance()->setBlackMarketList(
        goods({row(8, 5, 1, 0, 2, 21), row(8, 5, 1, 0, 0, 100), row(8, 5, 1, 0, 2, 20)}));
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    // Drops the sounds made while opening, so that the next read holds the press alone.
    sounds();
    market->marketItemPress(tile(market, 0));
    EXPECT_EQ(sounds(), std::vector<std::string>{kDisabled});
    EXPECT_EQ(dialogClass(), "DiamondAlertDialog");
    // Pressed with the diamond alert still up; the dialog for gold takes its place.
    market->marketItemPress(tile(market, 1));
    EXPECT_EQ(sounds(), std::vector<std::string>{kDisabled});
    EXPECT_EQ(dialogClass(), "GoldExchangeDialog");
    // Covers both refused presses. The page compares the price with the balance it already holds,
    // so nothing is sent and the tile keeps its normal look.
    EXPECT_TRUE(sent(MSG_MARKET_BUY).empty());
    EXPECT_EQ(lastTimeline(tile(market, 0)), "arrange_diamond");
    scene->returnFromDialog();

    market->marketItemPress(tile(market, 2));
    // The id is the tile's index and type 0 is the black market. This read also takes the request
    // out of the log, so the check after the rift press sees that press alone.
    EXPECT_EQ(sent(MSG_MARKET_BUY), (std::vector<std::string>{"{\"id\":2,\"type\":0}"}));
    EXPECT_TRUE(sounds().empty());

    // The rift market pays in rift coins.
    PlayerManager::getInstance()->setRiftMarketList(goods({row(8, 5, 1, 0, 7, 5)}));
    auto* rift = open<RiftMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    EXPECT_EQ(lastTimeline(tile(rift, 0)), "arrange_rift");
    rift->marketItemPress(tile(rift, 0));
    EXPECT_EQ(dialogClass(), "AlertDialog");
    EXPECT_TRUE(sent(MSG_MARKET_BUY).empty());
}

TEST_F(MarketScreensTest, ABoughtTileIsSoldOutAtOnceAndTheBalancesWaitForTheReply) {
    status({{"jewel", 50}, {"gold", 10}});
    PlayerManager::getInstance()->setBlackMarketList(
        goods({row(8, 5, 1, 0, 2, 10), row(8, 5, 2, 0, 2, 20), row(8, 5, 3, 0, 2, 30)}));
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    const std::vector<int> order = tileOrder(market);
    market->marketItemPress(tile(market, 1));
    EXPECT_EQ(lastTimeline(tile(market, 1)), "arrange_sell_out");
    // The tile changes at the press but the balance waits for the server, so the label still reads
    // 50 here.
    EXPECT_EQ(text(market, BlackMarketLayer::kDiamondLabel), "50");
    // One purchase at a time.
    market->marketItemPress(tile(market, 2));
    // The third tile costs 30 and the balance is still 50, so it is not money that stops this
    // press but the purchase still waiting for its reply.
    EXPECT_EQ(sent(MSG_MARKET_BUY).size(), 1u);

    opened().clear();
    // The balances in the reply are new totals, not differences: 50 less the price of 20 comes as
    // 30. For type 5 the goods are a material id and a count, here two of material 8.
    answer(MSG_MARKET_BUY, "{\"jewel\": 30, \"gold\": 10, \"riftcoin\": 0, \"type\": 5, \"id\": 1, \"goods\": [8, 2]}");
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getPlayerDiamond(), 30);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(8), 2);
    EXPECT_EQ(text(market, BlackMarketLayer::kDiamondLabel), "30");
    EXPECT_EQ(market->getSellOutList(), std::vector<int>{1});
    // Selling out does not sort the grid again: the sold tile keeps its place between its
    // neighbours.
    EXPECT_EQ(tileOrder(market), order);
    EXPECT_EQ(countOf("nav redrawn"), 1);
    EXPECT_EQ(countOf("nav icons"), 1);
}

// The reply's type decides how its goods are read: 3 gives an animal, 4 a piece of equipment, 5 a
// material id with its count, and 11 an amount of rage fruit. Types 6, 8 and 10 change none of the
// four counters checked here. A list too short for its type, such as [8] for a material, credits
// nothing.
TEST_F(MarketScreensTest, TheGoodsAreCreditedByTheirKindAndOnlyWhenLongEnough) {
    struct Case {
        int kind;
        const char* goods;
        int animals, equipment, material, rageFruit;
    } cases[] = {
        {3, "[0, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77]", 1, 0, 0, 0},
        {4, "[55, 0]", 0, 1, 0, 0},
        {5, "[8, 4]", 0, 0, 4, 0},
        {11, "[3]", 0, 0, 0, 3},
        {6, "[5]", 0, 0, 0, 0},
        {8, "[5]", 0, 0, 0, 0},
        {10, "[5, 5, 5]", 0, 0, 0, 0},
        {5, "[8]", 0, 0, 0, 0},
        {4, "[]", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Later cases expect empty lists although earlier ones were credited, so they rely on this
        // call starting the player's goods afresh. The rage fruit count is zeroed by hand, so the
        // 3 from the fourth case cannot carry over.
        status({{"jewel", 50}});
        PlayerManager* player = PlayerManager::getInstance();
        player->rageFruitCount = 0;
        player->setBlackMarketList(goods({row(8, c.kind, 1, 0, 2, 10)}));
        auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
        market->marketItemPress(tile(market, 0));
        // The result is not used; the read takes the request out of the log.
        sent(MSG_MARKET_BUY);
        answer(MSG_MARKET_BUY,
               "{\"jewel\": 40, \"type\": " + std::to_string(c.kind) + ", \"id\": 0, \"goods\": " + c.goods + "}");
        EXPECT_EQ(player->getAnimalList().size(), static_cast<std::size_t>(c.animals)) << c.kind << " " << c.goods;
        EXPECT_EQ(player->getEquipmentList().size(), static_cast<std::size_t>(c.equipment)) << c.kind;
        EXPECT_EQ(player->getCountOfMaterialByMaterialID(8), c.material) << c.kind << " " << c.goods;
        EXPECT_EQ(player->rageFruitCount, c.rageFruit) << c.kind;
        // The balance follows the reply even when the goods are unusable: 50 becomes 40 in the
        // short-list cases too.
        EXPECT_EQ(player->getPlayerDiamond(), 40) << c.kind;
    }
}

TEST_F(MarketScreensTest, ARefusedPurchaseShowsTheMarketAlertWhoseOkReloadsTheMarket) {
    status({{"jewel", 50}});
    PlayerManager::getInstance()->setBlackMarketList(goods({row(8, 5, 1, 0, 2, 10)}));
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    // The press marks the tile sold out before the server has agreed. After a refusal the page is
    // therefore out of step, and a new page with a new list request puts it right.
    market->marketItemPress(tile(market, 0));
    sent(MSG_MARKET_BUY);
    answer(MSG_MARKET_BUY, "{\"errno\": 1204}");
    // This error number has a dialog of its own, so the fatal error path must stay unused.
    EXPECT_EQ(fatalErrors(), 0);
    auto* alert = dialogAs<MarketErrorDialog>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMarketType(), 0);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 50);
    alert->okPress(nullptr);
    EXPECT_EQ(dialog(), nullptr);
    // From here the old pointer is compared but not used, because another page has taken its
    // place.
    EXPECT_NE(page(), market);
    EXPECT_NE(dynamic_cast<BlackMarketLayer*>(page()), nullptr);
    EXPECT_EQ(sent(MSG_MARKET_LIST).size(), 1u);
}

TEST_F(MarketScreensTest, ARefreshWithinTheLimitReopensTheMarketAndAtTheLimitShowsTheLimitAlert) {
    status({{"jewel", 80}});
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    market->refreshPress(nullptr);
    auto* refresh = dialogAs<MarketRefreshConfirmDialog>();
    ASSERT_NE(refresh, nullptr);
    // The info request goes by exchange type, 6 here and 7 for the rift market, whereas the
    // refresh itself is sent with the market type, 0.
    EXPECT_EQ(sent(MSG_VIP_EXCHANGE_INFO), (std::vector<std::string>{"{\"type\":6}"}));
    answer(MSG_VIP_EXCHANGE_INFO, "{\"curtimes\": 1, \"jewel\": 20}");
    EXPECT_TRUE(shown(refresh, VipExchangeDialog::kUsesTag));
    EXPECT_EQ(text(refresh, VipExchangeDialog::kUsesTag), "1/1");
    refresh->okPress(nullptr);
    // One use out of one is spent, so OK opens the limit alert and sends nothing. Cancelling that
    // alert brings back the same refresh dialog.
    EXPECT_TRUE(sent(MSG_MARKET_REFRESH).empty());
    EXPECT_EQ(dialogClass(), "ExchangeAlertDialog");
    dialogAs<AlertDialog>()->cancelPress(nullptr);
    ASSERT_EQ(dialog(), refresh);

    // The use count is still 1. The higher VIP level lifts the limit above it, so the same dialog
    // can now send its request.
    setVipExp(100);
    refresh->resumeDialog();
    refresh->okPress(nullptr);
    EXPECT_EQ(sent(MSG_MARKET_REFRESH), (std::vector<std::string>{"{\"type\":0}"}));
    answer(MSG_MARKET_REFRESH, "{\"jewel\": 60}");
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 60);
    // The refresh reply sets the new total, 80 less 20, and opens the market anew. That closes the
    // dialog and causes another list request.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(page(), market);
    EXPECT_EQ(sent(MSG_MARKET_LIST).size(), 1u);
}

TEST_F(MarketScreensTest, TheRefreshsCloseButtonWaitsForItsPendingRefresh) {
    status({{"jewel", 80}});
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    market->refreshPress(nullptr);
    auto* refresh = dialogAs<MarketRefreshConfirmDialog>();
    ASSERT_NE(refresh, nullptr);
    // The handler is asked for by name, as a layout button would get it, instead of calling
    // cancelPress directly. This way the check includes whatever the dialog adds when it binds its
    // button.
    engine::MenuHandler close = refresh->onResolveMenuItemSelector(refresh, "cancelPress");
    ASSERT_TRUE(close);
    answer(MSG_VIP_EXCHANGE_INFO, "{\"curtimes\": 0, \"jewel\": 20}");
    refresh->okPress(nullptr);
    ASSERT_EQ(sent(MSG_MARKET_REFRESH).size(), 1u);
    sounds();
    // Ignored without a sound while the refresh is unanswered, so the dialog is still there when
    // the reply arrives.
    close(nullptr);
    EXPECT_EQ(dialog(), refresh);
    EXPECT_TRUE(sounds().empty());
    answer(MSG_MARKET_REFRESH, "{\"jewel\": 60}");
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 60);
    EXPECT_EQ(dialog(), nullptr) << "the reopened market replaced it";

    ASSERT_EQ(sent(MSG_MARKET_LIST).size(), 1u);
    // The reopened market is a new page with its own list request, so it is answered and fetched
    // again before the second half.
    answer(MSG_MARKET_LIST, "{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    market = dynamic_cast<BlackMarketLayer*>(page());
    ASSERT_NE(market, nullptr);
    market->refreshPress(nullptr);
    refresh = dialogAs<MarketRefreshConfirmDialog>();
    ASSERT_NE(refresh, nullptr);
    answer(MSG_VIP_EXCHANGE_INFO, "{\"curtimes\": 0, \"jewel\": 20}");
    sounds();
    // The info reply is in and no refresh is pending, so the same handler now closes the dialog
    // with the cancel sound.
    refresh->onResolveMenuItemSelector(refresh, "cancelPress")(nullptr);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{kCancel});
}

TEST_F(MarketScreensTest, TheRiftMarketsRefreshHidesItsUsesAndAsksForItsOwnProp) {
    auto* rift = open<RiftMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    rift->refreshPress(nullptr);
    auto* refresh = dialogAs<MarketRefreshConfirmDialog>();
    ASSERT_NE(refresh, nullptr);
    // No info reply has been given yet, so the rift variant hides these parts when it is set up
    // and not in response to the server.
    EXPECT_FALSE(shown(refresh, VipExchangeDialog::kUsesTag));
    EXPECT_FALSE(shown(refresh, MarketRefreshConfirmDialog::kRiftHiddenTag));
    EXPECT_EQ(refresh->getVipPropName(), "RiftMarketResetTimes");
    EXPECT_EQ(sent(MSG_VIP_EXCHANGE_INFO), (std::vector<std::string>{"{\"type\":7}"}));
}

TEST_F(MarketScreensTest, AListWithoutGoodsKeepsTheStoredRowsAndShortRowsAreLeftOut) {
    PlayerManager* player = PlayerManager::getInstance();
    player->setBlackMarketList(goods({row(8, 5, 1, 0, 2, 10), row(8, 5, 2, 0, 2, 20)}));
    // The reply has no goods_list, so the stored rows stay and the sold index 0 applies to them.
    auto* market = open<BlackMarketLayer>("{\"desc\": \"MARKET_DESC\", \"remark\": \"MARKET_REMARK\", \"list\": [0]}");
    EXPECT_EQ(player->getBlackMarketList().size(), 2u);
    EXPECT_EQ(tileOrder(market), (std::vector<int>{0, 1}));
    EXPECT_EQ(lastTimeline(tile(market, 0)), "arrange_sell_out");

    market->updateIAPBack();
    answer(MSG_MARKET_LIST, "{}");
    scene->showBlackMarketLayer();
    market = dynamic_cast<BlackMarketLayer*>(page());
    answer(MSG_MARKET_LIST,
           "{\"desc\": \"\", \"remark\": \"\", \"list\": [], \"goods_list\": [[8, 5, 1, 0, 2, 10], [8, 5], "
           "[8, 5, 3, 0, 2, 30]]}");
    // All three rows are stored, the two-cell one included, but that one gets no tile. The tags
    // stay 0 and 2 instead of closing up to 0 and 1, so the id sent when buying still matches the
    // server's index.
    EXPECT_EQ(player->getBlackMarketList().size(), 3u);
    EXPECT_EQ(tileOrder(market), (std::vector<int>{0, 2}));
}

TEST_F(MarketScreensTest, AMaterialIconOpensItsDetailAndOtherIconsDoNothing) {
    PlayerManager::getInstance()->setBlackMarketList(goods({row(8, 5, 3, 0, 2, 10), row(0, 3, 1, 0, 2, 10)}));
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    auto* material = dynamic_cast<WareHouseItemMaterial*>(icon(tile(market, 0)));
    ASSERT_NE(material, nullptr);
    // An icon's tag is the material id, unlike a tile's tag, which is an index.
    EXPECT_EQ(material->getTag(), 8);
    // The animal goes first: once the material has opened its dialog, a press that does nothing
    // could not be told apart by looking for one.
    market->itemPressed(dynamic_cast<IconTouchItem*>(icon(tile(market, 1))));
    EXPECT_EQ(dialog(), nullptr);
    market->itemPressed(material);
    EXPECT_EQ(opened(), std::vector<std::string>{"material 8 mode 0"});
    EXPECT_EQ(dialogClass(), "MaterialDetailDialog");
}

TEST_F(MarketScreensTest, TheBlackMarketTutorialStartsAtSetUpAndAfterTheListUntilSeen) {
    // The fifth entry is the one that differs between the two statuses here. At 0 the tutorial
    // starts twice, once at set-up and once after the list; at 1 it does not start.
    status({{"tutorialsteplist", VariantList{1, 1, 1, 1, 0, 0, 1}}});
    open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    EXPECT_EQ(tutorials.size(), 2u);
    tutorials.clear();
    // The entry is still 0, so the silence comes from this being the rift market and not from the
    // tutorial having been seen.
    open<RiftMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    EXPECT_TRUE(tutorials.empty());
    status({{"tutorialsteplist", VariantList{1, 1, 1, 1, 1, 0, 1}}});
    open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    EXPECT_TRUE(tutorials.empty());
}

TEST_F(MarketScreensTest, TheScrollBarThumbStaysOnItsTrack) {
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    engine::Node* track = market->getChildByTag(MarketBaseLayer::kBarTrack);
    engine::Node* thumb = market->getChildByTag(MarketBaseLayer::kBarThumb);
    ASSERT_NE(track, nullptr);
    ASSERT_NE(thumb, nullptr);
    // The track's position is taken as its middle. With the middle at 200 and a height of 100, the
    // thumb stands at 250 for 0 and at 150 for 1; for 3 it stays at 150, since the share is capped
    // at 1.
    const float half = 0.5f * track->getContentSize().height;
    market->setScrollPercent(0.0f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), track->getPositionY() + half);
    market->setScrollPercent(1.0f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), track->getPositionY() - half);
    market->setScrollPercent(3.0f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), track->getPositionY() - half);
}

TEST_F(MarketScreensTest, TheScrollBarThumbFollowsTheListAsItScrolls) {
    // A list initialised from braces keeps its backing array alive as long as the list itself, so
    // it can be passed on below.
    std::initializer_list<VariantList> rows = {
        row(8, 5, 1, 0, 0, 10), row(8, 5, 2, 0, 0, 10),  row(8, 5, 3, 0, 0, 10),  row(8, 5, 4, 0, 0, 10),
        row(8, 5, 5, 0, 0, 10), row(8, 5, 6, 0, 0, 10),  row(8, 5, 7, 0, 0, 10),  row(8, 5, 8, 0, 0, 10),
        row(8, 5, 9, 0, 0, 10), row(8, 5, 10, 0, 0, 10), row(8, 5, 11, 0, 0, 10), row(8, 5, 12, 0, 0, 10)};
    PlayerManager::getInstance()->setBlackMarketList(goods(rows));
    auto* market = open<BlackMarketLayer>("{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    ASSERT_NE(market, nullptr);
    WareHouseScroll* grid = market->getGrid();
    engine::Node* track = market->getChildByTag(MarketBaseLayer::kBarTrack);
    engine::Node* thumb = market->getChildByTag(MarketBaseLayer::kBarThumb);
    ASSERT_NE(track, nullptr);
    ASSERT_NE(thumb, nullptr);
    const float low = grid->minContainerOffset().y;
    const float high = grid->maxContainerOffset().y;
    // If everything fitted, low and high would meet and the three shares below would give the same
    // offset.
    ASSERT_LT(low, high) << "twelve tiles are more than the view shows";
    const float top = track->getPositionY() + 0.5f * track->getContentSize().height;
    const float bottom = track->getPositionY() - 0.5f * track->getContentSize().height;
    // The list moved by the finger, not through the page: the thumb follows
    // on the next frame.
    const struct {
        float share;
        float thumbY;
    } cases[] = {{1.0f, bottom}, {0.5f, 0.5f * (top + bottom)}, {0.0f, top}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        // The lowest offset shows the start of the list: share 0 puts the thumb at the top of the
        // track, 0.5 in the middle and 1 at the bottom.
        grid->setContentOffset(engine::Vec2(grid->getContentOffset().x, low + c.share * (high - low)));
        // The thumb is moved during the frame, so without this step it would still stand where the
        // previous case left it.
        app.step(1);
        EXPECT_NEAR(thumb->getPositionY(), c.thumbY, 0.01f);
    }
}

TEST_F(MarketScreensTest, TheMarketButtonsWaitForTheReplyAndLeadWhereTheySay) {
    status({{"gold", 1234567}, {"jewel", 9}});
    // Opened without open(), which would answer the list request at once and end the waiting state
    // under test.
    scene->showBlackMarketLayer();
    auto* market = dynamic_cast<BlackMarketLayer*>(page());
    ASSERT_NE(market, nullptr);
    // Thousands are cut, not rounded; rounding 1234567 would give 1235K.
    EXPECT_EQ(text(market, BlackMarketLayer::kGoldLabel), "1234K");
    market->switchPress(nullptr);
    market->closePress(nullptr);
    EXPECT_EQ(page(), market);
    answer(MSG_MARKET_LIST, "{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    market->switchPress(nullptr);
    auto* rift = dynamic_cast<RiftMarketLayer*>(page());
    ASSERT_NE(rift, nullptr);
    // The other market is a new page and waits for a list reply of its own before it can be
    // closed.
    answer(MSG_MARKET_LIST, "{\"desc\": \"\", \"remark\": \"\", \"list\": []}");
    sounds();
    rift->closePress(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{kCancel});
    EXPECT_EQ(page(), nullptr);
    // Closing leads out to the battle page, not back to the market the player switched from.
    EXPECT_EQ(UIScene::classNameOf(*scene->getChildByTag(UI_TAG_BASE_LAYER)), "BattleBaseLayer");
}

}  // namespace
