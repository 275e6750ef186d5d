#pragma once
// Local reminders through the host's engine activity. This is the part the
// launch and the background / foreground handlers need; the platform bridge
// fills in the four reminder kinds.
//
// Ownership: getInstance() creates the process-wide object on first use and
// never destroys it. Main thread only.

class LocalNotification {
public:
    static LocalNotification* getInstance();
    virtual ~LocalNotification() = default;

    virtual bool init() { return true; }
    // Nothing unless the scene switch allows local notifications; then each
    // reminder whose settings switch is on, in a fixed order.
    void scheduleNotify();
    // The engine activity's static "stopNotify" "()V"; logs when missing.
    virtual void cancelAllNotify();
    virtual void scheduleEnergyNotify() {}
    virtual void scheduleSkillPointNotify() {}
    virtual void scheduleEnergyRewardNotify() {}
    virtual void scheduleBlackMarketRefreshNotify() {}
};
