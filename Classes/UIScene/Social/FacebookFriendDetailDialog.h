#pragma once
// One Facebook friend who plays: leader, nickname, level, server, Facebook
// name and help cool-down; buttons to the friend's profile page and to the
// mail composer. The profile opens only for a Facebook id of 1 to 32 ASCII
// digits, on the configured profile host. Sends no message.
//
// Children: 0 the leader's AnimalIconItem, 1 nickname, 2 cool-down, 3 its
// caption, 4 level, 5 server name, 6 Facebook name.
//
// Ownership: built from "Dialog_FacebookFriendDetail_%s.uilx" by the hub
// scene, which owns it (tag 101). Main thread only.

#include <string>

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class FacebookFriendDetailDialog : public AlertDialogNet, public ScreenSetupMap {
public:
    enum ChildTag { kIcon = 0, kNickname = 1, kWait = 2, kWaitCaption = 3, kLevel = 4, kServer = 5, kFacebookName = 6 };
    static constexpr const char* kProfilePath = "/app_scoped_user_id/";
    static constexpr int kMailToFacebookFriend = 3;

    static FacebookFriendDetailDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantMap& friendEntry) override;

    void facebookPress(engine::Ref* sender);
    void mailPress(engine::Ref* sender);

    const std::string& getFriendFacebookID() const { return _facebookId; }
    int getFriendServerID() const { return _serverId; }
    int getFriendUserID() const { return _userId; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    std::string _facebookId;
    int _serverId = 0;
    int _userId = 0;
};
