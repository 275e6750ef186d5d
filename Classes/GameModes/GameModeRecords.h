#pragma once

// The four mode records as one group, for tests: they are process-wide and
// never destroyed in the game.
class GameModeRecords {
public:
    // Destroys the adventure, challenge, duel and rift records that exist,
    // so the next use of each builds a fresh one. Tests only: pointers to
    // the old records dangle afterwards.
    static void destroyForTest();
};
