#pragma once
// Plugs the start-up into the game: the layout loaders of its screens and
// rows, the start-up, hub and battle scenes and the adventure record's
// hooks of the scene switch, the publisher-SDK natives, the settings source
// the network facade reads the data version and language from, and the
// challenge record as the receiver of the status load's challenge progress,
// and the layout loaders of the tutorial pages. Main thread; idempotent.

class StartupModule {
public:
    static void install();
    // The loaders alone (tests that read start-up layouts).
    static void registerLoaders();
};
