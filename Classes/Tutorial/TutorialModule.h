#pragma once
// Plugs the tutorial into the game: the layout loaders of its page classes,
// registered under their class names. Main thread; idempotent.

class TutorialModule {
public:
    static void registerLoaders();
};
