/*
 * Connects the intro timeline to sound and scene change. The layout reader passes callback names
 * to the resolver, which returns lambdas bound to this layer for the timeline to run.
 */
#include "Core/Frame/IntroLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"

IntroLayer* IntroLayer::create() { return engine::createAndInit<IntroLayer>(); }

void IntroLayer::playLogoSE(engine::Node*) { SoundController::getInstance()->playSound(kLogoSound); }

void IntroLayer::animOver(engine::Node*) { SceneManager::getInstance()->changeInitScene(); }

engine::MenuHandler IntroLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler IntroLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    // A foreign target or unknown name gets an empty handler; menu and control lookups find
    // nothing here.
    if (target != this) return {};
    if (name == "playLogoSE") return [this](engine::Node* node) { playLogoSE(node); };
    if (name == "animOver") return [this](engine::Node* node) { animOver(node); };
    return {};
}

engine::ControlHandler IntroLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
