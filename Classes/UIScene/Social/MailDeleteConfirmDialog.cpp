/*
 * Asks for the deletion first and changes the local mail list only when the reply carries no
 * error. okPress sends the request and messageReceieved handles the answer; the id stored at setup
 * links the two, so it must not change in between. Both buttons are ignored while the net state is
 * not idle.
 */
#include "UIScene/Social/MailDeleteConfirmDialog.h"

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"

MailDeleteConfirmDialog* MailDeleteConfirmDialog::create() { return engine::createAndInit<MailDeleteConfirmDialog>(); }

void MailDeleteConfirmDialog::setupWithScene(HubScene* scene, int mailID) {
    AlertDialogNet::setupWithScene(scene);
    _mailID = mailID;
}

void MailDeleteConfirmDialog::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    // Mail ids start at 0: only a negative id means every mail.
    if (_mailID < 0)
        sendNetMessage(MSG_DELETE_MAIL);
    else
        sendNetMessage(MSG_DELETE_MAIL, engine::VariantMap{{"mailid", _mailID}});
}

void MailDeleteConfirmDialog::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnFromDialog();
}

void MailDeleteConfirmDialog::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    auto error = body.find("errno");
    // The presence of errno alone means failure, whatever its value. The mail then stays in the
    // list and the hub is left as it is.
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    // Removes before the hub calls below, because the mailbox reads the player's mail list when it
    // is set up and would otherwise show the deleted mail again.
    PlayerManager::getInstance()->removeMailByID(_mailID);
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    hub->checkNewMailIcon();
    hub->showMailLayer(true);
}

engine::MenuHandler MailDeleteConfirmDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return {};
}
