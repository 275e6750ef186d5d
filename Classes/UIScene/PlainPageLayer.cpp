/*
 * Lets a page without logic of its own be closed: the layout's button resolves to closePress,
 * which sends the hub back to its base page.
 */
#include "UIScene/PlainPageLayer.h"

#include "Core/SoundController.h"
#include "UIScene/UIScene.h"
#include "engine/base/Ref.h"

PlainPageLayer* PlainPageLayer::create() { return engine::createAndInit<PlainPageLayer>(); }

void PlainPageLayer::closePress(engine::Ref*) {
    // A paused page ignores the press, without sound.
    if (isPaused()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnHomeLayer();
}

engine::MenuHandler PlainPageLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    return {};
}
