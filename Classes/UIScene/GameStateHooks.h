#pragma once
// What the hub and the battle ask of parts of the game that are not built
// yet; a stand-in answers until the part registers its adapter with
// setGameStateHooks. The tutorial is called directly (Tutorial/). Main
// thread only.

class GameStateHooks {
public:
    virtual ~GameStateHooks() = default;
};

// Never null. The caller keeps ownership; null restores the stand-in.
GameStateHooks& gameStateHooks();
void setGameStateHooks(GameStateHooks* hooks);
