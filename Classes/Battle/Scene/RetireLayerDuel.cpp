/*
 * Writes the cup cost from the duel manager into the dialog's label and replaces the inherited
 * confirm step with a direct retreat.
 */
#include "Battle/Scene/RetireLayerDuel.h"

#include "Battle/Scene/GameScene.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "GameModes/DualManager.h"
#include "engine/base/Log.h"

RetireLayerDuel* RetireLayerDuel::create() { return engine::createAndInit<RetireLayerDuel>(); }

void RetireLayerDuel::setupNumber(engine::Node*) {
    LabelText::set(getChildByTag(kCupTag), engine::formatText("%d", DualManager::getInstance()->getLoseCup()));
}

void RetireLayerDuel::checkConfirm(engine::Ref*) {
    // A tap that comes while the dialog is waiting is dropped before the sound, so it has no
    // effect at all.
    if (_waiting) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (_gameScene) _gameScene->retireGame();
}
