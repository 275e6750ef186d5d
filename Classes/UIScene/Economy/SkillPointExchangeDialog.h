#pragma once
// Filling the skill points for diamonds ("SkillPointsResetTimes" a day).
// Child 2 shows the skill points a purchase gives (the VIP level's
// maximum), again on every resume.
//
// Ownership as VipExchangeDialog. Main thread only.

#include "UIScene/Economy/VipExchangeDialog.h"

class SkillPointExchangeDialog : public VipExchangeDialog {
public:
    enum Tag { kAmountTag = 2 };
    static constexpr int kVipPropID = 4;

    static SkillPointExchangeDialog* create();

    std::string getVipPropName() const override { return "SkillPointsResetTimes"; }
    int getVipPropID() const override { return kVipPropID; }

    void setupWithScene(HubScene* scene) override;
    void resumeDialog() override;
    void normalExchangePress(engine::Ref* sender);
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void showAmount();
};
