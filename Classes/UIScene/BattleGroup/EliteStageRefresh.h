#pragma once
// Buys new attempts of an elite stage for diamonds, limited per day by the
// VIP level ("EliteLevelResetTimes"). The opening request fetches today's
// purchase count and the price (MSG_VIP_EXCHANGE_INFO, type 5); a purchase
// at the limit opens the limit dialog and sends nothing; otherwise
// MSG_RESET_CHALLENGE_TIMES, whose reply tells the stage pop-up the
// attempts now left.
//
// Ownership as AlertDialog; the pop-up is not owned and outlives the dialog.

#include <string>

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class EliteAttemptsView;

class EliteStageRefresh : public AlertDialogNet, public EliteRefreshSetup {
public:
    static constexpr int kExchangeType = 5;

    static EliteStageRefresh* create();

    using AlertDialogNet::setupWithScene;
    // The hub's form: the pop-up is told the new count.
    void setupWithScene(HubScene* scene, int stageKey, StageLayer* stageLayer) override;
    void setupWithScene(HubScene* scene, int stageKey, EliteAttemptsView* stagePopUp);
    virtual std::string getVipPropName() const { return "EliteLevelResetTimes"; }
    virtual int getVipPropID() const { return kExchangeType; }
    virtual int getStageID() const { return _stageKey; }
    virtual void shopPress(engine::Ref* sender);
    void okPress(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getPurchaseCount() const { return _purchaseCount; }
    int getDailyLimit() const { return _dailyLimit; }
    int getPrice() const { return _price; }

private:
    // Today's count, the price and the limit of the exchange reply.
    void takeExchangeInfo(const engine::VariantMap& reply);

    EliteAttemptsView* _stagePopUp = nullptr;
    int _stageKey = 0;
    int _purchaseCount = 0;
    int _dailyLimit = 0;
    int _price = 0;
};
