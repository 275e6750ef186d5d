#pragma once
// What the store manager tells the store screen (ShopLayer) while it is
// registered: a purchase started or ended, and, on the Google Play path,
// that the tier prices changed so its purchase item shows them again
// (ShopLayer: getItem()->reSetPrice()). The manager does not own it.

class ShopPurchaseDelegate {
public:
    virtual ~ShopPurchaseDelegate() = default;
    virtual void startPurchase() = 0;
    virtual void stopPurchase() = 0;
    virtual void reSetPrice() = 0;
};
