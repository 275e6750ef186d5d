#pragma once
// The store manager as far as the launch needs it: created once, purchase
// state idle, its check scheduled every 0.05 s on the engine's scheduler.
// The platform bridge adds the purchase flow.
//
// Ownership: getInstance() creates the process-wide object on first use and
// never destroys it. Main thread only.

#include "engine/base/Ref.h"

class ShopManager : public engine::Ref {
public:
    static constexpr float kCheckInterval = 0.05f;
    enum PurchaseState { PURCHASE_IDLE = 0 };

    static ShopManager* getInstance();
    ~ShopManager() override;

    virtual bool init();
    virtual void checkPurchase(float dt);
    int getPurchaseState() const { return _purchaseState; }
    unsigned getCheckCount() const { return _checkCount; }

private:
    ShopManager() = default;
    int _purchaseState = PURCHASE_IDLE;
    unsigned _checkCount = 0;
};
