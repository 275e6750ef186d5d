/*
 * Connects the social tab's three buttons to the hub and keeps the mail badge up to date.
 * setupWithScene prepares the colour buttons and sets the badge once; later changes need another
 * checkNewMail call. A press goes through pressHub, which plays the click and finds the UIScene
 * that opens the page.
 */
#include "UIScene/Social/SoicalLayer.h"

#include "Core/SoundController.h"
#include "Core/Widgets/MenuItemColorButton.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"

SoicalLayer* SoicalLayer::create() { return engine::createAndInit<SoicalLayer>(); }

void SoicalLayer::setupWithScene(HubScene* scene) {
    UILayer::setupWithScene(scene);
    // A child of another type is skipped, and a layout without the menu leaves the page usable
    // without buttons.
    if (engine::Node* menu = getChildByTag(kMenu))
        for (engine::Node* child : menu->getChildren())
            if (auto* button = dynamic_cast<MenuItemColorButton*>(child)) button->setupWithLayer(this);
    checkNewMail();
}

void SoicalLayer::checkNewMail() {
    if (engine::Node* badge = getChildByTag(kMailBadge)) badge->setVisible(PlayerManager::getInstance()->hasNewMail());
}

namespace {

UIScene* pressHub(const SoicalLayer& page) {
    SoundController::getInstance()->playUIButtonOKSound();
    return dynamic_cast<UIScene*>(page.getScene());
}

}  // namespace

void SoicalLayer::friendPress(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showFriendLayer(true);
}

void SoicalLayer::mailPress(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showMailLayer(true);
}

void SoicalLayer::optionPress(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showOptionSystemLayer();
}

engine::MenuHandler SoicalLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // An empty handler means the name is not resolved here; unlike the option pages, this one has
    // no base resolver to ask.
    if (target != this) return {};
    if (name == "friendPress") return [this](engine::Ref* sender) { friendPress(sender); };
    if (name == "mailPress") return [this](engine::Ref* sender) { mailPress(sender); };
    if (name == "optionPress") return [this](engine::Ref* sender) { optionPress(sender); };
    return {};
}
