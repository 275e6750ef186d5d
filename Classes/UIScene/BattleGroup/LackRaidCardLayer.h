#pragma once
// Too few sweep cards: offers the missing cards for diamonds and then sends
// the sweep itself (MSG_RAID), or sends the player to the privilege shop
// when the VIP level does not allow paying with diamonds, or to the store
// when the diamonds fall short. A sweep from here does not record the last
// stage fought.
//
// Ownership as AlertDialog.

#include "Core/Frame/AlertDialogNet.h"
#include "GameModes/StageType.h"
#include "UIScene/HubScreenSetup.h"

class LackRaidCardLayer : public AlertDialogNet, public LackRaidCardSetup {
public:
    static LackRaidCardLayer* create();

    using AlertDialogNet::setupWithScene;
    void setupWithScene(HubScene* scene, int stageKey, StageType type, int count) override;
    void rearrangeDialog();
    void updateIAPBack() override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void privilegePress(engine::Ref* sender);
    void buyPress(engine::Ref* sender);
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getPrice() const { return _price; }

private:
    int _price = 0;
    int _stageKey = 0;
    int _stageType = STAGE_TYPE_NORMAL;
    int _count = 1;
};
