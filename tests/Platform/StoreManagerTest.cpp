#include "Core/Frame/GameApplication.h"
#include "Platform/IABManager.h"
#include "Platform/OrvixIABManager.h"
#include "Platform/PlatformModule.h"
#include "PlatformFixture.h"
#include "engine/base/Log.h"

namespace {

using host::HostValue;

class Store : public PlatformTest {
protected:
    OrvixIABManager* publisher() {
        auto* manager = dynamic_cast<OrvixIABManager*>(ShopManager::getInstance());
        EXPECT_NE(manager, nullptr) << "the product pays through the publisher platform";
        return manager;
    }
};

TEST_F(Store, TiersNameTheirProductsAndReadTheirPricesFromTheConstants) {
    struct Case {
        int type;
        const char* product;
        float price;
    } cases[] = {
        {0, "hobrin_1", 0.99f},  {1, "hobrin_2", 4.99f},  {2, "hobrin_3", 9.99f},
        {3, "hobrin_4", 19.99f}, {4, "hobrin_5", 49.99f}, {5, "hobrin_6", 99.99f},
        {6, "hobrin_7", 4.99f},  {7, "", 0.0f},           {-1, "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ShopManager::getProductID(static_cast<BuyType>(c.type)), c.product);
        EXPECT_FLOAT_EQ(ShopManager::fectchPriceByBuyType(static_cast<BuyType>(c.type)), c.price);
    }
    EXPECT_EQ(IABManager::getProductIDList(), "hobrin_1|hobrin_2|hobrin_3|hobrin_4|hobrin_5|hobrin_6|hobrin_7");
}

TEST_F(Store, PublisherPricesAreDollarTextsAndAMissingConstantReadsZero) {
    EXPECT_EQ(publisher()->getPriceList(),
              (engine::VariantList{"$ 0.99", "$ 4.99", "$ 9.99", "$ 19.99", "$ 49.99", "$ 99.99", "$ 4.99"}));
    DataManager::getInstance()->resetDefaultConfigFiles();  // no constants at all
    const engine::VariantList prices = publisher()->getPriceList();
    ASSERT_EQ(prices.size(), 7u);
    for (const engine::Variant& price : prices) EXPECT_EQ(price.asString(), "$ 0.00");
}

TEST_F(Store, APublisherPurchaseHandsTheOrderToTheHostOnceAndEndsOnTheHostsReport) {
    platform.setPaymentResult(std::nullopt);  // the host reports when the test says so
    account->setPlayerID(5001);
    ThirdPartySDKManager::getInstance()->setUserInfo("token-9", "sdk-9");
    OrvixIABManager* store = publisher();
    RecordingShopScreen screen;
    store->setShopDelegate(&screen);

    store->buy(BUY_TYPE_DIAMOND_3);
    store->buy(BUY_TYPE_DIAMOND_1);  // pressed again while buying
    EXPECT_TRUE(store->isInPurchase());
    EXPECT_EQ(store->getIabState(), IAB_STATE_BUYING);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"start"});
    const std::vector<host::HostCall> payments = host.callsTo("startPayment");
    ASSERT_EQ(payments.size(), 1u);
    const host::HostArgs& args = payments[0].args;
    ASSERT_EQ(args.size(), 10u);
    EXPECT_EQ(args[2], HostValue("sdk-9"));
    EXPECT_EQ(args[3], HostValue("5001"));
    EXPECT_EQ(args[5], HostValue("hobrin_3"));
    EXPECT_EQ(args[6], HostValue(""));
    EXPECT_EQ(args[7], HostValue("USD"));
    EXPECT_EQ(args[8], HostValue(""));
    EXPECT_EQ(args[9], HostValue(9.99f));

    app.step(30);
    EXPECT_TRUE(store->isInPurchase()) << "only the host's report ends it";
    ASSERT_TRUE(host.postNative(host::kMainActivityClass, "handlePaymentResult", {HostValue(-7)}));
    app.step();
    EXPECT_FALSE(store->isInPurchase());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"start", "stop"}));
    EXPECT_FALSE(app.log().contains("token-9"));
    store->setShopDelegate(nullptr);
}

TEST_F(Store, AnyPaymentResultEndsThePurchaseWithOrWithoutAScreen) {
    for (int result : {0, 1, -1, 99}) {
        for (bool withScreen : {true, false}) {
            SCOPED_TRACE(std::to_string(result) + (withScreen ? " with screen" : " alone"));
            OrvixIABManager* store = publisher();
            RecordingShopScreen screen;
            store->setShopDelegate(withScreen ? &screen : nullptr);
            store->setIabState(IAB_STATE_BUYING);
            store->handlePaymentResult(result);
            EXPECT_EQ(store->getIabState(), IAB_STATE_IDLE);
            EXPECT_EQ(screen.calls, withScreen ? std::vector<std::string>{"stop"} : std::vector<std::string>{});
            store->setShopDelegate(nullptr);
        }
    }
}

TEST_F(Store, AMissingPaymentMethodLeavesThePurchaseOpenUntilTheHostReports) {
    platform.removeMethod(host::kMainActivityClass, "startPayment");
    OrvixIABManager* store = publisher();
    store->buy(BUY_TYPE_MONTHLY_CARD);
    EXPECT_TRUE(app.log().contains("startPayment is null"));
    EXPECT_TRUE(store->isInPurchase());
    store->handlePaymentResult(0);
    EXPECT_FALSE(store->isInPurchase());
}

TEST_F(Store, TheBillingNativesLeaveThePublisherStoreAsItIs) {
    OrvixIABManager* store = publisher();
    RecordingShopScreen screen;
    store->setShopDelegate(&screen);
    store->setIabState(IAB_STATE_BUYING);
    host::NativeRegistry& natives = host::NativeRegistry::instance();
    natives.invoke(host::kBillingActivityClass, "getPriceListOk", {});
    natives.invoke(host::kBillingActivityClass, "connectFailed", {});
    natives.invoke(host::kBillingActivityClass, "checkUnfinishPurchase", {HostValue("{}"), HostValue("c2ln")});
    EXPECT_EQ(store->getIabState(), IAB_STATE_BUYING);
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(account->getReceipt(), "");
    EXPECT_EQ(app.log().count("the store pays through the publisher platform; nothing changed"), 3u);
    EXPECT_EQ(natives.invoke(host::kBillingActivityClass, "getProductIDList", {})->asText(),
              IABManager::getProductIDList())
        << "answered either way";
    store->setShopDelegate(nullptr);
}

TEST_F(Store, TheLaunchCancelsRemindersAndBringsUpTheStoreWhoseCheckRunsEveryFiftyMilliseconds) {
    PlatformModule::install();
    GameApplication application;
    ASSERT_TRUE(application.applicationLaunched());
    EXPECT_EQ(host.callCount("stopNotify"), 1u);
    EXPECT_NE(dynamic_cast<OrvixIABManager*>(ShopManager::getInstance()), nullptr);

    // Counted through the Google Play manager, whose buying check asks the
    // billing activity once per pass.
    IABManager* billing = IABManager::create();
    ShopManager::setInstance(billing);
    billing->buy(BUY_TYPE_DIAMOND_1);
    platform.setOrderStates({"N"});
    host.clearRecords();
    app.stepSeconds(1.0);
    const std::size_t checks = host.callCount("getOrderState");
    EXPECT_GE(checks, 19u);
    EXPECT_LE(checks, 21u);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(billing);
}

}  // namespace
