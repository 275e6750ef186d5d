#pragma once
// The assist reward: in its normal state it claims the reward for one
// friend (3016) and sets the player's energy from the reply; in its limit
// state it only tells that no claims are left. OK and cancel close it once
// the claim is answered.
//
// Ownership: built from "Dialog_FriendAssistReward_%s.uilx" by the hub
// scene, which owns it (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class FriendAssistRewardDialog : public AlertDialogNet, public FriendAssistRewardSetup {
public:
    static FriendAssistRewardDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupLimitStateWithScene(HubScene* scene) override;
    void setupWithScene(HubScene* scene, int userId, int serverId) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
