#pragma once
// Registers the loaders of the equipment picker and detail, the set panel,
// the material detail and the where-to-get list under their class names;
// the library retains them.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null.
bool registerEquipmentLoaders(engine::NodeLoaderLibrary* library);
