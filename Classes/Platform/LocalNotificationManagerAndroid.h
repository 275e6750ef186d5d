#pragma once
// The reminders through the engine activity's "addNotify" (key, text,
// seconds from now, id, repeat) and "stopNotify". Ids: 0 stamina full, 1
// skill points full, 2-4 the lunch, dinner and midnight energy gifts, 5-7
// the market refreshes at the same three times (repeating daily).
//
// Ownership as LocalNotification. Main thread only.

#include "Platform/LocalNotification.h"

class LocalNotificationManagerAndroid : public LocalNotification {
public:
    static constexpr const char* kAddSignature = "(Ljava/lang/String;Ljava/lang/String;III)V";

    bool init() override { return true; }
    void cancelAllNotify() override;
    // Nothing when the stamina (skill points) is already full.
    void scheduleEnergyNotify() override;
    void scheduleSkillPointNotify() override;
    // One per refresh time the server sent, at most three.
    void scheduleEnergyRewardNotify() override;
    void scheduleBlackMarketRefreshNotify() override;

private:
    friend class LocalNotification;
    LocalNotificationManagerAndroid() = default;

    void scheduleFull(const char* key, const char* textKey, int seconds, int id);
    void scheduleAtRefreshTimes(const char* const keys[3], const char* const textKeys[3], int firstId);
};
