#pragma once
// The notice that a market purchase was refused (error 1204): its OK
// reloads that market from the server.
//
// Ownership as AlertDialog. Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class MarketErrorDialog : public AlertDialog, public ScreenSetupInt {
public:
    static MarketErrorDialog* create();

    using AlertDialog::setupWithScene;
    void setupWithScene(HubScene* scene, int marketType) override;
    void okPress(engine::Ref* sender) override;

    int getMarketType() const { return _marketType; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    int _marketType = 0;
};
