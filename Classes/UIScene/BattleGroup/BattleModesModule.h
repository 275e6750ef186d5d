#pragma once
// The layout loaders of the mode screens: the material and event list, the
// rift page and its reset, the challenge list, and the sweep and
// elite-attempt dialogs, the rift builder, with their rows and cells.

class BattleModesModule {
public:
    // Into LayoutManager's library; registering twice replaces the loaders.
    static void registerLoaders();
};
