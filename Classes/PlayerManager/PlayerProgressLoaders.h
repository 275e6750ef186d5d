#pragma once
// Registers the banner loaders of this folder in a layout loader library:
// "AchievementIndicatorLayer" (AchievementIndicatorLayerLoder) and
// "QuestIndicatorLayer" (QuestIndicatorLayerLoader). The layout registry
// calls it once while it fills its library; the library retains the loaders.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null or refused a loader.
bool registerPlayerProgressLoaders(engine::NodeLoaderLibrary* library);
