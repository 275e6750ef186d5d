#pragma once
// Buying feat for diamonds ("ExchangeMeatTimes" a day). Child 2 shows what a
// purchase gives: "VIP_DIAMOND_TO_FEAT_INITIAL" + level x
// "VIP_DIAMOND_TO_FEAT_RATE" (the stored level). After a purchase it goes
// back to the dialog it was opened over (the animal detail) without
// touching the daily quests, or closes and refreshes them.
//
// Ownership as VipExchangeDialog. Main thread only.

#include "UIScene/Economy/VipExchangeDialog.h"

class FeatExchangeDialog : public VipExchangeDialog {
public:
    enum Tag { kAmountTag = 2 };
    static constexpr int kVipPropID = 2;

    static FeatExchangeDialog* create();
    static int featPerPurchase();

    std::string getVipPropName() const override { return "ExchangeMeatTimes"; }
    int getVipPropID() const override { return kVipPropID; }

    void setupWithScene(HubScene* scene) override;
    virtual void normalExchangePress(engine::Ref* sender);
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
