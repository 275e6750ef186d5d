/*
 * Runs the system page: two sound switches, a language button drawn for the current language, and
 * buttons that lead elsewhere. setupWithScene builds on OptionLayer's setup and then fills in the
 * switches, the button's images and the player id. The layout's buttons are bound by name through
 * onResolveMenuItemSelector, and each handler does nothing unless acceptPress lets it through. The
 * sound settings are kept in AccountManager and passed on to SoundController, while the language
 * and redeem buttons need the page to stand in a UIScene.
 */
#include "UIScene/Social/OptionSystemLayer.h"

#include <string>

#include "Core/AccountManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Platform/FacebookController.h"
#include "Platform/PlatformHost.h"
#include "Platform/ThirdPartySDKManager.h"
#include "UIScene/UIScene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "host/HostClasses.h"

OptionSystemLayer* OptionSystemLayer::create() { return engine::createAndInit<OptionSystemLayer>(); }

void OptionSystemLayer::setupWithScene(HubScene* scene) {
    OptionLayer::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_system_sea");
    AccountManager* account = AccountManager::sharedAccountManager();
    // The mute flag is passed as it is, without the negation the notification page needs: muted is
    // already true for "off". The closure reads the account again, so it returns the value
    // musicToggle has just stored.
    addSwitch(
        kMusicPlace, kMusicSwitch, account->getMuteMusic(), [account] { return account->getMuteMusic(); },
        [this](engine::ToggleMenuItem*) { musicToggle(nullptr); });
    addSwitch(
        kEffectPlace, kEffectSwitch, account->getMuteEffect(), [account] { return account->getMuteEffect(); },
        [this](engine::ToggleMenuItem*) { effectToggle(nullptr); });
    setupLanguageButton();
    LabelText::set(getChildByTag(kPlayerIdLabel), std::to_string(account->getPlayerID()));
}

void OptionSystemLayer::setupLanguageButton() {
    engine::Node* menu = getChildByTag(kMenu);
    // The language button has tag 2 inside the menu, the same number as the music switch's place
    // on the page itself, so it must be looked up through the menu. The cast of a missing child
    // gives null, which the next test catches along with a hidden button.
    auto* button = menu ? dynamic_cast<engine::ImageMenuItem*>(menu->getChildByTag(kLanguageButton)) : nullptr;
    if (!button || !button->isVisible()) return;
    // Language number 3, for instance, gives "Language_button_3.png",
    // "Language_button_3_press.png" and "Language_button_3_disable.png".
    const std::string stem = "Language_button_" + std::to_string(AccountManager::sharedAccountManager()->getLanguage());
    LocalizationManager* local = LocalizationManager::getInstance();
    // Returns null when there is no frame of that name. Each of the three images is then set on
    // its own, so a missing one leaves the button's present image for that state.
    auto image = [local](const std::string& name) -> engine::Node* {
        engine::SpriteFrame* frame = local->getSpriteFrameByFileName(name);
        return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    };
    if (engine::Node* normal = image(stem + ".png")) button->setNormalImage(normal);
    if (engine::Node* pressed = image(stem + "_press.png")) button->setSelectedImage(pressed);
    if (engine::Node* disabled = image(stem + "_disable.png")) button->setDisabledImage(disabled);
}

// The switches reach these only when the page is idle (OptionLayer::addSwitch).
void OptionSystemLayer::musicToggle(engine::Ref*) {
    if (!acceptPress()) return;
    AccountManager* account = AccountManager::sharedAccountManager();
    // The new value is worked out once and used for both the account and the sound controller, so
    // the saved setting and the one applied cannot differ.
    const bool mute = !account->getMuteMusic();
    account->setMuteMusic(mute);
    account->saveData();
    SoundController::getInstance()->setMusicMute(mute);
    SoundController::getInstance()->playUIButtonOKSound();
}

void OptionSystemLayer::effectToggle(engine::Ref*) {
    if (!acceptPress()) return;
    AccountManager* account = AccountManager::sharedAccountManager();
    const bool mute = !account->getMuteEffect();
    account->setMuteEffect(mute);
    account->saveData();
    // Applied before the click sound is requested, so that request already falls under the new
    // setting.
    SoundController::getInstance()->setEffectMute(mute);
    SoundController::getInstance()->playUIButtonOKSound();
}

namespace {

// Plays the click, then finds the hub. The result is null when the page's scene is not a UIScene;
// the callers then do nothing more, though the sound has been requested.
UIScene* pressHub(const OptionSystemLayer& page) {
    SoundController::getInstance()->playUIButtonOKSound();
    return dynamic_cast<UIScene*>(page.getScene());
}

}  // namespace

void OptionSystemLayer::languagePress(engine::Ref*) {
    if (!acceptPress()) return;
    if (UIScene* hub = pressHub(*this)) hub->showLanguageSelectDialog();
}

void OptionSystemLayer::redeemPress(engine::Ref*) {
    if (!acceptPress()) return;
    if (UIScene* hub = pressHub(*this)) hub->showRedeemLayer();
}

void OptionSystemLayer::userCenterPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    ThirdPartySDKManager::getInstance()->userCenter();
}

void OptionSystemLayer::rateusPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // A host without the method logs it and nothing happens.
    PlatformHost::callStatic(host::kMainActivityClass, "rateUs", "()V");
}

void OptionSystemLayer::facebookPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    FacebookController::getInstance()->openURL(FacebookController::getSettings().socialPage);
}

void OptionSystemLayer::twitterPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    FacebookController::getInstance()->openURL(FacebookController::getSettings().microblogPage);
}

// Binds the names used in the layout to the press methods. The text must match a table entry
// exactly; another name, or another target, goes on to OptionLayer, so the handlers of the base
// page still resolve.
engine::MenuHandler OptionSystemLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this) {
        using Press = void (OptionSystemLayer::*)(engine::Ref*);
        static const struct {
            const char* name;
            Press press;
        } kButtons[] = {
            {"languagePress", &OptionSystemLayer::languagePress},
            {"redeemPress", &OptionSystemLayer::redeemPress},
            {"userCenterPress", &OptionSystemLayer::userCenterPress},
            {"rateusPress", &OptionSystemLayer::rateusPress},
            {"facebookPress", &OptionSystemLayer::facebookPress},
            {"twitterPress", &OptionSystemLayer::twitterPress},
        };
        for (const auto& button : kButtons)
            if (name == button.name) {
                // Copied so that the handler holds the method pointer itself. It also holds this
                // page as a plain pointer, so it must not be called after the page is gone.
                Press press = button.press;
                return [this, press](engine::Ref* sender) { (this->*press)(sender); };
            }
    }
    return OptionLayer::onResolveMenuItemSelector(target, name);
}
