#pragma once
// The notice that a VIP-limited purchase has no use left today: it offers
// the privilege pages ("arrange_normal") unless the VIP level is the last
// ("arrange_vip_max"). When the privilege overlay closes on a VIP level
// whose limit allows another use, the notice closes itself and the purchase
// dialog below redraws the uses.
//
// Ownership as AlertDialog (opened over the purchase dialog it parks). Main
// thread only.

#include <string>

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class ExchangeAlertDialog : public AlertDialog, public ScreenSetupStringInt {
public:
    static ExchangeAlertDialog* create();

    using AlertDialog::setupWithScene;
    void setupWithScene(HubScene* scene, const std::string& vipPropName, int uses) override;
    virtual void privilegePress(engine::Ref* sender);
    void updateIAPBack() override;

    const std::string& getVipPropName() const { return _vipPropName; }
    int getUses() const { return _uses; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    std::string _vipPropName;
    int _uses = 0;
};
