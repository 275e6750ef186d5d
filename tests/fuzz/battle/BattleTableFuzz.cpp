// libFuzzer entry: the input is a set of battle tables (BattleTableFeed.h).
// Outside the libFuzzer build the corpus test drives the feed directly.

#ifdef GAME_LIBFUZZER
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "BattleTableFeed.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The fight runs to its end: whatever the rows, it must reach one, no
    // attack may outlast its fighter's longest, and no battle object may
    // outlive the scene.
    const BattleTableFeed::Outcome outcome = BattleTableFeed::feed(data, size, 0);
    if (outcome.battle.leaked || outcome.battle.attackOverrun || outcome.battle.result == "stuck") {
        std::fprintf(stderr, "%s\n", outcome.battle.failure.c_str());
        std::abort();
    }
    return 0;
}
#endif
