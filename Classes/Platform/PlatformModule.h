#pragma once
// Plugs the platform bridge into the game: every native the host calls, and
// the application's life-cycle calls into the store manager and the
// reminders. Main thread; idempotent.

class PlatformModule {
public:
    static void install();
};
