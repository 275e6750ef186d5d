#pragma once
// What the publisher logout asks of the battle scene: a logout that arrives
// while the battle's loading screen is up waits until loading ends, and the
// battle scene then carries it out through the handler the start-up module
// installs. The battle scene class derives from engine::Scene and from this.
// Main thread only.

#include <functional>

class BattleScene {
public:
    virtual ~BattleScene() = default;
    // Whether the loading screen is visible; a true answer is remembered as
    // a logout to carry out at the end of loading.
    virtual bool checkLoadingState() = 0;

    // The publisher logout (empty: none installed).
    static void setLogoutHandler(std::function<void()> handler) { logoutHandler() = std::move(handler); }

protected:
    static void runLogoutHandler() {
        if (logoutHandler()) logoutHandler()();
    }

private:
    static std::function<void()>& logoutHandler() {
        static std::function<void()> handler;
        return handler;
    }
};
