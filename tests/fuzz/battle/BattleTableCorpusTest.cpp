#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BattleTableFeed.h"

namespace {

namespace fs = std::filesystem;

struct Seed {
    std::string name;
    std::string bytes;
};

std::vector<Seed> seeds() {
    std::vector<Seed> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(BATTLE_TABLE_CORPUS, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out.push_back({entry.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return out;
}

BattleTableFeed::Outcome feed(const std::string& bytes, int frames = BattleTableFeed::kFrames) {
    return BattleTableFeed::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), frames);
}

}  // namespace

// The sample rows fight as they ship: every part is taken and every value
// the soak checks holds on every frame.
TEST(BattleTableCorpus, EverySampleSeedTakesItsThreePartsAndFightsWithinTheInvariants) {
    int samples = 0;
    for (const Seed& seed : seeds()) {
        if (seed.name.rfind("sample-", 0) != 0) continue;
        ++samples;
        const BattleTableFeed::Outcome outcome = feed(seed.bytes);
        EXPECT_EQ(outcome.partsTaken, 3) << seed.name;
        EXPECT_TRUE(outcome.battle.ok) << seed.name << ": " << outcome.battle.failure;
        EXPECT_GT(outcome.battle.frames, 0) << seed.name;
    }
    EXPECT_GE(samples, 8) << BATTLE_TABLE_CORPUS;
}

// Broken rows are data: the battle runs on them without a crash (a body at a
// place that is not finite is refused), every attack ends within the longest
// its tables allow, so the fight goes on to its end, and nothing of it
// outlives its scene.
TEST(BattleTableCorpus, BrokenRowsRunTheirBattleEndEveryAttackAndLeaveNothingAlive) {
    int broken = 0;
    for (const Seed& seed : seeds()) {
        if (seed.name.rfind("broken-", 0) != 0) continue;
        ++broken;
        const BattleTableFeed::Outcome outcome = feed(seed.bytes, 0);
        EXPECT_FALSE(outcome.battle.leaked) << seed.name << ": " << outcome.battle.failure;
        EXPECT_FALSE(outcome.battle.attackOverrun) << seed.name << ": " << outcome.battle.failure;
        EXPECT_NE(outcome.battle.result, "stuck") << seed.name << ": " << outcome.battle.failure;
        EXPECT_GT(outcome.battle.frames, 0) << seed.name;
    }
    EXPECT_GE(broken, 10);
}

// An area whose group the table does not have, and groups that have nobody
// in them, no strategy or none that attacks: each row is taken, and the
// fight is decided, by its sides or by the bound on a fight nobody acts in.
TEST(BattleTableCorpus, BrokenGroupsAndAnAreaOutsideTheGroupTableAreFoughtToAResult) {
    struct Case {
        const char* seed;
        const char* decidedBy;
        bool givesUpTurns;
    };
    const Case cases[] = {
        {"broken-level-group-outside-table", "side", false}, {"broken-group-empty", "side", false},
        {"broken-group-without-strategies", "side", true},   {"broken-group-unknown-strategies", "stalemate", true},
        {"broken-group-never-attacking", "stalemate", true},
    };
    std::vector<Seed> all = seeds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        auto it = std::find_if(all.begin(), all.end(), [&c](const Seed& s) { return s.name == c.seed; });
        ASSERT_NE(it, all.end());
        const BattleTableFeed::Outcome outcome = feed(it->bytes, 0);
        EXPECT_EQ(outcome.partsTaken, 3);
        EXPECT_TRUE(outcome.battle.ok) << outcome.battle.failure;
        EXPECT_TRUE(outcome.battle.result == "win" || outcome.battle.result == "lose") << outcome.battle.result;
        EXPECT_EQ(outcome.battle.decidedBy, c.decidedBy);
        EXPECT_EQ(outcome.battle.givenUpTurns > 0, c.givesUpTurns) << outcome.battle.givenUpTurns;
    }
}

TEST(BattleTableCorpus, BytesThatAreNoTablesLeaveTheSamplesAndStillFight) {
    for (const std::string& bytes : {std::string(), std::string("\n%%\n\n%%\n"), std::string("\xff\x00<plist>", 9)}) {
        const BattleTableFeed::Outcome outcome = feed(bytes);
        EXPECT_EQ(outcome.partsTaken, 0);
        EXPECT_TRUE(outcome.battle.ok) << outcome.battle.failure;
        EXPECT_EQ(outcome.battle.frames, BattleTableFeed::kFrames);
    }
}
