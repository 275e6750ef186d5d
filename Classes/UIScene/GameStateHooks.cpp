#include "UIScene/GameStateHooks.h"

namespace {

class StandInGameHooks : public GameStateHooks {
public:
    void resetTutorialPlist() override {}
    void resetTutorialManager() override {}
    bool isTutorialRunning() override { return false; }
    void startTutorialPage() override {}
};

GameStateHooks* g_hooks = nullptr;

}  // namespace

GameStateHooks& gameStateHooks() {
    static StandInGameHooks standIn;
    return g_hooks ? *g_hooks : standIn;
}

void setGameStateHooks(GameStateHooks* hooks) { g_hooks = hooks; }
