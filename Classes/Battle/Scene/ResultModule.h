#pragma once
// Plugs the battle's result side into the game: the layout loaders of the
// result scene's pages, pads and chests, of the new-animal card overlay the
// chests open, and the scene switch's result and sweep-result scenes. Main
// thread; idempotent.

class ResultModule {
public:
    static void install();
    // The loaders alone (tests that read result layouts).
    static void registerLoaders();
};
