/*
 * Plays the click and asks the hub for the entry dialog; under a scene that is not a UIScene, only
 * the click happens.
 */
#include "UIScene/Social/RedeemFailLayer.h"

#include "Core/SoundController.h"
#include "UIScene/UIScene.h"

RedeemFailLayer* RedeemFailLayer::create() { return engine::createAndInit<RedeemFailLayer>(); }

void RedeemFailLayer::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showRedeemLayer();
}
