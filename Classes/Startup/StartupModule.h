#pragma once
// Plugs the start-up into the game: the layout loaders of its screens and
// rows, the start-up, hub and battle scenes of the scene switch, the
// publisher-SDK natives, and the settings source the network facade reads
// the data version and language from. Main thread; idempotent.

class StartupModule {
public:
    static void install();
    // The loaders alone (tests that read start-up layouts).
    static void registerLoaders();
};
