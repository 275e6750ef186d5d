#pragma once
// Registers the loaders of the animal detail dialog, its panels, rows and
// widgets and the two result dialogs under their class names; the library
// retains them.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null.
bool registerAnimalDetailLoaders(engine::NodeLoaderLibrary* library);
