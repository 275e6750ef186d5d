#pragma once
// Registers the loaders of the daily-return screens (achievements, daily
// quests, notice board, login-bonus calendar) and their rows under their
// class names; the library retains them.

namespace engine {
class NodeLoaderLibrary;
}

// False when the library is null.
bool registerRewardLoaders(engine::NodeLoaderLibrary* library);
