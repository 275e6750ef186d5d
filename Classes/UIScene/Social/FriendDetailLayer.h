#pragma once
// One friend: the leader animal, name, level and help cool-down; removes the
// friend (3003, after a confirmation state) or writes to them.
//
// Children by tag: 0 the leader icon, 1 the name, 2 the cool-down label with
// its mark 3, 4 the level. Timelines "arrange_normal" and
// "arrange_delete_confirm".
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubBackKeyDialog.h"
#include "UIScene/HubScreenSetup.h"

class FriendDetailLayer : public AlertDialogNet, public ScreenSetupMap, public HubBackKeyDialog {
public:
    enum ChildTag { kIconTag = 0, kNameTag = 1, kTimeTag = 2, kTimeMarkTag = 3, kLevelTag = 4 };

    static FriendDetailLayer* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantMap& friendDesc) override;
    void messageReceieved() override;
    void backKeyPressed() override { backButtonPressed(nullptr); }

    void backButtonPressed(engine::Ref* sender) override;
    void deletePress(engine::Ref* sender);
    void cancelPress(engine::Ref* sender) override;
    void okPress(engine::Ref* sender) override;
    void mailPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getFriendUserID() const { return _friendUserID; }

private:
    int _friendUserID = 0;
};
