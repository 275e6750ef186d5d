#pragma once
// What the top bar asks of the store page (a base page) and of the store
// overlay (tag 102) when it decides whether the hub is busy: whether a
// purchase is under way. The store screens derive from this.

class HubPurchaseState {
public:
    virtual ~HubPurchaseState() = default;
    virtual bool getIsPurchase() const = 0;
};
