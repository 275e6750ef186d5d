#pragma once
// Buys new attempts of an elite stage for diamonds, limited per day by the
// VIP level ("EliteLevelResetTimes"). The base's opening request fetches
// today's purchase count and the price (MSG_VIP_EXCHANGE_INFO, type 5); a purchase
// at the limit opens the limit dialog and sends nothing; otherwise
// MSG_RESET_CHALLENGE_TIMES, whose reply tells the stage pop-up the
// attempts now left.
//
// Ownership as AlertDialog; the pop-up is not owned and outlives the dialog.

#include <string>

#include "UIScene/Economy/VipExchangeDialog.h"
#include "UIScene/HubScreenSetup.h"

class EliteAttemptsView;

class EliteStageRefresh : public VipExchangeDialog, public EliteRefreshSetup {
public:
    static constexpr int kExchangeType = 5;

    static EliteStageRefresh* create();

    using VipExchangeDialog::setupWithScene;
    // The hub's form: the pop-up is told the new count.
    void setupWithScene(HubScene* scene, int stageKey, StageLayer* stageLayer) override;
    void setupWithScene(HubScene* scene, int stageKey, EliteAttemptsView* stagePopUp);
    std::string getVipPropName() const override { return "EliteLevelResetTimes"; }
    int getVipPropID() const override { return kExchangeType; }
    int getStageID() const override { return _stageKey; }
    void shopPress(engine::Ref* sender) override;
    void okPress(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getPurchaseCount() const { return getUses(); }
    int getDailyLimit() const { return getLimit(); }

private:
    EliteAttemptsView* _stagePopUp = nullptr;
    int _stageKey = 0;
};
