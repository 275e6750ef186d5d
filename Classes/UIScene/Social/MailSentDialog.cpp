/*
 * Remembers how a mail was sent and, on OK, uses that to choose the page the hub shows next.
 */
#include "UIScene/Social/MailSentDialog.h"

#include "Core/SoundController.h"
#include "UIScene/UIScene.h"

MailSentDialog* MailSentDialog::create() { return engine::createAndInit<MailSentDialog>(); }

void MailSentDialog::setupWithScene(HubScene* scene, int sendType, int, int friendType) {
    AlertDialog::setupWithScene(scene);
    _sendType = sendType;
    _friendType = friendType;
}

void MailSentDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // With another type, such as the initial 0, OK plays its sound and changes nothing.
    if (_sendType == 1 || _sendType == 3)
        hub->showMailLayer(false);
    else if (_sendType == 2)
        hub->showMailFriendSelectLayer(_friendType);
}
