#pragma once
// Seeded battles over the sample tables in one process, headless: a director
// stepping at 1/60 s, a transport without worker threads whose area requests
// are answered at once, and the battle scene of the mode the seed picks
// (adventure of one to three areas, challenge, duel, rift) with auto battle
// on, fought to its result. Every frame the world's gauges, turn and
// fighters are checked (no fighter may stay in its attack longer than the
// longest attack its tables allow); after the scene goes, no battle object
// may be left.
//
// One BattleSoak owns the process-wide game state while it lives (director,
// transport, data search path, scene switch factories); make one at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BattleSoak {
public:
    enum class Mode { Adventure, Challenge, Duel, Rift };

    struct Options {
        std::string layoutDir;  // Resources/BuilderExport/
        std::string dataDir;    // the built tables (<build>/data/)
        // Ten minutes of game time; a battle still running then is stuck.
        int frameBound = 36000;
        // Every second of game time a line of the world's state on stdout.
        bool trace = false;
    };

    // One animal of the player's side or of an opponent team.
    struct Animal {
        int animalID = 0;
        int exp = 0;
        int rare = 0;
        int star = 0;
        std::vector<int> equipment;  // three ids, -1 for none
        std::vector<int> skills;     // four levels
        int rageLevel = 0;
        std::vector<int> slots;  // four slot-material counts
    };

    // What a seed stands for.
    struct Plan {
        uint64_t seed = 0;
        Mode mode = Mode::Adventure;
        std::vector<Animal> team;
        bool hasFriend = false;
        Animal friendAnimal;
        int areas = 0;                  // adventure
        std::vector<int> groups;        // adventure: one enemy group an area
        std::vector<int> enemyLevels;   // adventure: the five positions' levels
        int stage = 0;                  // challenge
        int level = 0;                  // challenge
        std::vector<Animal> opponents;  // duel, rift
        // Adventure: fight the level file already in place instead of
        // writing one from the groups above.
        bool keepLevelFile = false;
        // When above 0: the battle stops there without counting as stuck.
        int frameLimit = 0;
    };

    struct Outcome {
        uint64_t seed = 0;
        Mode mode = Mode::Adventure;
        std::string result;  // "win", "lose", "hub", "stuck" or "cut" (frame limit)
        int frames = 0;
        bool ok = true;
        std::string failure;  // the first broken invariant
        bool leaked = false;  // battle objects outlived the scene
        // A fighter stayed in its attack longer than its longest attack.
        bool attackOverrun = false;
        // What decided a won or lost fight: "side" (one side had nobody
        // left), "stalemate" (attacks took no life for the stalemate bound,
        // or turns were given up in a row to the bound) or "condition" (a
        // challenge's enemies fell but its condition was not met); empty
        // without a result.
        std::string decidedBy;
        // Turns whose points the bound on attacks without effect spent, and
        // turns given up by a side whose AI would not act, over the battle.
        int drainedTurns = 0;
        int givenUpTurns = 0;
    };

    explicit BattleSoak(const Options& options);
    ~BattleSoak();
    BattleSoak(const BattleSoak&) = delete;
    BattleSoak& operator=(const BattleSoak&) = delete;

    static Plan plan(uint64_t seed);
    Outcome play(uint64_t seed) { return play(plan(seed)); }
    Outcome play(const Plan& plan);

    static const char* modeName(Mode mode);

    // A table of the battle's own, found before the sample one until
    // clearTables; the cache of tables is dropped so the next battle reads it.
    void writeTable(const std::string& name, const std::string& xml);
    void clearTables();

private:
    struct State;
    std::unique_ptr<State> _state;
};
