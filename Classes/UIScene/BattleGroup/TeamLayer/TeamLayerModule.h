#pragma once
// Registers the team builders' layout classes (pages, dialogs, cells, rows
// and the social-network friend row) with the game's node-loader library.

class TeamLayerModule {
public:
    static void registerLoaders();
};
