#pragma once
// Plugs the platform bridge into the game: every native the host calls, the
// application's life-cycle calls into the store manager and the reminders,
// and the logout a loading battle carries out when its loading ends. Main
// thread; idempotent.

class PlatformModule {
public:
    static void install();
};
