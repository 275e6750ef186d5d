/*
 * Turns the player's recovery times and the server's refresh times into reminders set through the
 * engine activity. A schedule call first checks that there is something to schedule, then looks
 * addNotify up, then makes one host call per reminder. One-off reminders go through scheduleFull
 * and the repeating groups through scheduleAtRefreshTimes; both rest on the two helpers at the
 * top. No state is kept here between calls.
 */
#include "Platform/LocalNotificationManagerAndroid.h"

#include <algorithm>

#include "Core/LocalizationManager.h"
#include "Platform/PlatformHost.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "host/HostClasses.h"

namespace {

constexpr int kRefreshTimes = 3;

// The lookup is kept apart from the call so that a loop can resolve the method once and use the
// same info for several reminders. After false, info must not be passed on to addNotify.
bool findAddNotify(host::MethodInfo& info) {
    if (!PlatformHost::findStatic(info, host::kEngineActivityClass, "addNotify",
                                  LocalNotificationManagerAndroid::kAddSignature)) {
        ENGINE_LOG("call method addNotyfy is null");
        return false;
    }
    ENGINE_LOG("call method addNotyfy!");
    return true;
}

// Needs an info that findAddNotify has filled. The text is translated at this moment, so a
// reminder already set keeps the wording it was given. A repeat of 0 is used for the one-off
// reminders and 1 for the refresh times.
void addNotify(const host::MethodInfo& info, const char* key, const char* textKey, int seconds, int id, int repeat) {
    PlatformHost::call(
        info, {host::HostValue(key), host::HostValue(LocalizationManager::getInstance()->getLocalStringByKey(textKey)),
               host::HostValue(seconds), host::HostValue(id), host::HostValue(repeat)});
}

}  // namespace

void LocalNotificationManagerAndroid::cancelAllNotify() {
    PlatformHost::callStatic(host::kEngineActivityClass, "stopNotify", "()V");
}

void LocalNotificationManagerAndroid::scheduleFull(const char* key, const char* textKey, int seconds, int id) {
    // A full bar has no time left: 0 seconds returns here, before the lookup, while 1 second is
    // still scheduled.
    if (seconds < 1) return;
    host::MethodInfo info;
    if (!findAddNotify(info)) return;
    addNotify(info, key, textKey, seconds, id, 0);
}

void LocalNotificationManagerAndroid::scheduleEnergyNotify() {
    scheduleFull("EnergyNotify", "NOTIFICATION_STAMINA_FULL", PlayerManager::getInstance()->getPlayerEnergyTotalTime(),
                 0);
}

void LocalNotificationManagerAndroid::scheduleSkillPointNotify() {
    scheduleFull("SkillPointNotify", "NOTIFICATION_SKILL_FULL",
                 PlayerManager::getInstance()->getPlayerTotalSkillPointTime(), 1);
}

// The server sends three times; a shorter list schedules the times it has.
void LocalNotificationManagerAndroid::scheduleAtRefreshTimes(const char* const keys[3], const char* const textKeys[3],
                                                             int firstId) {
    const engine::VariantList& times = PlayerManager::getInstance()->getRefreshTimeArray();
    if (times.empty()) return;
    host::MethodInfo info;
    if (!findAddNotify(info)) return;
    // The key and text arrays hold three entries, so the count is cut to that: five times give 3,
    // two times give 2 and leave the last key unused.
    const int count = std::min(kRefreshTimes, static_cast<int>(times.size()));
    for (int i = 0; i < count; ++i)
        addNotify(info, keys[i], textKeys[i], times[static_cast<std::size_t>(i)].asInt(), firstId + i, 1);
}

void LocalNotificationManagerAndroid::scheduleEnergyRewardNotify() {
    // Keys, texts and server times are paired by index, so the order here must be the order in
    // which the server sends its times.
    static const char* const kKeys[] = {"LunchEnergyNotify", "DinnerEnergyNotify", "MidnightEnergyNotify"};
    static const char* const kTexts[] = {"NOTIFICATION_LUNCH", "NOTIFICATION_DINNER", "NOTIFICATION_MIDNIGHT"};
    scheduleAtRefreshTimes(kKeys, kTexts, 2);
}

void LocalNotificationManagerAndroid::scheduleBlackMarketRefreshNotify() {
    static const char* const kKeys[] = {"LunchBlackMarketNotify", "DinnerBlackMarketNotify",
                                        "MidnightBlackMarketNotify"};
    static const char* const kTexts[] = {"NOTIFICATION_MARKET_REFRESH", "NOTIFICATION_MARKET_REFRESH",
                                         "NOTIFICATION_MARKET_REFRESH"};
    // The energy gifts use ids 2 to 4, so this group starts at 5 and ends at 5 + 2 = 7. A start of
    // 4 would give id 4 to two reminders.
    scheduleAtRefreshTimes(kKeys, kTexts, 5);
}
