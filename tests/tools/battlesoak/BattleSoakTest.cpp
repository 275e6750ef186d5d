#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Battle/Units/Brain.h"
#include "BattleSoak.h"
#include "Core/DataManager.h"
#include "engine/base/Ref.h"
#include "engine/platform/PlistWriter.h"

namespace {

BattleSoak::Options options() {
    BattleSoak::Options o;
    o.layoutDir = std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/";
    o.dataDir = std::string(GAME_BINARY_DIR) + "/data/";
    return o;
}

// Seeds that once broke an invariant; each stays here with its fix and with
// what ended its fight since.
struct Regression {
    uint64_t seed;
    const char* fault;
    const char* result;
    const char* decidedBy;
    int drainedTurns;
};
const Regression kRegressions[] = {
    // A duel team of one animal whose cost is above its whole gauge took turn
    // after turn without acting; the enemy's gauge never filled.
    {5, "a cost above the side's gauge", "lose", "side", 0},
    // Two warriors left whose sensors touched each other's combat body while
    // they stood: every dash ran through the opponent to the wall.
    {73, "a warrior's sensor touching its opponent before the dash", "win", "side", 0},
    {118, "a warrior's sensor touching its opponent before the dash", "win", "side", 0},
    // A rift whose last three opponents a gut held at 1 life for the rest of
    // the turn, while every attack's combo of ten earned its cost back: the
    // player's turn never closed. That turn's points are spent; the rift is
    // won.
    {101935, "hits that take nothing holding a turn open", "win", "side", 1},
    // A duel and a rift down to two mages whose spells land at fixed places
    // where the other one does not stand: turn after turn, no life taken,
    // until the stalemate bound gives the player's side the loss.
    {3600, "two fighters that cannot reach each other", "lose", "stalemate", 0},
    {16298, "two fighters that cannot reach each other", "lose", "stalemate", 0},
};

class BattleSoakTest : public ::testing::Test {
protected:
    BattleSoak soak{options()};
};

}  // namespace

TEST_F(BattleSoakTest, SeedsPickEveryModeAndTeamsOfOneToFourFromTheSampleTables) {
    std::set<BattleSoak::Mode> modes;
    std::set<std::size_t> sizes;
    bool friends = false;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const BattleSoak::Plan plan = BattleSoak::plan(seed);
        modes.insert(plan.mode);
        sizes.insert(plan.team.size());
        friends = friends || plan.hasFriend;
        EXPECT_GE(plan.areas, 1);
        EXPECT_LE(plan.areas, 3);
        for (const BattleSoak::Animal& a : plan.team) {
            EXPECT_GE(a.animalID, 0);
            EXPECT_LT(a.animalID, 4);
        }
    }
    EXPECT_EQ(modes.size(), 4u);
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3, 4}));
    EXPECT_TRUE(friends);
    EXPECT_EQ(BattleSoak::plan(7).team.size(), BattleSoak::plan(7).team.size());
}

TEST_F(BattleSoakTest, ASampleOfSeedsFightsEveryModeToAResultWithinTheInvariants) {
    std::set<BattleSoak::Mode> modes;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        const BattleSoak::Outcome out = soak.play(seed);
        ASSERT_TRUE(out.ok) << "seed " << seed << ": " << out.failure;
        EXPECT_TRUE(out.result == "win" || out.result == "lose") << "seed " << seed << ": " << out.result;
        modes.insert(out.mode);
    }
    EXPECT_EQ(modes.size(), 4u);
}

TEST_F(BattleSoakTest, OneSeedGivesTheSameResultInTheSameFrames) {
    for (uint64_t seed : {3u, 4u}) {
        const BattleSoak::Outcome first = soak.play(seed);
        const BattleSoak::Outcome second = soak.play(seed);
        EXPECT_EQ(first.result, second.result) << seed;
        EXPECT_EQ(first.frames, second.frames) << seed;
    }
}

TEST_F(BattleSoakTest, ABattlePastItsFrameBoundIsReportedStuck) {
    BattleSoak::Options short_ = options();
    short_.frameBound = 30;
    BattleSoak bounded(short_);
    const BattleSoak::Outcome out = bounded.play(5);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.result, "stuck");
    EXPECT_NE(out.failure.find("stuck"), std::string::npos);
    EXPECT_EQ(out.frames, 30);
}

TEST_F(BattleSoakTest, AFighterKeptPastTheSceneIsReportedAlive) {
    engine::RefPtr<Brain> kept(engine::createAndInit<Brain>());
    const BattleSoak::Outcome out = soak.play(2);
    EXPECT_TRUE(out.leaked);
    EXPECT_NE(out.failure.find("fighters 1"), std::string::npos) << out.failure;
}

// Rows that once left a fighter in its attack for good: the fight still
// reaches its result, and no attack outlasts the fighter's longest skill.
TEST_F(BattleSoakTest, AFightWhoseMageOrPlainFighterRowsCannotFinishAnAttackStillReachesItsEnd) {
    using engine::Variant;
    using engine::VariantList;
    using engine::VariantMap;
    struct Case {
        const char* name;
        void (*breakRow)(VariantMap& row);
    };
    const Case cases[] = {
        {"unknown skill class",
         [](VariantMap& row) {
             for (Variant& skill : row["SkillList"].asMutableList()) skill.asMutableMap()["SkillClass"] = "NoSuchSkill";
         }},
        {"spells without \"CheckBulletExplode\"",
         [](VariantMap& row) {
             for (Variant& skill : row["SkillList"].asMutableList())
                 for (const char* list : {"BulletArray", "BulletArrayExtra"})
                     for (Variant& entry : skill.asMutableMap()[list].asMutableList())
                         entry.asMutableMap()["BulletDesc"].asMutableMap().erase("CheckBulletExplode");
         }},
        {"the plain fighter logic", [](VariantMap& row) { row["BrainClass"] = "Brain"; }},
    };
    BattleSoak::Options bounded = options();
    bounded.frameBound = 12000;
    BattleSoak fights(bounded);
    for (const Case& c : cases) {
        VariantMap row = DataManager::getInstance()->getDictionaryByFileName("EmberwingA.plist");
        ASSERT_FALSE(row.empty());
        c.breakRow(row);
        fights.writeTable("EmberwingA.plist", engine::PlistWriter::toXml(Variant(row)));
        BattleSoak::Plan plan = BattleSoak::plan(1);
        plan.mode = BattleSoak::Mode::Adventure;
        plan.team.resize(2);
        for (BattleSoak::Animal& a : plan.team) {
            a.animalID = 2;  // the mage, rare 0: "EmberwingA"
            a.rare = 0;
        }
        plan.hasFriend = false;
        const BattleSoak::Outcome out = fights.play(plan);
        fights.clearTables();
        EXPECT_TRUE(out.ok) << c.name << ": " << out.failure;
        EXPECT_TRUE(out.result == "win" || out.result == "lose") << c.name << ": " << out.result;
    }
}

TEST_F(BattleSoakTest, AFighterInItsAttackLongerThanItsLongestSkillIsReported) {
    using engine::Variant;
    // Spells cast upwards fly their whole 3000 pixels, far past the window,
    // while the mage waits for them.
    engine::VariantMap row = DataManager::getInstance()->getDictionaryByFileName("EmberwingA.plist");
    for (Variant& skill : row["SkillList"].asMutableList())
        for (Variant& entry : skill.asMutableMap()["BulletArray"].asMutableList())
            entry.asMutableMap()["BulletRotation"] = 90.0f;
    soak.writeTable("EmberwingA.plist", engine::PlistWriter::toXml(Variant(row)));
    BattleSoak::Plan plan = BattleSoak::plan(1);
    plan.mode = BattleSoak::Mode::Adventure;
    plan.team.resize(1);
    plan.team[0].animalID = 2;
    plan.team[0].rare = 0;
    plan.hasFriend = false;
    const BattleSoak::Outcome out = soak.play(plan);
    soak.clearTables();
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.failure.find("in its attack for"), std::string::npos) << out.failure;
}

TEST_F(BattleSoakTest, TheSeedsThatOnceBrokeAnInvariantNowHoldItAndEndAsTheirFixesEndThem) {
    for (const Regression& r : kRegressions) {
        const BattleSoak::Outcome out = soak.play(r.seed);
        EXPECT_TRUE(out.ok) << "seed " << r.seed << " (" << r.fault << "): " << out.failure;
        EXPECT_EQ(out.result, r.result) << "seed " << r.seed;
        EXPECT_EQ(out.decidedBy, r.decidedBy) << "seed " << r.seed;
        EXPECT_EQ(out.drainedTurns, r.drainedTurns) << "seed " << r.seed;
        EXPECT_EQ(out.givenUpTurns, 0) << "seed " << r.seed << ": its sides' AIs act";
    }
}
