#pragma once
// The store manager that pays through Google Play billing: drives the host's
// billing activity, polls the order state, has the server check the
// purchase's receipt (message 1004) and credits the reply itself. Nothing in
// the product creates it (ShopManager::getInstance makes the publisher one);
// the billing activity's natives reach it when it is the store manager.
//
// The receipt and its signature are credentials: kept together in the
// settings store's protected storage from the moment the billing reports the
// purchase until the server has answered, never logged. A receipt kept from
// an earlier run is checked again once the game runs.
//
// Ownership as ShopManager. Main thread only.

#include <string>

#include "Platform/ShopManager.h"

class IABManager : public ShopManager {
public:
    static constexpr const char* kBillingGetter = "getGooglePlayIABActivity";

    static IABManager* create();
    // The seven product ids in tier order, joined by "|".
    static std::string getProductIDList();

    // The 0.05 s check, the product list sent to the billing activity, and
    // the start state: 3 when a receipt with its signature is kept, else 1.
    bool init() override;
    // Ignored unless idle; then the delegate's startPurchase, the billing
    // activity's buy and state 2.
    void buy(BuyType type) override;
    // 2: poll the order state; 3: send the receipt once the game runs; 4:
    // take the server's answer.
    void managerCheck(float dt) override;
    bool isInPurchase() const override { return _state != IAB_STATE_IDLE; }
    // The billing activity's price text of each tier it knows.
    engine::VariantList getPriceList() override;

    // The billing activity's natives.
    void getPriceListOk();
    void connectFailed();
    // A purchase the billing activity still holds: kept like a fresh one and
    // checked once the game runs.
    void checkUnfinishPurchase(const std::string& data, const std::string& signature);
    // Asks the main activity to connect billing again.
    void restartIABSetup();

    virtual engine::VariantList getPriceArray() const { return _priceArray; }
    virtual void setPriceArray(const engine::VariantList& prices) { _priceArray = prices; }
    virtual int getIabState() const { return _state; }
    virtual void setIabState(int state) { _state = state; }
    virtual int getPriceListSize() const { return _priceListSize; }
    virtual void setPriceListSize(int size) { _priceListSize = size; }

    // "N" none, "C" cancelled, "F" failed, "S" succeeded.
    const std::string& getOrderState() const { return _orderState; }

private:
    IABManager() = default;

    void requestInitProduct();
    void pollOrder();
    void sendReceipt();
    void takeReply();
    // Receipt and signature kept (or cleared) in memory and the settings
    // store, saved in one step.
    void keepReceipt(const std::string& receipt, const std::string& signature);
    void endPurchase();

    int _productCount = kProductCount;
    std::string _orderState = "N";
    std::string _receipt;
    std::string _signature;
    engine::VariantList _priceArray;
    int _state = IAB_STATE_IDLE;
    int _priceListSize = 0;
};
