/*
 * Takes purchases through the Google Play store, from the button to the credited balance. The
 * store moves from idle to buying, polls the host for the order state, keeps receipt and signature
 * in the account, sends them to the server at a later check and returns to idle when the answer is
 * handled. The account is what survives between stores, so a receipt put there before install is
 * picked up as ready. Sending also depends on the network's notify timer, which the tests stop to
 * imitate the start-up. The fixture's screen records "start", "stop" and "prices" as the store
 * reports them.
 */
#include <nlohmann/json.hpp>

#include "Platform/IABManager.h"
#include "PlatformFixture.h"

namespace {

using host::HostValue;
using json = nlohmann::json;

// Message number of the receipt check, used both to script the server's answer and to count what
// was sent.
constexpr uint32_t kPurchaseCheck = 1004;

class GooglePlayStore : public ConnectedPlatformTest {
protected:
    void SetUp() override {
        ConnectedPlatformTest::SetUp();
        // Known balances to compare with: 85 diamonds is what a purchase without credit must leave
        // behind.
        player->setDiamond(85);
        player->setVipExp(0);
        player->setVipDay(0);
        player->setFirstPurchase(0);
    }
    void TearDown() override {
        // The screen is a member of this fixture and the store keeps a pointer to it, so the link
        // is cut before the fixture goes away. The store is null if the test never installed one.
        if (store) store->setShopDelegate(nullptr);
        ConnectedPlatformTest::TearDown();
    }

    // The store reads the saved receipt and signature when it is created, so a test that wants
    // them found must fill the account before calling this.
    IABManager* install() {
        store = IABManager::create();
        ShopManager::setInstance(store);
        store->setShopDelegate(&screen);
        return store;
    }
    // Answers every receipt check with this body.
    void answerChecks(json body) {
        // The body is captured by value because the handler runs later, when the argument no
        // longer exists.
        server.on(kPurchaseCheck, [body](const json&, devserver::DevSession&) {
            devserver::DevReply reply;
            reply.body = body;
            return reply;
        });
    }
    // Buys and waits until the receipt went to the server.
    void buyAndSend(BuyType type) {
        store->buy(type);
        ASSERT_TRUE(stepUntil([&] { return store->getIabState() == IAB_STATE_VERIFYING; }));
    }
    // Idle again. While the receipt's check waits for the server's answer
    // the clock holds, so nothing on it happens first.
    bool settled() {
        // The last condition holds the clock while the store is verifying and no answer has come
        // in. Once the answer is queued the clock runs again, so that the store's next check can
        // take it.
        return stepInRealTime(
            app, [&] { return store->getIabState() == IAB_STATE_IDLE; }, 10.0, nullptr,
            [&] { return store->getIabState() == IAB_STATE_VERIFYING && net->newMessage(MSG_PURCHASE_CHECK) == 0; });
    }

    IABManager* store = nullptr;
    RecordingShopScreen screen;
};

// The product list goes to the host in both cases; readiness decides only about the prices. When
// billing is not ready, getPrice is not called at all and the list stays empty.
TEST_F(GooglePlayStore, StartsBySendingTheProductListAndKnowsThePricesOnlyWhenBillingIsReady) {
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ready" : "not ready");
        platform.setBillingReady(ready);
        platform.setPrice("hobrin_2", "$4.99");
        host.clearRecords();
        install();
        const std::vector<host::HostCall> init = host.callsTo("requestInitProduct");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(init[0].args[0].asTextList(),
                  (std::vector<std::string>{"hobrin_1", "hobrin_2", "hobrin_3", "hobrin_4", "hobrin_5", "hobrin_6",
                                            "hobrin_7"}));
        EXPECT_EQ(store->getIabState(), IAB_STATE_IDLE);
        EXPECT_EQ(store->getOrderState(), "N");
        EXPECT_EQ(store->getPriceListSize(), ready ? 7 : 0);
        const engine::VariantList prices = store->getPriceList();
        EXPECT_EQ(prices.size(), ready ? 7u : 0u);
        // Prices keep the order of the product list, so index 1 belongs to "hobrin_2".
        if (ready) EXPECT_EQ(prices[1].asString(), "$4.99");
        EXPECT_EQ(host.callCount("getPrice"), ready ? 7u : 0u);
    }
}

TEST_F(GooglePlayStore, PendingOrdersArePolledAndACancelledOrFailedOneEndsThePurchase) {
    for (const char* end : {"C", "F"}) {
        SCOPED_TRACE(end);
        install();
        screen.calls.clear();
        // One entry is used for each poll. The first three leave the order pending, and "C" or "F"
        // at the fourth ends it, hence the four getOrderState calls below.
        platform.setOrderStates({"N", "N", "X", end});
        store->buy(BUY_TYPE_DIAMOND_1);
        store->buy(BUY_TYPE_DIAMOND_2);
        EXPECT_EQ(host.callCount("buy"), 1u) << "a second press while buying is ignored";
        EXPECT_EQ(host.callsTo("buy")[0].args, host::HostArgs{HostValue("hobrin_1")});
        ASSERT_TRUE(settled());
        EXPECT_EQ(host.callCount("getOrderState"), 4u);
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"start", "stop"}));
        // Without success there is no receipt to fetch, so neither the host nor the server is
        // asked about one.
        EXPECT_EQ(host.callCount("getPurchaseData"), 0u);
        EXPECT_TRUE(received(kPurchaseCheck).empty());
        host.clearRecords();
    }
}

TEST_F(GooglePlayStore, ASucceededOrderKeepsReceiptAndSignatureTogetherAndSendsThemAtTheNextCheck) {
    answerChecks(json{{"jewel", 765}, {"vipday", 0}, {"vipexp", 680}, {"firstpurchaseflags", 4}});
    install();
    store->buy(BUY_TYPE_DIAMOND_3);
    // Stops at the first change of state, which makes the short stage between having the receipt
    // and sending it visible.
    ASSERT_TRUE(stepUntil([&] { return store->getIabState() != IAB_STATE_BUYING; }));
    EXPECT_EQ(store->getIabState(), IAB_STATE_RECEIPT_READY);
    EXPECT_EQ(account->getReceipt(), platform.purchaseData());
    EXPECT_EQ(account->getSignature(), platform.purchaseSignature());
    EXPECT_TRUE(received(kPurchaseCheck).empty()) << "sent by the next check";

    ASSERT_TRUE(settled());
    const std::vector<std::string> sent = received(kPurchaseCheck);
    ASSERT_EQ(sent.size(), 1u);
    // Compares the whole message, so a missing or additional field fails. The receipt goes out
    // exactly as the host supplied it.
    EXPECT_EQ(json::parse(sent[0]),
              (json{{"checkcodeandroid", platform.purchaseData()}, {"signature", platform.purchaseSignature()}}));
    // The answer carries the new balance, not an amount to add: 85 becomes 765, not 850.
    EXPECT_EQ(player->getPlayerDiamond(), 765);
    EXPECT_EQ(player->getFirstPurchase(), 4);
    EXPECT_TRUE(player->didPurchase());
    // Both texts are emptied together once the credit is made, so the same purchase is not sent
    // again at the next start.
    EXPECT_EQ(account->getReceipt(), "");
    EXPECT_EQ(account->getSignature(), "");
    EXPECT_TRUE(store->checkShopDirty());
    EXPECT_EQ(store->getOrderState(), "N");
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"start", "stop"}));
    const std::string log = app.log().joined();
    // Neither the signature nor the order number of the purchase may appear in the log.
    EXPECT_EQ(log.find(platform.purchaseSignature()), std::string::npos);
    EXPECT_EQ(log.find("GPA.5500"), std::string::npos);
}

// Whether the receipt is kept is decided apart from the credit. Error 210 credits nothing and
// still drops the receipt, since asking again would not help; error 5 and an answer without all
// balances keep it for another try. An errno of 0 counts as no error.
TEST_F(GooglePlayStore, TheServersAnswerCreditsOnlyWithoutAnErrorNumber) {
    struct Case {
        const char* name;
        json answer;
        bool credited;
        bool keptReceipt;
        int fatal;  // 0: none
    };
    const Case cases[] = {
        {"credit", {{"jewel", 145}, {"vipday", 30}, {"vipexp", 60}, {"firstpurchaseflags", 1}}, true, false, 0},
        {"errno 0 credits",
         {{"errno", 0}, {"jewel", 145}, {"vipday", 30}, {"vipexp", 60}, {"firstpurchaseflags", 1}},
         true,
         false,
         0},
        {"invalid purchase", {{"errno", 210}}, false, false, 210},
        {"another error", {{"errno", 5}}, false, true, 5},
        {"balances missing", {{"jewel", 145}}, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->setDiamond(85);
        player->setVipDay(0);
        answerChecks(c.answer);
        install();
        screen.calls.clear();
        // The log is shared by the rows, so an earlier fatal line would spoil the rows that expect
        // none.
        app.log().clear();
        reconnectIfReset();  // a fatal error resets the facade
        buyAndSend(BUY_TYPE_DIAMOND_1);
        const std::string receipt = platform.purchaseData();
        ASSERT_TRUE(settled());
        EXPECT_EQ(player->getPlayerDiamond(), c.credited ? 145 : 85);
        EXPECT_EQ(player->getVipDays(), c.credited ? 30 : 0);
        EXPECT_EQ(store->checkShopDirty(), c.credited);
        EXPECT_EQ(account->getReceipt(), c.keptReceipt ? receipt : "");
        EXPECT_EQ(account->getSignature().empty(), !c.keptReceipt);
        // Whatever the answer was, the screen must be told to stop waiting.
        EXPECT_EQ(screen.calls.back(), "stop");
        if (c.fatal)
            EXPECT_TRUE(app.log().contains("Fatal type:0 errNumber:" + std::to_string(c.fatal)));
        else
            EXPECT_FALSE(app.log().contains("Fatal type"));
        store->setShopDelegate(nullptr);
    }
}

// The stopped timer stands for the time before the log-in: the store starts with the receipt ready
// but holds it back. Half a second passes without a message, and starting the timer lets the check
// go out.
TEST_F(GooglePlayStore, AReceiptKeptFromAnEarlierRunIsCheckedOnceTheGameRuns) {
    answerChecks(json{{"jewel", 145}, {"vipday", 0}, {"vipexp", 60}, {"firstpurchaseflags", 1}});
    const auto [data, signature] = platform.makeSignedPurchase("hobrin_1");
    account->setReceipt(data);
    account->setSignature(signature);
    net->stopNotifyTimer();  // still in the start-up
    install();
    EXPECT_EQ(store->getIabState(), IAB_STATE_RECEIPT_READY);
    app.stepSeconds(0.5);
    EXPECT_TRUE(received(kPurchaseCheck).empty()) << "not before the log-in";

    net->startNotifyTimer();
    ASSERT_TRUE(settled());
    ASSERT_EQ(received(kPurchaseCheck).size(), 1u);
    EXPECT_EQ(json::parse(received(kPurchaseCheck)[0])["checkcodeandroid"], data);
    EXPECT_EQ(player->getPlayerDiamond(), 145);
    EXPECT_EQ(account->getReceipt(), "");
}

// Receipt and signature are useful only as a pair, so one alone leaves the store idle.
TEST_F(GooglePlayStore, AReceiptWithoutItsSignatureDoesNotStartAsReady) {
    account->setReceipt("{\"orderId\":\"GPA.1\"}");
    install();
    EXPECT_EQ(store->getIabState(), IAB_STATE_IDLE);
}

// With the host method gone the order still succeeds, but its receipt is empty. The store then
// stays at receipt ready, and half a second of checks sends nothing to the server.
TEST_F(GooglePlayStore, AnEmptyReceiptSendsNothingAndStaysReady) {
    platform.removeMethod(host::kMainActivityClass, "getPurchaseData");
    install();
    store->buy(BUY_TYPE_DIAMOND_1);
    ASSERT_TRUE(stepUntil([&] { return store->getIabState() != IAB_STATE_BUYING; }));
    app.stepSeconds(0.5);
    EXPECT_EQ(store->getIabState(), IAB_STATE_RECEIPT_READY);
    EXPECT_TRUE(received(kPurchaseCheck).empty());
    EXPECT_TRUE(app.log().contains("getPurchaseData is null"));
}

// Here no buy starts the purchase: the billing activity hands over receipt and signature, and the
// store goes on from idle through the usual check.
TEST_F(GooglePlayStore, AnUnfinishedPurchaseOfTheBillingActivityIsKeptAndChecked) {
    answerChecks(json{{"jewel", 385}, {"vipday", 0}, {"vipexp", 300}, {"firstpurchaseflags", 2}});
    install();
    const auto [data, signature] = platform.makeSignedPurchase("hobrin_2");
    ASSERT_TRUE(
        host.postNative(host::kBillingActivityClass, "checkUnfinishPurchase", {HostValue(data), HostValue(signature)}));
    ASSERT_TRUE(stepUntil([&] { return store->getIabState() == IAB_STATE_VERIFYING; }));
    // The receipt stays in the account while the check is under way, so it is not lost if the game
    // ends before the answer.
    EXPECT_EQ(account->getReceipt(), data) << "kept until the server answered";
    ASSERT_TRUE(settled());
    EXPECT_EQ(player->getPlayerDiamond(), 385);
    EXPECT_EQ(account->getReceipt(), "");
}

TEST_F(GooglePlayStore, ANewStartUpSendsAnUnansweredReceiptAgainAfterTheNextLogIn) {
    // The server takes the check but stays silent, which leaves the store verifying until the
    // timer is stopped.
    server.on(kPurchaseCheck, [](const json&, devserver::DevSession&) {
        devserver::DevReply silent;
        silent.answer = false;
        return silent;
    });
    install();
    buyAndSend(BUY_TYPE_DIAMOND_1);
    net->stopNotifyTimer();  // back to the start-up: the answer went with the connection
    app.stepSeconds(0.1);
    // Stopping the timer takes the store back from verifying to receipt ready, with the receipt
    // still stored, so the next log-in can send it again.
    EXPECT_EQ(store->getIabState(), IAB_STATE_RECEIPT_READY);
    EXPECT_EQ(account->getReceipt(), platform.purchaseData());
    answerChecks(json{{"jewel", 145}, {"vipday", 0}, {"vipexp", 60}, {"firstpurchaseflags", 1}});
    net->startNotifyTimer();
    ASSERT_TRUE(settled());
    // One check is the unanswered one and the other its repeat; the balance is set once, by the
    // second.
    EXPECT_EQ(received(kPurchaseCheck).size(), 2u);
    EXPECT_EQ(player->getPlayerDiamond(), 145);
}

// A failed connection empties the price list and a later success fills it with all seven again.
// Both reports refresh the prices on the screen and then end its waiting, which gives the pair
// "prices", "stop" twice.
TEST_F(GooglePlayStore, TheBillingActivityReportsPricesAndConnectionFailures) {
    install();
    host::NativeRegistry& natives = host::NativeRegistry::instance();
    natives.invoke(host::kBillingActivityClass, "connectFailed", {});
    EXPECT_EQ(store->getPriceListSize(), 0);
    EXPECT_TRUE(store->getPriceList().empty());
    natives.invoke(host::kBillingActivityClass, "getPriceListOk", {});
    EXPECT_EQ(store->getPriceListSize(), 7);
    EXPECT_EQ(store->getPriceList().size(), 7u);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"prices", "stop", "prices", "stop"}));
    store->setShopDelegate(nullptr);
    natives.invoke(host::kBillingActivityClass, "connectFailed", {});  // no screen: the size alone
    EXPECT_EQ(store->getPriceListSize(), 0);
}

TEST_F(GooglePlayStore, RestartingBillingAsksTheMainActivity) {
    install();
    store->restartIABSetup();
    EXPECT_EQ(host.callCount("reConnectGoogleIAB"), 1u);
}

}  // namespace
