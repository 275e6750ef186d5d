#pragma once
// The rank badge of a ranking row: ranks 0 to 2 run "arrange_1st" to
// "arrange_3rd"; any other rank runs "arrange_normal" and node 0 shows the
// place (rank + 1).
//
// Ownership: a child of its row. Main thread only.

#include "engine/scene/Sprite.h"

class DuelRank : public engine::Sprite {
public:
    enum Tag { kNumberTag = 0 };

    static DuelRank* create();
    void setupWithRank(int rank);

    // The timeline that a rank runs, for rows and badges alike.
    static const char* placeTimeline(int rank);
};
