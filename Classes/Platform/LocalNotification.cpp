#include "Platform/LocalNotification.h"

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "engine/base/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

LocalNotification* LocalNotification::getInstance() {
    static LocalNotification* instance = [] {
        auto* made = new LocalNotification();
        made->init();
        return made;
    }();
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

void LocalNotification::cancelAllNotify() {
    host::MethodInfo info;
    if (!host::HostBridge::getStaticMethodInfo(info, host::kEngineActivityClass, "stopNotify", "()V")) {
        ENGINE_LOG("stopNotify is null");
        return;
    }
    host::HostBridge::callStatic(info);
}
