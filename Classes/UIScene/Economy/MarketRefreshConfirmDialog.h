#pragma once
// A fresh assortment of a market for diamonds, as often as the VIP level
// allows ("BlackMarketResetTimes" / "RiftMarketResetTimes"). The rift
// market's dialog hides children 0 (the uses) and 2. A refresh reopens the
// market, which asks for the new goods.
//
// Ownership as VipExchangeDialog. Main thread only.

#include "UIScene/Economy/VipExchangeDialog.h"
#include "UIScene/HubScreenSetup.h"

class MarketRefreshConfirmDialog : public VipExchangeDialog, public ScreenSetupInt {
public:
    enum Tag { kRiftHiddenTag = 2 };

    static MarketRefreshConfirmDialog* create();

    std::string getVipPropName() const override;
    int getVipPropID() const override;

    using VipExchangeDialog::setupWithScene;
    void setupWithScene(HubScene* scene, int marketType) override;
    void okPress(engine::Ref* sender) override;
    void messageReceieved() override;

    int getMarketType() const { return _marketType; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    int _marketType = 0;
};
