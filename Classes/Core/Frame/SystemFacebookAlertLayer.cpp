/*
 * Shows a given text over a dimmed screen that takes the touches, and hands over to
 * SceneManager::changeInitScene when the player confirms. The layout binds its button through
 * onResolveMenuItemSelector, which maps the name "okPress" to okPress; setup has to be called to
 * fill in the text and block what lies below.
 */
#include "Core/Frame/SystemFacebookAlertLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/Frame/TouchBlocker.h"
#include "Core/LabelText.h"
#include "engine/base/Log.h"

SystemFacebookAlertLayer* SystemFacebookAlertLayer::create() {
    return engine::createAndInit<SystemFacebookAlertLayer>();
}

bool SystemFacebookAlertLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }

void SystemFacebookAlertLayer::setup(const std::string& text) {
    // A layout without a fitting label only costs the text: the failure is logged and the touches
    // are still blocked.
    if (!LabelText::set(getChildByTag(kTextLabelTag), text)) ENGINE_LOG("message dialog: no text label");
    TouchBlocker::blockBelow(this);
}

void SystemFacebookAlertLayer::okPress(engine::Ref*) { SceneManager::getInstance()->changeInitScene(); }

engine::MenuHandler SystemFacebookAlertLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::CallFuncHandler SystemFacebookAlertLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&) {
    return {};
}

engine::ControlHandler SystemFacebookAlertLayer::onResolveControlSelector(engine::Ref*, const std::string&) {
    return {};
}
