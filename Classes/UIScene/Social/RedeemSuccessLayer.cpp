/*
 * Plays the click and has the hub close the dialog; returnFromDialog is a HubScene method, so no
 * cast is needed.
 */
#include "UIScene/Social/RedeemSuccessLayer.h"

#include "Core/SoundController.h"
#include "UIScene/UIScene.h"

RedeemSuccessLayer* RedeemSuccessLayer::create() { return engine::createAndInit<RedeemSuccessLayer>(); }

void RedeemSuccessLayer::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* hub = getScene()) hub->returnFromDialog();
}
