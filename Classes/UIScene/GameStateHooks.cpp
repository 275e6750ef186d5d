#include "UIScene/GameStateHooks.h"

namespace {

class StandInGameHooks : public GameStateHooks {};

GameStateHooks* g_hooks = nullptr;

}  // namespace

GameStateHooks& gameStateHooks() {
    static StandInGameHooks standIn;
    return g_hooks ? *g_hooks : standIn;
}

void setGameStateHooks(GameStateHooks* hooks) { g_hooks = hooks; }
