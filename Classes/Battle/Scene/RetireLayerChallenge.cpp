/*
 * Turns the two buttons of a dimming layer into calls on the battle scene. A handler is looked up
 * by name, and the lambda returned for it forwards the tap to the matching check method, which
 * plays its sound first and then calls the scene if one was set.
 */
#include "Battle/Scene/RetireLayerChallenge.h"

#include "Battle/Scene/GameScene.h"
#include "Core/SoundController.h"

RetireLayerChallenge* RetireLayerChallenge::create() { return engine::createAndInit<RetireLayerChallenge>(); }

bool RetireLayerChallenge::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }

void RetireLayerChallenge::checkConfirm(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (_gameScene) _gameScene->retireGame();
}

void RetireLayerChallenge::checkCancel(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (_gameScene) _gameScene->backFromRetire();
}

// Answers only for names bound to this very layer; another target or an unknown name gets an empty
// handler. The lambdas hold a bare this, so they must not run after the layer is gone.
engine::MenuHandler RetireLayerChallenge::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "checkConfirm") return [this](engine::Ref* sender) { checkConfirm(sender); };
    if (name == "checkCancel") return [this](engine::Ref* sender) { checkCancel(sender); };
    return {};
}

engine::CallFuncHandler RetireLayerChallenge::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler RetireLayerChallenge::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
