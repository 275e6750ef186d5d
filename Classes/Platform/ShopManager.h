#pragma once
// The store manager: turns a press on a store tier into a payment through
// the host, keeps the purchase state the store screens show and supplies the
// tier prices. The base of two managers: OrvixIABManager pays through the
// publisher platform (the one getInstance creates); IABManager pays through
// Google Play billing and is present for a build that wants it.
//
// The manager is an engine node kept outside every scene: its check runs on
// the director's scheduler every 0.05 s, never paused, for the life of the
// process.
//
// Ownership: getInstance() creates the process-wide manager on first use and
// never destroys it; setInstance (a build that pays through Google Play, and
// tests) retains the one it is given. The shop delegate is not owned and
// unregisters itself. Main thread only.

#include <string>

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class ShopPurchaseDelegate;

// The store tier: 0 to 5 the diamond packs 1 to 6, 6 the monthly card.
enum BuyType : int {
    BUY_TYPE_DIAMOND_1 = 0,
    BUY_TYPE_DIAMOND_2 = 1,
    BUY_TYPE_DIAMOND_3 = 2,
    BUY_TYPE_DIAMOND_4 = 3,
    BUY_TYPE_DIAMOND_5 = 4,
    BUY_TYPE_DIAMOND_6 = 5,
    BUY_TYPE_MONTHLY_CARD = 6,
};

enum IABState : int {
    IAB_STATE_IDLE = 1,
    IAB_STATE_BUYING = 2,
    // Google Play only: a receipt is ready to be checked by the server.
    IAB_STATE_RECEIPT_READY = 3,
    // Google Play only: waiting for the server's answer to the receipt.
    IAB_STATE_VERIFYING = 4,
};

class ShopManager : public engine::Node {
public:
    static constexpr float kCheckInterval = 0.05f;
    static constexpr int kProductCount = 7;
    static constexpr const char* kCheckKey = "ShopManager::managerCheck";

    static ShopManager* getInstance();
    // Replaces the process-wide manager (retained; the previous one is
    // released). Null: the next getInstance makes a publisher-platform one.
    static void setInstance(ShopManager* manager);

    // "hobrin_1" ... "hobrin_7"; empty outside 0 to 6.
    static std::string getProductID(BuyType type);
    // The tier's price in US dollars from the constants "MB_STORE_BUYDIAMOND_1_PRICE" ...
    // "MB_STORE_BUYDIAMOND_6_PRICE" and "MB_STORE_MOONTHLY_PRICE"; 0 for a
    // missing constant or a tier of 7 or more.
    static float fectchPriceByBuyType(BuyType type);

    bool init() override;
    // (Re)arms the 0.05 s check; init does it once. A test director drops
    // schedules between tests.
    void startCheck();

    virtual void buy(BuyType /*type*/) {}
    virtual void managerCheck(float /*dt*/) {}
    virtual bool isInPurchase() const { return false; }
    // Builds the price texts again and answers a copy.
    virtual engine::VariantList getPriceList() { return _priceList; }
    // The end of a payment reported by the host; the result is not read.
    virtual void handlePaymentResult(int /*result*/) {}
    virtual ShopPurchaseDelegate* getShopDelegate() const { return _shopDelegate; }
    virtual void setShopDelegate(ShopPurchaseDelegate* delegate) { _shopDelegate = delegate; }

    // Set by a credited Google Play purchase, read and cleared by the top bar.
    bool checkShopDirty() const { return _shopDirty; }
    void setShopDirty(bool dirty) { _shopDirty = dirty; }

protected:
    ShopManager() = default;

    engine::VariantList _priceList;
    bool _shopDirty = false;
    ShopPurchaseDelegate* _shopDelegate = nullptr;
};
