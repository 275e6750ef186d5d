#pragma once
// Registers the loaders of the hub's economy screens (top bar, home page,
// customer-service panel, store, exchanges, markets) under their class
// names; the library retains them.
// Installed with the start-up module.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null.
bool registerEconomyLoaders(engine::NodeLoaderLibrary* library);
