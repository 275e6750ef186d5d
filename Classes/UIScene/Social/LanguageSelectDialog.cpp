/*
 * Marks the language in use when the dialog is set up, then turns a tap on another button into a
 * request to the hub. The button's tag carries the language id all the way: setup compares it with
 * the account's language, and the handler passes it to the hub, so the setting itself is not
 * changed here.
 */
#include "UIScene/Social/LanguageSelectDialog.h"

#include "Core/AccountManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/UIScene.h"
#include "engine/ui/MenuItem.h"

LanguageSelectDialog* LanguageSelectDialog::create() { return engine::createAndInit<LanguageSelectDialog>(); }

void LanguageSelectDialog::setupWithScene(HubScene* scene) {
    AlertDialog::setupWithScene(scene);
    const int current = AccountManager::sharedAccountManager()->getLanguage();
    if (engine::Node* menu = getChildByTag(kMenu))
        for (engine::Node* child : menu->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child); item && item->getTag() == current) {
                item->setEnabled(false);
                break;
            }
    widgets::runTimeline(this, "arrange_SEA");
}

void LanguageSelectDialog::LanguageSelected(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // Compares the tag again, so a call for the current language plays no sound and opens nothing.
    if (!item || item->getTag() == AccountManager::sharedAccountManager()->getLanguage()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showLanguageConfirmDialog(item->getTag());
}

engine::MenuHandler LanguageSelectDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "languageSelected:") return [this](engine::Ref* sender) { LanguageSelected(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}
