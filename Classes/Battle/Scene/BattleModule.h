#pragma once
// Plugs the battle into the game: the layout loaders of the battle's layers,
// the scene switch's battle and result scenes, and the sprite-sheet reader the
// battle's frame lists are loaded with. Main thread; idempotent.

class BattleModule {
public:
    static void install();
    // The loaders alone (tests that read battle layouts).
    static void registerLoaders();
};
