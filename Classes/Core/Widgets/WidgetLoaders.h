#pragma once
// Registers the loaders of the shared widgets in a layout loader library,
// each under its class's exact name. The layout registry calls it once while
// it fills its library; the library retains the loaders.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null or refused a loader.
bool registerWidgetLoaders(engine::NodeLoaderLibrary* library);
