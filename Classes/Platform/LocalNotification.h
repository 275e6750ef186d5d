#pragma once
// Local reminders: when the app goes to the background the host is asked to
// schedule up to eight (stamina full, skill points full, the lunch, dinner
// and midnight energy gifts, the three market refreshes), each kind behind
// its switch in the settings store and all of them only while the scene
// switch allows reminders; the app's start and return cancel them all. This
// base schedules nothing; getInstance creates LocalNotificationManagerAndroid.
//
// Ownership: getInstance() creates the process-wide object on first use and
// never destroys it. Main thread only.

class LocalNotification {
public:
    static LocalNotification* getInstance();
    virtual ~LocalNotification() = default;

    virtual bool init() { return true; }
    // Nothing unless the scene switch allows reminders; then each kind whose
    // switch is on: stamina, skill points, energy gifts, market refreshes.
    virtual void scheduleNotify();
    virtual void cancelAllNotify() {}
    virtual void scheduleEnergyNotify() {}
    virtual void scheduleSkillPointNotify() {}
    virtual void scheduleEnergyRewardNotify() {}
    virtual void scheduleBlackMarketRefreshNotify() {}
};
