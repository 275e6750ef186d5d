#pragma once
// The store manager of the product: pays through the publisher platform.
// buy hands the order to the main activity's startPayment and waits for the
// host's handlePaymentResult, which only ends the purchasing state; the
// server credits the diamonds with its push of message 1004, which the
// network facade applies. Its check does nothing.
//
// Ownership as ShopManager. Main thread only.

#include "Platform/ShopManager.h"

class OrvixIABManager : public ShopManager {
public:
    static constexpr const char* kPaymentSignature =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
        "String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;F)V";

    static OrvixIABManager* create();

    bool init() override;
    // Ignored unless idle; then the delegate's startPurchase, state 2 and the
    // payment call (server id, server name, publisher id, player id, player
    // name, product id, "", "USD", "", price).
    void buy(BuyType type) override;
    bool isInPurchase() const override { return _state != IAB_STATE_IDLE; }
    // "$ %.2f" of each tier's price, in tier order.
    engine::VariantList getPriceList() override;
    // Success and failure alike: idle, and the delegate's stopPurchase.
    void handlePaymentResult(int result) override;

    virtual int getIabState() const { return _state; }
    virtual void setIabState(int state) { _state = state; }

private:
    friend class ShopManager;
    OrvixIABManager() = default;

    int _state = IAB_STATE_IDLE;
};
