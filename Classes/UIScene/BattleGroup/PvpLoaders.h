#pragma once
// Registers the layout loaders of the PvP screens, pads, rows and icons in
// a loader library, each under its class's exact name (the shared widgets
// too when missing). The team pads are built through their layout variants
// (DuelTeamPad, ChampionPad). Main thread.

namespace engine {
class NodeLoaderLibrary;
}

void registerPvpLoaders(engine::NodeLoaderLibrary* library);
