/*
 * Plays the click and reopens the code entry through the hub, which must be a UIScene for anything
 * beyond the sound.
 */
#include "UIScene/Social/RedeemUsedLayer.h"

#include "Core/SoundController.h"
#include "UIScene/UIScene.h"

RedeemUsedLayer* RedeemUsedLayer::create() { return engine::createAndInit<RedeemUsedLayer>(); }

void RedeemUsedLayer::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showRedeemLayer();
}
