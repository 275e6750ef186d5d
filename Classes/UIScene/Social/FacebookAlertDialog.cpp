/*
 * Shows a Facebook alert by running the timeline that matches its type, and gives the OK and
 * cancel buttons a meaning of their own for the account-to-bind type alone. Set-up stores the type
 * and the page below, and the button handlers read them later, so the three-argument set-up has to
 * run before a press.
 */
#include "UIScene/Social/FacebookAlertDialog.h"

#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Platform/FacebookController.h"
#include "UIScene/Social/FacebookFriendLayer.h"

FacebookAlertDialog* FacebookAlertDialog::create() { return engine::createAndInit<FacebookAlertDialog>(); }

void FacebookAlertDialog::setupWithScene(HubScene* scene, FacebookFriendLayer* friendLayer, int kind) {
    AlertDialog::setupWithScene(scene);
    _alertType = kind;
    _friendLayer = friendLayer;
    switch (kind) {
        case kIllegalUser:
            widgets::runTimeline(this, "arrange_illegal_user");
            break;
        case kLoginFailed:
            widgets::runTimeline(this, "arrange_login_failed");
            break;
        case kOverLogin:
            widgets::runTimeline(this, "arrange_over_login");
            LabelText::set(getChildByTag(kNameLabel), FacebookController::getInstance()->getFacebookName());
            break;
        case kOpenDialogFailed:
            widgets::runTimeline(this, "arrange_open_dialog_failed");
            break;
        case kLoadingData:
            widgets::runTimeline(this, "arrange_loading_data");
            break;
        case kRequestSent:
            widgets::runTimeline(this, "arrange_request_sent");
            break;
        default:
            break;
    }
}

namespace {

// Closes by the way the dialog was opened: one raised from another dialog takes the hub's
// dialog-to-dialog return. Without a scene nothing happens.
void closeDialog(AlertDialog& dialog) {
    HubScene* hub = dialog.getScene();
    if (!hub) return;
    if (dialog.getFromDialog())
        hub->returnFromDialogToDialog();
    else
        hub->returnFromDialog();
}

}  // namespace

// For type 1 this replaces the base handler instead of extending it, so the sound and the closing
// are done here. The reply to the bind is handled by the page, not by this dialog.
void FacebookAlertDialog::okPress(engine::Ref* sender) {
    if (_alertType != kIllegalUser) {
        AlertDialog::okPress(sender);
        return;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    if (_friendLayer) _friendLayer->bindFacebookAccount();
    closeDialog(*this);
}

void FacebookAlertDialog::cancelPress(engine::Ref* sender) {
    if (_alertType != kIllegalUser) {
        AlertDialog::cancelPress(sender);
        return;
    }
    SoundController::getInstance()->playUIButtonCancelSound();
    // Refusing the bind also drops the session, so the page is not left signed in with an account
    // the player turned down.
    FacebookController::getInstance()->clearSession();
    closeDialog(*this);
}

engine::MenuHandler FacebookAlertDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Only cancelPress is resolved here; other names, okPress included, go to the base resolver.
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}
