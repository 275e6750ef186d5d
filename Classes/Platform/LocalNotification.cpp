/*
 * Creates the shared reminder object and decides which kinds of reminder to schedule, leaving the
 * scheduling itself to the virtual methods of the Android subclass.
 */
#include "Platform/LocalNotification.h"

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "Platform/LocalNotificationManagerAndroid.h"
#include "engine/base/Log.h"

LocalNotification* LocalNotification::getInstance() {
    // The static's initialiser runs once, so init is called a single time, before any caller gets
    // the pointer; the log line below runs on every call.
    static LocalNotification* instance = [] {
        auto* made = new LocalNotificationManagerAndroid();
        made->init();
        return made;
    }();
    ENGINE_LOG("ok: init LocalNotificationManagerAndroid!");
    return instance;
}

void LocalNotification::scheduleNotify() {
    if (!SceneManager::getInstance()->getCanLocalNotify()) return;
    AccountManager* settings = AccountManager::sharedAccountManager();
    if (settings->getEnergyFullNotify()) scheduleEnergyNotify();
    if (settings->getSkillPointFullNotify()) scheduleSkillPointNotify();
    if (settings->getEnergyRewardNotify()) scheduleEnergyRewardNotify();
    if (settings->getBlackMarketRefreshNotify()) scheduleBlackMarketRefreshNotify();
}
