#pragma once
// Buying gold for diamonds ("ExchangeGoldsTimes" a day). Child 2 shows what
// a purchase gives: level x "VIP_DIAMOND_TO_GOLD_RATE" +
// "VIP_DIAMOND_TO_GOLD_INITIAL" (the stored level); the credited gold is the
// reply's.
//
// Ownership as VipExchangeDialog. Main thread only.

#include "UIScene/Economy/VipExchangeDialog.h"

class GoldExchangeDialog : public VipExchangeDialog {
public:
    enum Tag { kAmountTag = 2 };
    static constexpr int kVipPropID = 1;

    static GoldExchangeDialog* create();
    static int goldPerPurchase();

    std::string getVipPropName() const override { return "ExchangeGoldsTimes"; }
    int getVipPropID() const override { return kVipPropID; }

    void setupWithScene(HubScene* scene) override;
    virtual void normalExchangePress(engine::Ref* sender);
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
