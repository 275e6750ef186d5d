#pragma once
// Registers the loaders of the inventory, its fuse books, order picker,
// recast and sale dialogs under their class names; the library retains them.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null.
bool registerCollectionLoaders(engine::NodeLoaderLibrary* library);
