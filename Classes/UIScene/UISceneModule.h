#pragma once
// Registers the hub's own layout classes and those of the battle
// preparation screens with the layout loader library. No layout of the game
// names a help overlay or a world-map arrow, so those two stay unregistered.

class UISceneModule {
public:
    // Safe to call more than once.
    static void registerLoaders();
};
