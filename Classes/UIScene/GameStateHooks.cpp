#include "UIScene/GameStateHooks.h"

#include "engine/base/Log.h"

namespace {

class StandInGameHooks : public GameStateHooks {
public:
    void loadTeamRiftInfo(engine::VariantMap& reply) override {
        ENGINE_LOG("rift team: %zu entries (no rift record yet)", engine::lookup(reply, "list").size());
    }
    void resetAdvBack() override {}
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
