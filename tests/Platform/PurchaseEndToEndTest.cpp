// Purchases from the hub against the local game server: a Google Play
// receipt checked and credited by the server, refused when tampered with
// or replayed, and a publisher-platform order credited by the server's push.

#include <nlohmann/json.hpp>

#include "Core/Frame/GameApplication.h"
#include "Core/MemoryCredentialStore.h"
#include "Platform/IABManager.h"
#include "Platform/OrvixIABManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/StartupFixture.h"
#include "host/PurchaseSigner.h"
#include "host/SimulatedPlatform.h"

namespace {

using host::HostValue;
using json = nlohmann::json;

class Purchase : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The pushes reach the player state as in the game; the tables (the
        // store's prices) come with the data update.
        GameApplication::connectGameServices();
        game.setGateMode(devserver::GateMode::DataUpdate);
        account->setCredentialStore(&credentials);
        platform = std::make_unique<host::SimulatedPlatform>(host);
        ASSERT_TRUE(game.setPurchasePublicKey(platform->signer().publicKeyPem()));
        ShopManager::setInstance(nullptr);
        enterGame();
        ASSERT_TRUE(reachHub());
        player = PlayerManager::getInstance();
        ASSERT_EQ(player->getPlayerDiamond(), 85);
    }
    void TearDown() override {
        ShopManager::setInstance(nullptr);
        account->setCredentialStore(nullptr);
        StartupTest::TearDown();
    }

    IABManager* googlePlay() {
        IABManager* store = IABManager::create();
        ShopManager::setInstance(store);
        return store;
    }
    bool idle(ShopManager* store) {
        return stepUntil([&] { return !store->isInPurchase(); });
    }
    json status() const { return game.record()["status"]; }
    // No receipt, signature or publisher token in any line of the run.
    void expectNoSecretsLogged(const std::vector<std::string>& secrets) {
        const std::string log = app.log().joined();
        for (const std::string& secret : secrets) {
            ASSERT_FALSE(secret.empty());
            EXPECT_EQ(log.find(secret), std::string::npos) << secret;
        }
    }

    MemoryCredentialStore credentials;
    std::unique_ptr<host::SimulatedPlatform> platform;
    PlayerManager* player = nullptr;
};

TEST_F(Purchase, AGooglePlayPurchaseIsCheckedAndCreditedByTheServer) {
    IABManager* store = googlePlay();
    store->buy(BUY_TYPE_DIAMOND_3);
    ASSERT_TRUE(idle(store));
    EXPECT_EQ(player->getPlayerDiamond(), 85 + 680);
    EXPECT_EQ(status()["vipexp"], 680);
    EXPECT_EQ(player->getFirstPurchase(), 1 << 2);
    EXPECT_TRUE(player->didPurchase());
    EXPECT_EQ(status()["jewel"], 765) << "the server's record";
    EXPECT_EQ(game.creditedOrders(), std::vector<std::string>{"GPA.5500-0001"});
    EXPECT_EQ(account->getReceipt(), "");
    EXPECT_EQ(account->getSignature(), "");
    EXPECT_EQ(fatalDialog(), nullptr);
    expectNoSecretsLogged({platform->purchaseData(), platform->purchaseSignature(), "GPA.5500", "ptok-0001", sdkToken});
}

TEST_F(Purchase, ATamperedSignatureIsRefusedWithErrorTwoHundredTenAndTheReceiptDropped) {
    IABManager* store = googlePlay();
    store->buy(BUY_TYPE_DIAMOND_6);
    std::string signature = platform->purchaseSignature();
    signature[signature.size() / 2] = signature[signature.size() / 2] == 'A' ? 'B' : 'A';
    platform->setPurchase(platform->purchaseData(), signature);
    ASSERT_TRUE(idle(store));
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    EXPECT_EQ(fatalNumber(), "210");
    EXPECT_EQ(player->getPlayerDiamond(), 85);
    EXPECT_EQ(status()["jewel"], 85);
    EXPECT_EQ(account->getReceipt(), "");
    EXPECT_EQ(account->getSignature(), "");
    EXPECT_TRUE(game.creditedOrders().empty());
    expectNoSecretsLogged({platform->purchaseData(), signature, sdkToken});
}

TEST_F(Purchase, AReplayedOrderIsRefusedWithErrorTwoHundredTen) {
    IABManager* store = googlePlay();
    store->buy(BUY_TYPE_DIAMOND_1);
    ASSERT_TRUE(idle(store));
    ASSERT_EQ(player->getPlayerDiamond(), 145);
    const std::string data = platform->purchaseData();
    const std::string signature = platform->purchaseSignature();

    store->buy(BUY_TYPE_DIAMOND_1);
    platform->setPurchase(data, signature);  // the same order once more
    ASSERT_TRUE(idle(store));
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    EXPECT_EQ(fatalNumber(), "210");
    EXPECT_EQ(player->getPlayerDiamond(), 145);
    EXPECT_EQ(game.creditedOrders().size(), 1u);
    EXPECT_EQ(account->getReceipt(), "");
}

TEST_F(Purchase, APurchaseOfAProductTheServerDoesNotSellIsRefused) {
    IABManager* store = googlePlay();
    store->buy(BUY_TYPE_DIAMOND_1);
    const auto [data, signature] = platform->makeSignedPurchase("hobrin_9");
    platform->setPurchase(data, signature);
    ASSERT_TRUE(idle(store));
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    EXPECT_EQ(fatalNumber(), "210");
    EXPECT_EQ(player->getPlayerDiamond(), 85);
}

TEST_F(Purchase, APublisherOrderIsPaidByTheHostAndCreditedByTheServersPush) {
    platform->setPaymentResult(std::nullopt);
    ShopManager* store = ShopManager::getInstance();
    ASSERT_NE(dynamic_cast<OrvixIABManager*>(store), nullptr);
    store->buy(BUY_TYPE_DIAMOND_1);
    const std::vector<host::HostCall> payments = host.callsTo("startPayment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].args, (host::HostArgs{HostValue("1"), HostValue("Local server"), HostValue("sdk-1001"),
                                                HostValue("5001"), HostValue("Tamsin"), HostValue("hobrin_1"),
                                                HostValue(""), HostValue("USD"), HostValue(""), HostValue(0.99f)}));
    EXPECT_TRUE(store->isInPurchase());

    // The platform takes the money and tells the server, which credits the
    // record and pushes the balances; the host then reports the payment's end.
    ASSERT_TRUE(game.completePublisherOrder("hobrin_1"));
    ASSERT_TRUE(stepUntil([&] { return player->getPlayerDiamond() == 145; }, 5.0));
    EXPECT_EQ(status()["vipexp"], 60);
    EXPECT_EQ(player->getFirstPurchase(), 1);
    EXPECT_TRUE(player->didPurchase());
    EXPECT_TRUE(store->isInPurchase()) << "the push does not end the purchase";
    ASSERT_TRUE(host.postNative(host::kMainActivityClass, "handlePaymentResult", {HostValue(1)}));
    ASSERT_TRUE(idle(store));
    EXPECT_EQ(status()["jewel"], 145);
    EXPECT_FALSE(game.completePublisherOrder("hobrin_8"));
    expectNoSecretsLogged({sdkToken});
}

}  // namespace
