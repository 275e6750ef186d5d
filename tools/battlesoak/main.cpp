// Plays seeded battles and checks them; see BattleSoak.h.
//
//   battlesoak [--seed S] [--count N] [--replay-every K] [--frames F] [--quiet] [--trace]
//              [--layouts DIR] [--data DIR]
//
// Seeds S, S+1, ... S+N-1 are played; every K-th is played twice and must
// give the same result and frame count. Exits 1 on the first broken
// invariant, naming its seed; `--seed S --count 1` replays that battle.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "BattleSoak.h"

namespace {

// The end pointer carries the check: end equal to text means nothing was read, as with an empty
// argument, and a character left at *end refuses trailing text, so "12x" fails.
bool readNumber(const char* text, unsigned long long& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    // The frames value here replaces Options::frameBound after parsing, so this default is the one
    // that counts for the tool.
    unsigned long long seed = 1, count = 100, replayEvery = 16, frames = 36000;
    bool quiet = false;
    BattleSoak::Options options;
    options.layoutDir = std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/";
    options.dataDir = std::string(GAME_BINARY_DIR) + "/data/";
    // A flag with a value takes it through ++i, which also moves the loop past it. Such a flag as
    // the last argument has no value, so it matches no branch and ends in the usage text.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (arg == "--seed" && hasValue)
            ok = readNumber(argv[++i], seed);
        else if (arg == "--count" && hasValue)
            ok = readNumber(argv[++i], count);
        else if (arg == "--replay-every" && hasValue)
            ok = readNumber(argv[++i], replayEvery);
        else if (arg == "--frames" && hasValue)
            ok = readNumber(argv[++i], frames) && frames > 0;
        else if (arg == "--layouts" && hasValue)
            options.layoutDir = std::string(argv[++i]) + "/";
        else if (arg == "--data" && hasValue)
            options.dataDir = std::string(argv[++i]) + "/";
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--quiet")
            quiet = true;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr,
                         "usage: battlesoak [--seed S] [--count N] [--replay-every K] [--frames F] [--quiet] [--trace] "
                         "[--layouts DIR] [--data DIR]\n");
            // Bad arguments give 2, so a calling script can tell them from the 1 of a failed
            // battle.
            return 2;
        }
    }
    options.frameBound = static_cast<int>(frames);

    BattleSoak soak(options);
    std::map<std::string, int> results;
    unsigned long long totalFrames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (unsigned long long n = 0; n < count; ++n) {
        const unsigned long long s = seed + n;
        const BattleSoak::Outcome out = soak.play(s);
        // A failed battle prints its line even under --quiet.
        if (!quiet || !out.ok) {
            std::string mode = BattleSoak::modeName(out.mode);
            // The outcome carries no area count, so the plan is worked out again from the seed.
            if (out.mode == BattleSoak::Mode::Adventure)
                mode += " of " + std::to_string(BattleSoak::plan(s).areas) + " areas";
            std::printf("seed %llu %s %s frames %d\n", s, mode.c_str(), out.result.c_str(), out.frames);
        }
        // Flushed after each battle, so that a piped log shows progress and keeps the finished
        // seeds if a later battle crashes the process.
        std::fflush(stdout);
        if (!out.ok) {
            std::printf("FAILED seed %llu: %s\nreplay: battlesoak --seed %llu --count 1\n", s, out.failure.c_str(), s);
            return 1;
        }
        // n counts from 0, so the first battle is replayed whatever K is: with seed 1 and K 16,
        // seeds 1, 17 and 33 run twice. A K of 0 turns replays off, and testing it first keeps the
        // modulo from dividing by zero.
        if (replayEvery > 0 && n % replayEvery == 0) {
            const BattleSoak::Outcome again = soak.play(s);
            if (again.result != out.result || again.frames != out.frames) {
                std::printf("FAILED seed %llu: replayed as %s in %d frames, first %s in %d frames\n", s,
                            again.result.c_str(), again.frames, out.result.c_str(), out.frames);
                return 1;
            }
        }
        // Adventures of different area counts share a key here, as the count goes only into the
        // printed line.
        ++results[std::string(BattleSoak::modeName(out.mode)) + " " + out.result];
        totalFrames += static_cast<unsigned long long>(out.frames);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Replays take time but add neither battles nor frames, so a smaller K lowers both rates. At
    // 60 frames a second, 36000 frames in 10 s give 60x.
    std::printf("summary: %llu battles, %llu frames in %.2f s: %.1f battles/s, %.0fx real time\n", count, totalFrames,
                seconds, seconds > 0 ? static_cast<double>(count) / seconds : 0.0,
                seconds > 0 ? static_cast<double>(totalFrames) / 60.0 / seconds : 0.0);
    for (const auto& [kind, n] : results) std::printf("  %s: %d\n", kind.c_str(), n);
    return 0;
}
