#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/NativeRegistry.h"
#include "host/PurchaseSigner.h"
#include "host/SimulatedPlatform.h"

namespace {

using host::HostArgs;
using host::HostBridge;
using host::HostValue;

// Natives run at once, as if the main thread took them straight away.
class SimulatedPhone : public ::testing::Test {
protected:
    ~SimulatedPhone() override { host::NativeRegistry::instance().clear(); }
    HostValue billing(const char* method, const char* signature, const HostArgs& args = {}) {
        return *HostBridge::callInstanceMethod(host::kMainActivityClass, "getGooglePlayIABActivity",
                                               host::kBillingActivityClass, method, signature, args);
    }
    std::vector<HostArgs> natives;
    host::SimulatedHost _host{[](std::function<void()> task) { task(); }};
    host::ScopedHost _installed{_host};
    host::SimulatedPlatform _platform{_host};
};

TEST_F(SimulatedPhone, ThePublisherLoginAnswersWithTheScriptedAccount) {
    host::NativeRegistry::instance().registerNative(host::kMainActivityClass, "setUserInfo", [&](const HostArgs& args) {
        natives.push_back(args);
        return HostValue();
    });
    _platform.setSdkAccount("tok", "sdk-7");
    HostBridge::callStaticMethod(host::kMainActivityClass, "loginOrvixgame", "()V");
    _platform.setSdkFacebookAccount(std::make_pair(std::string("100001"), std::string("Ann")));
    HostBridge::callStaticMethod(host::kMainActivityClass, "loginOrvixgame", "()V");
    _platform.setAnswersLogin(false);
    HostBridge::callStaticMethod(host::kMainActivityClass, "loginOrvixgame", "()V");
    ASSERT_EQ(natives.size(), 2u);
    EXPECT_EQ(natives[0], (HostArgs{"tok", "sdk-7", 0, HostValue::null(), HostValue::null()}));
    EXPECT_EQ(natives[1], (HostArgs{"tok", "sdk-7", 1, "100001", "Ann"}));
}

TEST_F(SimulatedPhone, BillingAnswersTheScriptedOrderStatesAndAFreshSignedPurchasePerBuy) {
    EXPECT_EQ(billing("getOrderState", "()Ljava/lang/String;").asText(), "N") << "nothing bought yet";
    _platform.setOrderStates({"N", "S"});
    billing("buy", "(Ljava/lang/String;)V", {"hobrin_2"});
    std::vector<std::string> states;
    for (int i = 0; i < 4; ++i) states.push_back(billing("getOrderState", "()Ljava/lang/String;").asText());
    EXPECT_EQ(states, (std::vector<std::string>{"N", "S", "S", "S"}));
    const std::string first = _platform.purchaseData();
    EXPECT_NE(first.find("\"productId\":\"hobrin_2\""), std::string::npos);
    EXPECT_FALSE(_platform.purchaseSignature().empty());
    billing("buy", "(Ljava/lang/String;)V", {"hobrin_2\",\"productId\":\"hobrin_7"});
    EXPECT_NE(_platform.purchaseData(), first) << "a new order id";
    EXPECT_NE(_platform.purchaseData().find("\"productId\":\"\""), std::string::npos) << "odd ids stay out";
    EXPECT_EQ(HostBridge::callInstanceMethod(host::kMainActivityClass, "getInstance", host::kMainActivityClass,
                                             "getPurchaseData", "()Ljava/lang/String;")
                  ->asText(),
              _platform.purchaseData());
}

TEST_F(SimulatedPhone, RemindersAreKeptByIdUntilCancelled) {
    const char* add = "(Ljava/lang/String;Ljava/lang/String;III)V";
    HostBridge::callStaticMethod(host::kEngineActivityClass, "addNotify", add, {"A", "a", 10, 2, 1});
    HostBridge::callStaticMethod(host::kEngineActivityClass, "addNotify", add, {"B", "b", 20, 2, 0});
    HostBridge::callStaticMethod(host::kEngineActivityClass, "addNotify", add, {"C", "c", 30, 5, 1});
    const auto held = _platform.scheduledNotifications();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held.at(2), (host::ScheduledNotification{"B", "b", 20, 0}));
    HostBridge::callStaticMethod(host::kEngineActivityClass, "stopNotify", "()V");
    EXPECT_TRUE(_platform.scheduledNotifications().empty());
}

TEST_F(SimulatedPhone, RemovedMethodsAreMissing) {
    _platform.removeClass(host::kGamesServiceHelperClass);
    _platform.removeMethod(host::kMainActivityClass, "getPlayerId");
    EXPECT_FALSE(HostBridge::callStaticMethod(host::kGamesServiceHelperClass, "getAuthenticateOver", "()Z"));
    EXPECT_FALSE(HostBridge::callInstanceMethod(host::kMainActivityClass, "getInstance", host::kMainActivityClass,
                                                "getPlayerId", "()Ljava/lang/String;"));
    EXPECT_TRUE(HostBridge::callInstanceMethod(host::kMainActivityClass, "getInstance", host::kMainActivityClass,
                                               "getPlayerDisplayName", "()Ljava/lang/String;"));
}

TEST(PurchaseSigners, EachHasItsOwnKeyAndAKeyFileMustHoldOne) {
    host::PurchaseSigner a;
    host::PurchaseSigner b;
    ASSERT_TRUE(a.valid());
    EXPECT_NE(a.publicKeyPem(), b.publicKeyPem());
    EXPECT_EQ(a.publicKeyPem().rfind("-----BEGIN PUBLIC KEY-----", 0), 0u);
    EXPECT_FALSE(a.sign("data").empty());
    engine::LogCapture log;
    EXPECT_EQ(host::PurchaseSigner::fromPrivateKeyFile("/nonexistent/key.pem"), nullptr);
    EXPECT_TRUE(log.contains("cannot open the purchase key file"));
}

}  // namespace
