// The store page and overlay: tier rows, marks, prices, the VIP views, the
// purchase state reported by the store manager and the overlay's way back.

#include "StoreFixture.h"
#include "UIScene/Economy/InstantShopLayer.h"
#include "UIScene/Economy/PrivilegeDesc.h"
#include "UIScene/Economy/PurchaseItem.h"
#include "UIScene/Economy/ShopLayer.h"
#include "UIScene/Economy/VipDesc.h"
#include "UIScene/Economy/VipExpBar.h"
#include "UIScene/StoreOverlayHost.h"

using namespace storetest;

namespace {

// The cases set the player and the store manager first, because the store reads both while it is
// set up, and then check labels and marks by tag. The manager reports through a single delegate,
// so a call made on getShopDelegate() lands on the store that is listening at that moment.
class ShopScreensTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        writeVipTable();
        // Amounts are given for tiers 1, 2 and 6 and for the monthly card. A case that reads
        // another tier's amount needs its constant added here.
        setConstants({{"MB_STORE_BUYDIAMOND_1_GAIN_DIAMOND", 60},
                      {"MB_STORE_BUYDIAMOND_2_GAIN_DIAMOND", 300},
                      {"MB_STORE_BUYDIAMOND_6_GAIN_DIAMOND", 6480},
                      {"MB_STORE_MOONTHLY_GIFT_DIAMOND", 320}});
    }
    // Opening again builds a new store, so pointers taken from an earlier call must be fetched
    // again.
    ShopLayer* openStore() {
        scene->showShopLayer();
        auto* store = dynamic_cast<ShopLayer*>(scene->getChildByTag(UI_TAG_BASE_LAYER));
        EXPECT_NE(store, nullptr);
        return store;
    }
    InstantShopLayer* storeOverlay() const { return dynamic_cast<InstantShopLayer*>(overlay()); }
    // A null store comes out as a null row item, so the caller's assertion reports it instead of a
    // crash here.
    static PurchaseItem* rows(ShopLayer* store) { return store ? store->getItem() : nullptr; }
};

TEST_F(ShopScreensTest, FirstPurchaseBitsPickTheMarksAndTheVerifyVariantShowsNone) {
    status({{"firstpurchaseflags", 0b101}});
    PurchaseItem* item = rows(openStore());
    ASSERT_NE(item, nullptr);
    for (int tier = 0; tier < PurchaseItem::kTiers; ++tier) {
        // Bit n of the flags belongs to tier n. 0b101 has bits 0 and 2 set, so those tiers show
        // tags 30 and 32 and hide 20 and 22, while the other tiers do the opposite.
        const bool bought = tier == 0 || tier == 2;
        EXPECT_EQ(shown(item, 30 + tier), bought) << tier;
        EXPECT_EQ(shown(item, 20 + tier), !bought) << tier;
    }
    EXPECT_EQ(text(item, 0), "60");
    EXPECT_EQ(text(item, 5), "6480");
    EXPECT_EQ(text(item, PurchaseItem::kMonthlyDiamonds), "320");

    // The purchase bits are the same as before, so it is the verify flag that takes both kinds of
    // mark away.
    status({{"firstpurchaseflags", 0b101}, {"isverify", true}});
    ShopLayer* store = openStore();
    item = rows(store);
    for (int tier = 0; tier < PurchaseItem::kTiers; ++tier) {
        EXPECT_FALSE(shown(item, 20 + tier)) << tier;
        EXPECT_FALSE(shown(item, 30 + tier)) << tier;
    }
    EXPECT_EQ(lastTimeline(store), "arrange_verify");
    store->privilegePress(nullptr);
    EXPECT_EQ(lastTimeline(store), "arrange_verify");
    // The overlay's privilege view does not ask the flag.
    scene->showPrivilegeShop(nullptr);
    EXPECT_EQ(lastTimeline(storeOverlay()), "arrange_privilege");
}

TEST_F(ShopScreensTest, WithoutTheMonthlyCardTheRowsComeFromTheirOwnLayout) {
    status({{"monthlycard_enable", 0}});
    // Prices run backwards through the tags, at 16 less the index: the first is at 16 and the
    // sixth at 11. The seventh would be at 10, and this layout has no such label even though a
    // price is supplied.
    shop->prices = {"$0.99", "$4.99", "$9.99", "$19.99", "$49.99", "$99.99", "$4.99"};
    PurchaseItem* item = rows(openStore());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getChildByTag(PurchaseItem::kMonthlyDiamonds), nullptr);
    EXPECT_EQ(item->getChildByTag(10), nullptr);
    EXPECT_EQ(text(item, 16), "$0.99");
    EXPECT_EQ(text(item, 11), "$99.99");
    EXPECT_EQ(text(item, 0), "60");
}

TEST_F(ShopScreensTest, MonthlyCardDaysChooseTheRowState) {
    struct Case {
        int days;
        const char* timeline;
        const char* shownDays;
    } cases[] = {{0, "arrange_normal", ""}, {3, "arrange_moon_buy", "3"}, {4, "arrange_moon", "4"}};
    for (const Case& c : cases) {
        status({{"vipday", c.days}});
        PurchaseItem* item = rows(openStore());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(lastTimeline(item), c.timeline) << c.days;
        if (*c.shownDays) {
            EXPECT_EQ(text(item, PurchaseItem::kCardDays), c.shownDays) << c.days;
        }
    }
}

TEST_F(ShopScreensTest, PrivilegePagesStayWithinTheFirstAndTheLastPage) {
    // Line n of a page has the tag kFirstLine + n - 1, so LINE_9 is read at + 8. The texts belong
    // to level 2, the page reached by one press to the right.
    writeTable("LocalizationList.plist", VariantMap{{"VIP_DES_2_LINE_1", VariantMap{{"en", "More energy"}}},
                                                    {"VIP_DES_2_LINE_9", VariantMap{{"en", "Elite sweeps"}}}});
    status({{"vipexp", 0}});
    ShopLayer* store = openStore();
    store->privilegePress(nullptr);
    EXPECT_EQ(lastTimeline(store), "arrange_privilege");
    auto* pages = dynamic_cast<PrivilegeDesc*>(store->getChildByTag(ShopLayer::kPrivilege));
    ASSERT_NE(pages, nullptr);
    // There is no page for level 0, so a player without points starts on page 1, where the left
    // press has nowhere to go.
    EXPECT_EQ(pages->getVipLevel(), 1);
    EXPECT_EQ(lastTimeline(pages), "arrange_first");
    EXPECT_FALSE(shown(pages, PrivilegeDesc::kLeftBadge));
    pages->leftPress(nullptr);
    EXPECT_EQ(pages->getVipLevel(), 1);
    pages->rightPress(nullptr);
    EXPECT_EQ(pages->getVipLevel(), 2);
    EXPECT_EQ(lastTimeline(pages), "arrange_normal");
    EXPECT_EQ(text(pages, PrivilegeDesc::kFirstLine), "More energy");
    EXPECT_EQ(text(pages, PrivilegeDesc::kFirstLine + 8), "Elite sweeps");

    // 1500 points make VIP 15, the last page, so the other end can be tried without paging
    // through.
    status({{"vipexp", 1500}});
    store = openStore();
    store->privilegePress(nullptr);
    pages = dynamic_cast<PrivilegeDesc*>(store->getChildByTag(ShopLayer::kPrivilege));
    EXPECT_EQ(pages->getVipLevel(), 15);
    EXPECT_EQ(lastTimeline(pages), "arrange_last");
    EXPECT_FALSE(shown(pages, PrivilegeDesc::kRightBadge));
    pages->rightPress(nullptr);
    EXPECT_EQ(pages->getVipLevel(), 15);
}

TEST_F(ShopScreensTest, TheYenSignBecomesYOnlyWhenThePricesAreSetAgain) {
    // The literals are split because a hex escape takes in every hex digit that follows it.
    // Written in one piece, the digits of 120 would become part of the escape.
    shop->prices = {
        "\xC2\xA5"
        "120",
        "\xC2\xA5"
        "600"};
    ShopLayer* store = openStore();
    EXPECT_EQ(text(rows(store), 16),
              "\xC2\xA5"
              "120");
    ASSERT_EQ(shop->getShopDelegate(), store);
    // Set-up shows the price as the manager supplies it. The sign is replaced in reSetPrice,
    // called here on the delegate as the manager would do it.
    shop->getShopDelegate()->reSetPrice();
    EXPECT_EQ(text(rows(store), 16), "Y120");
    EXPECT_EQ(text(rows(store), 15), "Y600");
}

TEST_F(ShopScreensTest, APaymentBlocksTheTiersFromSetUpUntilItEnds) {
    // Set before the store opens: a store that appears during a payment gets no startPurchase call
    // and has to ask the manager.
    shop->purchasing = true;
    ShopLayer* store = openStore();
    EXPECT_TRUE(store->getIsPurchase());
    EXPECT_EQ(lastTimeline(store), "arrange_purchase");
    store->tire3Press(nullptr);
    store->privilegePress(nullptr);
    // Blocked presses end before their sound, and the privilege view is blocked along with the
    // tiers.
    EXPECT_TRUE(shop->bought.empty());
    EXPECT_TRUE(sounds().empty());

    shop->purchasing = false;
    store->stopPurchase();
    EXPECT_FALSE(store->getIsPurchase());
    EXPECT_EQ(lastTimeline(store), "arrange_normal");
    store->tire3Press(nullptr);
    store->tire7Press(nullptr);
    // The press made during the payment is not kept for later: tier 3 is listed once, for the
    // press after stopPurchase.
    EXPECT_EQ(shop->bought, (std::vector<int>{BUY_TYPE_DIAMOND_3, BUY_TYPE_MONTHLY_CARD}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk, kOk}));
    store->startPurchase();
    EXPECT_TRUE(store->getIsPurchase());
}

TEST_F(ShopScreensTest, TheOverlaysBackWaitsForThePaymentThenTellsItsOpenerOnce) {
    auto* opener = TestOpener::create();
    opener->setupWithScene(scene);
    scene->addChild(opener, 0, UI_TAG_LAYER);
    // Paused before the overlay comes, so the end of the case can tell the opener, which the
    // overlay paused, from a layer that was paused already.
    base->pauseLayer();
    scene->showInstantShop(opener);
    InstantShopLayer* store = storeOverlay();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(opener->isPaused());
    ASSERT_EQ(shop->getShopDelegate(), store);

    shop->getShopDelegate()->startPurchase();
    // Ignored while the payment runs, so the opener is not told to carry on before the outcome is
    // known.
    store->backButtonPressed(nullptr);
    EXPECT_EQ(overlay(), store);
    EXPECT_EQ(opener->iapBacks, 0);

    shop->getShopDelegate()->stopPurchase();
    store->backButtonPressed(nullptr);
    EXPECT_EQ(opener->iapBacks, 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(opener->isPaused());
    // The base page was paused before the overlay came: it stays so.
    EXPECT_TRUE(base->isPaused());
    // The opener is not a store, so the delegate is cleared and not handed on.
    EXPECT_EQ(shop->getShopDelegate(), nullptr);
}

TEST_F(ShopScreensTest, OverABattleOrAResultTheOverlayAsksItsHostToTakeItAway) {
    // The overlay asks and the host does the removal, taking the node off its parent. The overlay
    // pointer must be set before the back press, or the request is counted and nothing is removed.
    struct Host : StoreOverlayHost {
        void removeInstantShop() override {
            ++removals;
            if (overlay) overlay->removeFromParent();
        }
        int removals = 0;
        engine::Node* overlay = nullptr;
    } battle;
    auto* opener = TestOpener::create();
    auto* store = InstantShopLayer::create();
    base->addChild(store);
    battle.overlay = store;
    store->setupWithGameScene(&battle, opener);
    // Set up this way the overlay has no hub scene to go through, so its way out is the host's
    // removeInstantShop.
    EXPECT_EQ(store->getHubHost(), nullptr);
    EXPECT_EQ(shop->getShopDelegate(), store);
    store->backButtonPressed(nullptr);
    EXPECT_EQ(battle.removals, 1);
    EXPECT_EQ(opener->iapBacks, 1);
    EXPECT_EQ(shop->getShopDelegate(), nullptr);
}

TEST_F(ShopScreensTest, ARemovedStoreNoLongerHearsFromTheManagerAndTheNewestOneDoes) {
    ShopLayer* page = openStore();
    EXPECT_EQ(shop->getShopDelegate(), page);
    // The delegate passes from the page to the overlay, back to the page when the overlay closes,
    // and to null when the page goes. A removed store still registered would receive reports after
    // its end.
    scene->showInstantShop(page);
    EXPECT_EQ(shop->getShopDelegate(), storeOverlay());
    storeOverlay()->backButtonPressed(nullptr);
    // The page below takes the reports again.
    EXPECT_EQ(shop->getShopDelegate(), page);
    scene->showHomeLayer();
    EXPECT_EQ(shop->getShopDelegate(), nullptr);
}

TEST_F(ShopScreensTest, TheVipBarShowsTheShareOfTheLevelAndTheLastLevelItsOwnState) {
    writeTable("VipList.plist",
               VariantList{VariantMap{{"VipExp", 0}}, VariantMap{{"VipExp", 100}}, VariantMap{{"VipExp", 200}}});
    // 130 points lie between the thresholds 100 and 200, so the rate is (130 - 100) / (200 - 100)
    // = 0.3, the label reads 30/100 and 70 points are still needed.
    status({{"vipexp", 130}});
    ShopLayer* store = openStore();
    auto* bar = dynamic_cast<VipExpBar*>(store->getChildByTag(ShopLayer::kVipBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getRate(), 0.3f);
    EXPECT_EQ(text(bar, VipExpBar::kLabel), "30/100");
    EXPECT_EQ(lastTimeline(bar), "arrange_normal");
    auto* next = dynamic_cast<VipDesc*>(store->getChildByTag(ShopLayer::kVipDesc));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(text(next, VipDesc::kNeeded), "70");

    // The points are set directly on the player, so the open store has to be told to redraw. 250
    // is beyond the last threshold, which leaves no next level to describe.
    PlayerManager::getInstance()->setVipExp(250);
    store->updateVipDisplay();
    EXPECT_EQ(lastTimeline(bar), "arrange_max");
    EXPECT_FALSE(next->isVisible());
}

}  // namespace
