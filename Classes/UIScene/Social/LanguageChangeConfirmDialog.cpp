/*
 * Holds the chosen language until the player confirms, then saves it and restarts the client's
 * first scene.
 */
#include "UIScene/Social/LanguageChangeConfirmDialog.h"

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"

LanguageChangeConfirmDialog* LanguageChangeConfirmDialog::create() {
    return engine::createAndInit<LanguageChangeConfirmDialog>();
}

// Only remembers the choice; account and texts stay untouched until changePress.
void LanguageChangeConfirmDialog::setupWithScene(HubScene* scene, int language) {
    AlertDialog::setupWithScene(scene);
    _language = language;
}

void LanguageChangeConfirmDialog::changePress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    AccountManager* account = AccountManager::sharedAccountManager();
    // The language is set and saved before the texts are checked and the scene changes, so the
    // restart finds the new value.
    account->setLanguage(_language);
    account->saveData();
    LocalizationManager::getInstance()->checkLocal();
    // Kept in a local, so the call after the scene change reads no member of this dialog.
    SceneManager* scenes = SceneManager::getInstance();
    // Replaces the hub, and with it this dialog: nothing of it may follow.
    scenes->changeInitScene(true);
    // Reminders already planned speak the old language; the next full
    // start-up plans them again.
    scenes->setCanLocalNotify(false);
}

engine::MenuHandler LanguageChangeConfirmDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                           const std::string& name) {
    if (target == this && name == "changePress") return [this](engine::Ref* sender) { changePress(sender); };
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    // Other names and targets fall to the base dialog.
    return AlertDialog::onResolveMenuItemSelector(target, name);
}
