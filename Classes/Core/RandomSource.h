#pragma once

#include <cstdint>
#include <deque>

#include "Core/Singleton.h"

// The one source of every random draw of the game. Production draws come from
// the system's 48-bit linear congruential generator (the nrand48 family, with
// a state of its own so no library call elsewhere disturbs the sequence); a
// draw of range n is the generator's next value modulo n. Tests seed it for a
// replayable sequence or script the exact values of the next draws.
// Main thread only.
class RandomSource : public Singleton<RandomSource> {
    friend class Singleton<RandomSource>;

public:
    // A value in [0, range); 0 for a range below 1 (logged as an assertion),
    // and the generator does not advance then.
    int nextInt(int range);

    // The generator's next raw value in [0, 2^31).
    long nextRaw();

    // Restarts the sequence as srand48(seed) would.
    void seed(long seed);
    // Restarts it from the whole seconds of the engine clock, so draws made
    // within one second repeat and a fixed clock replays them; with a fixed
    // seed, from that seed.
    void reseedFromClock();
    // Seeds now and makes every later reseed from the clock use this seed
    // instead, so a whole run replays (the runner's --seed).
    void fixSeed(long seed);
    bool hasFixedSeed() const { return _hasFixedSeed; }

    // The next draws answer these raw values in order (each modulo its
    // range), then the generator takes over again. A scripted value below 0
    // is taken as 0.
    void script(std::deque<long> values);
    void clearScript();
    std::size_t scriptedLeft() const { return _scripted.size(); }

    // Back to the state of a fresh process: seed 0, nothing scripted, no
    // fixed seed.
    void reset();

private:
    RandomSource();

    unsigned short _state[3];
    bool _hasFixedSeed = false;
    long _fixedSeed = 0;
    std::deque<long> _scripted;
};
