#pragma once
// Buying energy for diamonds ("EnergyBuyTimes" a day): child 2 shows the
// player's diamonds, child 3 a note shown only when opened from a stage.
// An energy already full (error 208) turns the dialog into the energy-full
// notice instead of the fatal path.
//
// Ownership as VipExchangeDialog. Main thread only.

#include "UIScene/Economy/VipExchangeDialog.h"
#include "UIScene/HubScreenSetup.h"

class EnergyAlertDialog : public VipExchangeDialog, public ScreenSetupBool {
public:
    enum Tag { kDiamondTag = 2, kNoteTag = 3 };
    static constexpr int kVipPropID = 0;

    static EnergyAlertDialog* create();

    std::string getVipPropName() const override { return "EnergyBuyTimes"; }
    int getVipPropID() const override { return kVipPropID; }

    using VipExchangeDialog::setupWithScene;
    void setupWithScene(HubScene* scene, bool note) override;
    void updateIAPBack() override;
    virtual void normalExchangePress(engine::Ref* sender);
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void showDiamonds();
};
