#pragma once
// Refilling today's duel attempts for diamonds, as often as the VIP level
// allows ("PvPResetTimes"): the purchase (MSG_DUEL_RESET_TIMES) sets the
// attempts to the daily maximum and closes the dialog; at the limit the
// limit alert opens instead. Node 2 shows the player's diamonds.
//
// Ownership as VipExchangeDialog. Main thread only.

#include "UIScene/Economy/VipExchangeDialog.h"
#include "UIScene/HubScreenSetup.h"

class DuelAlertDialog : public VipExchangeDialog, public ScreenSetupBool {
public:
    enum Tag { kDiamondTag = 2 };
    static constexpr int kVipPropID = 3;

    static DuelAlertDialog* create();

    std::string getVipPropName() const override { return "PvPResetTimes"; }
    int getVipPropID() const override { return kVipPropID; }

    using VipExchangeDialog::setupWithScene;
    // The flag (no attempts left) changes nothing in the dialog.
    void setupWithScene(HubScene* scene, bool noTimesLeft) override;
    void updateIAPBack() override;
    void normalExchangePress(engine::Ref* sender);
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void showDiamonds();
};
