#pragma once
// Registers the loaders of the summon pages, their common strip, the magic
// page, the summon effect and the result page under their class names; the
// library retains them.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null.
bool registerSummonLoaders(engine::NodeLoaderLibrary* library);
