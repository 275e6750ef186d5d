/*
 * Carries the friend type of the search through the confirmation, back to the friend page.
 */
#include "UIScene/Social/InvitationSentDialog.h"

#include "Core/SoundController.h"
#include "UIScene/UIScene.h"

InvitationSentDialog* InvitationSentDialog::create() { return engine::createAndInit<InvitationSentDialog>(); }

void InvitationSentDialog::setupWithScene(HubScene* scene, int returnType) {
    AlertDialog::setupWithScene(scene);
    _returnType = returnType;
}

// The hub is found through the running scene; without one, only the sound plays.
void InvitationSentDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showFriendLayer(false, _returnType);
}
