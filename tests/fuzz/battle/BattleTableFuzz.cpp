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
    const BattleTableFeed::Outcome outcome = BattleTableFeed::feed(data, size);
    // Battle objects that outlive their scene are a fault whatever the rows.
    if (outcome.battle.leaked) {
        std::fprintf(stderr, "%s\n", outcome.battle.failure.c_str());
        std::abort();
    }
    return 0;
}
#endif
