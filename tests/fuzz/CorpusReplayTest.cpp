/*
 * Replays the seed files of the server frame corpus as ordinary tests. seeds() loads the directory
 * into memory, feed() runs one seed's bytes through ServerFrameFeed, and the tests compare the
 * returned Outcome. File names are part of the contract: a prefix fixes how the stream must end,
 * and some tests pick seeds by their full name, so renaming a seed changes what is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ServerFrameFeed.h"
#include "engine/base/Log.h"

// Declared by hand with C linkage so that it links to the libFuzzer entry point's definition.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;
using End = ServerFrameFeed::End;

struct Seed {
    std::string name;
    std::string bytes;
};

// A directory that cannot be opened yields an empty list instead of an exception. The order of the
// entries is unspecified, so tests find seeds by name.
std::vector<Seed> seeds() {
    std::vector<Seed> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(SERVER_FRAME_CORPUS, ec)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps the bytes exact on platforms that translate line endings.
        std::ifstream in(entry.path(), std::ios::binary);
        out.push_back({entry.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return out;
}

// The seed's name says how the connection ends.
End expectedEnd(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "close-after-good-frame" gives Closed.
    if (name.rfind("close-", 0) == 0) return End::Closed;
    if (name.rfind("partial-", 0) == 0) return End::Partial;
    return End::Drained;
}

ServerFrameFeed::Outcome feed(const std::string& bytes) {
    return ServerFrameFeed::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

class ServerFrameCorpus : public ::testing::Test {
protected:
    engine::LogCapture log;  // keeps the bodies off the test output
};

}  // namespace

TEST_F(ServerFrameCorpus, EverySeedRunsThroughTheEntryPointAndEndsAsItsNameSays) {
    std::vector<Seed> all = seeds();
    ASSERT_GE(all.size(), 20u) << SERVER_FRAME_CORPUS;
    std::map<End, int> ends;
    for (const Seed& seed : all) {
        // The entry point discards the Outcome, so the same bytes go through feed() again to
        // examine it.
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.bytes.data()), seed.bytes.size()), 0);
        ServerFrameFeed::Outcome outcome = feed(seed.bytes);
        EXPECT_EQ(outcome.end, expectedEnd(seed.name)) << seed.name;
        ++ends[outcome.end];
    }
    // One key per kind of end seen, so three keys mean Drained, Partial and Closed all occurred.
    EXPECT_EQ(ends.size(), 3u) << "the corpus covers every way a stream ends";
}

TEST_F(ServerFrameCorpus, OnlySuccessfulLoginRepliesLogTheConnectionIn) {
    const std::map<std::string, bool> logins = {
        {"ok-login-reply", true},
        {"ok-login-reply-null", true},
        {"ok-login-reply-errno-zero", false},
        {"ok-thirdparty-bound", true},
        {"ok-thirdparty-unbound", false},
        {"ok-thirdparty-isbind-text", true},
        {"ok-pushes-kept-and-dropped", false},
        {"close-after-good-frame", false},
        // The automatic re-login goes out numberless, so its reply does too.
        {"ok-relogin-reply", true},
    };
    std::size_t seen = 0;
    for (const Seed& seed : seeds()) {
        auto it = logins.find(seed.name);
        if (it == logins.end()) continue;
        ++seen;
        EXPECT_EQ(feed(seed.bytes).logged_in, it->second) << seed.name;
    }
    // A listed seed that is absent from the corpus would otherwise be skipped silently.
    EXPECT_EQ(seen, logins.size());
}

TEST_F(ServerFrameCorpus, PushesAndKeepAlivesAreFilteredBeforeTheGameSeesThem) {
    for (const Seed& seed : seeds()) {
        ServerFrameFeed::Outcome outcome = feed(seed.bytes);
        if (seed.name == "ok-pushes-kept-and-dropped") {
            // All four frames decode, yet only two reach the queue; the filter drops the others
            // after decoding.
            EXPECT_EQ(outcome.frames, 4);
            EXPECT_EQ(outcome.queued, 2u) << "the mail notice and the login-elsewhere push";
        }
        if (seed.name == "ok-keepalives-ignored") {
            EXPECT_EQ(outcome.queued, 0u);
        }
        // Two replies sharing an id are both kept; the later one does not replace the earlier.
        if (seed.name == "ok-two-replies-one-id") {
            EXPECT_EQ(outcome.queued, 2u);
        }
    }
}

// A frame is handed over only once all of its bytes are there: every cut of a
// good stream reads the frames before the cut and waits inside the next.
TEST_F(ServerFrameCorpus, AStreamCutAnywhereReadsOnlyTheWholeFramesBeforeTheCut) {
    for (const Seed& seed : seeds()) {
        // Every cut replays the whole prefix, so the work grows with the square of the size; the
        // limit keeps that bounded.
        if (expectedEnd(seed.name) != End::Drained || seed.bytes.size() > 4096) continue;
        int whole = feed(seed.bytes).frames;
        int previous = 0;
        for (std::size_t cut = 0; cut < seed.bytes.size(); ++cut) {
            ServerFrameFeed::Outcome outcome = feed(seed.bytes.substr(0, cut));
            // Drained is as valid as Partial here: a cut at 0 or exactly between two frames leaves
            // nothing unfinished.
            ASSERT_NE(outcome.end, End::Closed) << seed.name << " cut at " << cut;
            // A longer prefix can only complete more frames, so the count never falls from one cut
            // to the next.
            ASSERT_GE(outcome.frames, previous) << seed.name << " cut at " << cut;
            ASSERT_LE(outcome.frames, whole) << seed.name << " cut at " << cut;
            previous = outcome.frames;
        }
    }
}
