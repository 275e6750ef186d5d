/*
 * Builds the notification switches from one table and turns a press into a saved account flag.
 * setupWithScene lets OptionLayer prepare the page, then gives addSwitch a start state, a closure
 * that reads the flag again and a press handler for each row. That handler calls the row's toggle
 * method, which passes its getter and setter to flip once acceptPress agrees. The flags live in
 * AccountManager, so the page keeps no copy of them.
 */
#include "UIScene/Social/OptionNotificationLayer.h"

#include "Core/AccountManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"

namespace {

using Getter = bool (AccountManager::*)() const;
using Setter = void (AccountManager::*)(bool);

// Stores the opposite of the flag, then saves the account. A reminder that was on (true) becomes
// false, and the row's closure then returns !false, which is state 1.
void flip(Getter get, Setter set) {
    SoundController::getInstance()->playUIButtonOKSound();
    AccountManager* account = AccountManager::sharedAccountManager();
    (account->*set)(!(account->*get)());
    account->saveData();
}

}  // namespace

OptionNotificationLayer* OptionNotificationLayer::create() { return engine::createAndInit<OptionNotificationLayer>(); }

void OptionNotificationLayer::setupWithScene(HubScene* scene) {
    OptionLayer::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_notification_cn");
    AccountManager* account = AccountManager::sharedAccountManager();
    using Toggle = void (OptionNotificationLayer::*)(engine::Ref*);
    const struct {
        int place;
        Getter get;
        Toggle toggle;
    } kSwitches[] = {
        {kDinnerPlace, &AccountManager::getEnergyRewardNotify, &OptionNotificationLayer::dinnerToggle},
        {kBlackMarketPlace, &AccountManager::getBlackMarketRefreshNotify, &OptionNotificationLayer::blackMarketToggle},
        {kEnergyFullPlace, &AccountManager::getEnergyFullNotify, &OptionNotificationLayer::energyFullToggle},
        {kSkillPointFullPlace, &AccountManager::getSkillPointFullNotify,
         &OptionNotificationLayer::skillPointFullToggle},
    };
    // Tags run from 0 to 3 in table order, so moving a row changes its tag.
    int tag = 0;
    for (const auto& entry : kSwitches) {
        // The table ends with this method while the handlers run later, so the closures capture
        // these copies and not the entry.
        const Getter get = entry.get;
        const Toggle toggle = entry.toggle;
        addSwitch(
            entry.place, tag++, !(account->*get)(), [account, get] { return !(account->*get)(); },
            [this, toggle](engine::ToggleMenuItem*) { (this->*toggle)(nullptr); });
    }
}

void OptionNotificationLayer::dinnerToggle(engine::Ref*) {
    if (acceptPress()) flip(&AccountManager::getEnergyRewardNotify, &AccountManager::setEnergyRewardNotify);
}

void OptionNotificationLayer::blackMarketToggle(engine::Ref*) {
    if (acceptPress()) flip(&AccountManager::getBlackMarketRefreshNotify, &AccountManager::setBlackMarketRefreshNotify);
}

void OptionNotificationLayer::energyFullToggle(engine::Ref*) {
    if (acceptPress()) flip(&AccountManager::getEnergyFullNotify, &AccountManager::setEnergyFullNotify);
}

void OptionNotificationLayer::skillPointFullToggle(engine::Ref*) {
    if (acceptPress()) flip(&AccountManager::getSkillPointFullNotify, &AccountManager::setSkillPointFullNotify);
}
