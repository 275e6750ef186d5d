#pragma once
// The social-network alerts of the Facebook friends screen, by type: 1 an
// account to bind (OK binds it, cancel signs out), 4 sign-in failed, 5 the
// account is bound to another player (child 0 the signed-in name), 6 the
// share dialog failed, 7 a sign-in is still starting, 8 the share was sent;
// 2 and 3 run no timeline. Other types close as any dialog.
//
// Ownership: built from "Dialog_FacebookAlert_%s.uilx" by the hub scene,
// which owns it (tag 101). The screen is not owned; it is the page below
// and outlives the dialog.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class FacebookAlertDialog : public AlertDialog, public FacebookAlertSetup {
public:
    enum AlertType {
        kIllegalUser = 1,
        kLoginFailed = 4,
        kOverLogin = 5,
        kOpenDialogFailed = 6,
        kLoadingData = 7,
        kRequestSent = 8,
    };
    static constexpr int kNameLabel = 0;

    static FacebookAlertDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, FacebookFriendLayer* friendLayer, int kind) override;
    int getAlertType() const { return _alertType; }

    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    int _alertType = 0;
    FacebookFriendLayer* _friendLayer = nullptr;
};
