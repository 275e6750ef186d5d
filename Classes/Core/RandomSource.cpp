/*
 * Produces random draws from a private nrand48 state, with a queue of scripted values that is used
 * up first. Seeding changes only the generator, so values still queued are answered before the new
 * sequence starts.
 */
#include "Core/RandomSource.h"

#include <stdlib.h>

#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

RandomSource::RandomSource() { reset(); }

void RandomSource::seed(long seed) {
    // The state srand48 sets: the seed's low 32 bits above the fixed 0x330E.
    const auto bits = static_cast<std::uint32_t>(seed);
    _state[0] = 0x330E;
    _state[1] = static_cast<unsigned short>(bits & 0xFFFFu);
    _state[2] = static_cast<unsigned short>(bits >> 16);
}

void RandomSource::reseedFromClock() { seed(_hasFixedSeed ? _fixedSeed : static_cast<long>(engine::clock().now())); }

void RandomSource::fixSeed(long fixed) {
    _hasFixedSeed = true;
    _fixedSeed = fixed;
    seed(fixed);
}

// The constructor relies on this to fill _state, which has no initializer of its own.
void RandomSource::reset() {
    _hasFixedSeed = false;
    seed(0);
    _scripted.clear();
}

void RandomSource::script(std::deque<long> values) { _scripted = std::move(values); }

void RandomSource::clearScript() { _scripted.clear(); }

long RandomSource::nextRaw() {
    if (!_scripted.empty()) {
        const long value = _scripted.front();
        _scripted.pop_front();
        return value < 0 ? 0 : value;
    }
    return nrand48(_state);
}

int RandomSource::nextInt(int range) {
    ENGINE_ASSERT(range > 0);
    if (range <= 0) return 0;
    // A raw value of 20 with range 6 gives 2.
    return static_cast<int>(nextRaw() % range);
}
