#pragma once
// Runs bytes as battle tables: the input holds three property lists split by
// lines of "%%": an animal-description row (the first sample animal's),
// a buff, skill or enemy group row (its first line names the table and the
// row, e.g. "BuffList.plist 3", "SkillAttributeList.plist 5" or
// "GroupList.plist 1") and an adventure level file. Map rows keep the sample
// row's keys and take the input's values for them; a skill row and the
// level's lists are taken as they come. A part that
// does not parse leaves the sample. Then a small adventure over those tables
// runs for a few hundred frames (or to its end) and its scene goes.
//
// The battle environment (BattleSoak) is made once per process.

#include <cstddef>
#include <cstdint>
#include <string>

#include "BattleSoak.h"

class BattleTableFeed {
public:
    static constexpr int kFrames = 300;

    struct Outcome {
        int partsTaken = 0;  // parts that parsed and replaced their sample
        BattleSoak::Outcome battle;
    };

    // frames: how long the battle runs; 0 to its end (or the soak's bound).
    static Outcome feed(const uint8_t* data, std::size_t size, int frames = kFrames);
};
