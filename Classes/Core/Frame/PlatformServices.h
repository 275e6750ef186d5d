#pragma once
// What the application's life cycle asks of the platform bridge, which sits
// above the screen frame: the store manager brought up at launch, and the
// reminders cancelled at launch and on return, scheduled on leaving. The
// bridge registers one with GameApplication::setPlatformServices; until then
// the life cycle logs that nothing was asked. Main thread only.

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    // Creates the store manager; its check then runs for the life of the process.
    virtual void startStoreManager() = 0;
    virtual void cancelAllNotify() = 0;
    virtual void scheduleNotify() = 0;
};
