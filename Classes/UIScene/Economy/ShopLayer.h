#pragma once
// The store: the seven tiers of diamonds and the monthly card (the rows of
// "Elm_ShopItem.uilx", or "Elm_ShopItemNoMonthCard.uilx" while the server
// offers no monthly card), the VIP badge, the progress to the next VIP level
// and the privilege pages. Payments are the store manager's: the store asks
// it to buy a tier and blocks itself while the manager reports a purchase.
//
// Children by tag: 0 the scroll view holding the rows (its container, tag
// 4), 1 the VIP badge, 2 the VipExpBar, 3 the VipDesc, 5 the PrivilegeDesc.
// Timelines "arrange_normal", "arrange_verify", "arrange_privilege",
// "arrange_purchase".
//
// The store is the store manager's delegate from its set-up on (the newest
// store wins); a store that is removed withdraws if it is still the one
// registered, and one that comes back from a pause registers again.
//
// Ownership: the hub owns the page (base page, tag 10); the rows belong to
// the scroll view. The manager does not own the store. Main thread only.

#include "Core/Frame/UILayer.h"
#include "Platform/ShopManager.h"
#include "Platform/ShopPurchaseDelegate.h"
#include "UIScene/HubPurchaseState.h"
#include "engine/layout/LayoutSelectorResolver.h"

class PurchaseItem;

class ShopLayer : public UILayer,
                  public HubPurchaseState,
                  public ShopPurchaseDelegate,
                  public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kRowsView = 0, kVipBadge = 1, kVipBar = 2, kVipDesc = 3, kRows = 4, kPrivilege = 5 };

    static ShopLayer* create();
    ~ShopLayer() override;

    bool getIsPurchase() const override { return _isPurchase; }
    virtual void setIsPurchase(bool purchasing) { _isPurchase = purchasing; }
    virtual PurchaseItem* getItem() const { return _item; }
    virtual void setItem(PurchaseItem* item) { _item = item; }

    void setupWithScene(HubScene* scene) override;
    void resumeLayer() override;
    void cleanup() override;

    void updateVipDisplay();
    void startPurchase() override;
    void stopPurchase() override;
    void reSetPrice() override;

    // BuyType 0 ... 6.
    void tire1Press(engine::Ref* sender);
    void tire2Press(engine::Ref* sender);
    void tire3Press(engine::Ref* sender);
    void tire4Press(engine::Ref* sender);
    void tire5Press(engine::Ref* sender);
    void tire6Press(engine::Ref* sender);
    void tire7Press(engine::Ref* sender);
    void privilegePress(engine::Ref* sender);
    void shopPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

protected:
    void tirePress(BuyType type);
    // "arrange_verify" or "arrange_normal" by the server's display flag.
    void runStoreView();
    // The privilege page of the player's VIP level on child 5.
    void showPrivilegePage();
    void withdrawAsDelegate();

private:
    bool _isPurchase = false;
    bool _registered = false;
    PurchaseItem* _item = nullptr;
};
