/*
 * Checks how the challenge mode keeps its progress, reads its level tables, starts a level and
 * handles loot. The fixture writes a small index table, then the tests feed progress entries to
 * the manager, either directly or through the loader hooked into the player status, and read the
 * levels back stage by stage. Level starts and loot draws read further tables, which a test writes
 * before the call that needs them. The manager is one shared instance, so the order of calls
 * inside a test matters: later expectations build on what earlier calls left behind.
 */
#include <gtest/gtest.h>

#include "Core/RandomSource.h"
#include "GameModes/ChallengeManager.h"
#include "ModeRecordsFixture.h"
#include "PlayerManager/PlayerManager.h"

namespace {

class ChallengeTest : public ModeRecordsFixture {
protected:
    // The base set-up has to run first: it creates the temporary folder that writeTable writes
    // into and destroys the old mode records, so a fresh manager meets this index.
    void SetUp() override {
        ModeRecordsFixture::SetUp();
        // Three stages of 2, 1 and 3 levels.
        auto level = [](int bonus) {
            // Each bonus is a different number, so a lookup that hits the wrong stage or level
            // shows up in the result.
            return VariantMap{{"ChallengeConditionClass", "ChallengeConditionMultiKill"}, {"LevelBonus", bonus}};
        };
        writeTable(ChallengeManager::kIndexTable, VariantList{VariantList{level(10), level(20)}, VariantList{level(30)},
                                                              VariantList{level(40), VariantMap{}, level(60)}});
    }
    static ChallengeManager* challenge() { return ChallengeManager::getInstance(); }
    // Collects the current level of each stage, with -1 for a locked one. The length follows the
    // manager's own stage count, so before a progress load the list is empty.
    static VariantList levels() {
        VariantList out;
        for (int stage = 0; stage < challenge()->getTotalCountOfChallengeStage(); ++stage)
            out.push_back(challenge()->getCurrentLevelOfStageID(stage));
        return out;
    }
};

TEST_F(ChallengeTest, TheStatusLoadFillsTheProgressOnlyWhenItCarriesASchedule) {
    PlayerManager* player = PlayerManager::getInstance();
    // The lambda asks for the manager at call time instead of holding a pointer, since the fixture
    // destroys and recreates the records between tests.
    player->setChallengeInfoLoader(
        [](const VariantList& entries) { ChallengeManager::getInstance()->loadChallengeInfo(entries); });
    VariantMap reply{{"cdlist", VariantList{0, 0}}, {"eventtime", VariantList{0, 0, 0, 0}}};
    player->loadPlayerStatus(reply);
    // The count is 0 although the index on disk has three stages: a status without a schedule
    // leaves the progress lists unfilled.
    EXPECT_EQ(challenge()->getTotalCountOfChallengeStage(), 0);
    EXPECT_FALSE(challenge()->hasChallengeUnlock());
    EXPECT_FALSE(challenge()->hasNewChallengeLevel());

    // An entry is [stage, current level, new flag]. {1, 0, 1} opens stage 1 at level 0 and marks
    // it new, so the levels read -1, 0, -1; level 0 already counts as unlocked.
    reply["challengeschedule"] = VariantList{VariantList{1, 0, 1}};
    player->loadPlayerStatus(reply);
    EXPECT_EQ(levels(), (VariantList{-1, 0, -1}));
    EXPECT_TRUE(challenge()->hasChallengeUnlock());
    EXPECT_TRUE(challenge()->hasNewChallengeLevel());

    reply.erase("challengeschedule");
    player->loadPlayerStatus(reply);
    EXPECT_EQ(levels(), (VariantList{-1, 0, -1})) << "no key leaves the lists as they were";
    // The player manager is process-wide and outlives this test, so the loader is taken out again
    // before another test loads a status.
    player->setChallengeInfoLoader({});
}

TEST_F(ChallengeTest, ProgressStartsLockedAndSkipsEntriesThatDoNotFit) {
    challenge()->loadChallengeInfo(VariantList{VariantList{0, 1, 0}});
    EXPECT_EQ(levels(), (VariantList{1, -1, -1})) << "only stage 0 listed locks the rest";
    // A stage past the end reads -1, the same value as a locked stage.
    EXPECT_EQ(challenge()->getCurrentLevelOfStageID(3), -1);

    // Of these five entries the first fits. Stages 3 and -1 lie outside 0 to 2 and give the two
    // range messages; the two-value list and the map give the two malformed-entry messages. Stage
    // 0, opened by the load before, is locked again.
    challenge()->loadChallengeInfo(VariantList{VariantList{2, 2, 1}, VariantList{3, 1, 1}, VariantList{-1, 1, 1},
                                               VariantList{1, 0}, VariantMap{{"stage", 1}}});
    EXPECT_EQ(levels(), (VariantList{-1, -1, 2})) << "the list starts afresh";
    EXPECT_EQ(_app.log().count("is not among the 3 challenge stages"), 2u);
    EXPECT_EQ(_app.log().count("a progress entry of"), 2u);

    // An update changes one stage in place, unlike a load: stage 0 goes from -1 to 2 while stage 2
    // keeps its 2. The unknown stage 5 and the empty list change nothing.
    challenge()->updateChallengeState(VariantList{0, 2, 1});
    challenge()->updateChallengeState(VariantList{5, 2, 1});
    challenge()->updateChallengeState(VariantList{});
    EXPECT_EQ(levels(), (VariantList{2, -1, 2}));
}

TEST_F(ChallengeTest, OnlyAFlagOfExactlyOneCountsAndEnteringAStageClearsItsFlagOnly) {
    // The third value is the new flag. Neither 2 nor 0 counts as new, so the check is for exactly
    // 1 and not for any non-zero value.
    challenge()->loadChallengeInfo(VariantList{VariantList{0, 0, 2}, VariantList{1, 0, 0}});
    EXPECT_FALSE(challenge()->hasNewChallengeLevel());
    challenge()->loadChallengeInfo(VariantList{VariantList{0, 0, 1}, VariantList{2, 1, 1}});
    EXPECT_TRUE(challenge()->hasNewChallengeLevel());
    // Two stages are flagged, so the overall answer turns false after both have been entered.
    challenge()->enterChallengeStage(0);
    EXPECT_TRUE(challenge()->hasNewChallengeLevel()) << "stage 2 still waits";
    challenge()->enterChallengeStage(2);
    EXPECT_FALSE(challenge()->hasNewChallengeLevel());
    challenge()->enterChallengeStage(7);
    EXPECT_TRUE(_app.log().contains("no stage 7 to enter"));
}

TEST_F(ChallengeTest, TheIndexGivesLevelCountsAndBonusesAndNothingOutsideIt) {
    // No progress is loaded here: level counts and bonuses come from the index table alone.
    EXPECT_EQ(challenge()->getLevelCountOfChallengeStage(0), 2);
    EXPECT_EQ(challenge()->getLevelCountOfChallengeStage(2), 3);
    EXPECT_EQ(challenge()->getLevelCountOfChallengeStage(3), 0);
    EXPECT_EQ(challenge()->getLevelCountOfChallengeStage(-1), 0);
    EXPECT_EQ(challenge()->getLevelBonus(0, 1), 20);
    EXPECT_EQ(challenge()->getLevelBonus(2, 2), 60);
    EXPECT_EQ(challenge()->getLevelBonus(2, 1), 0) << "a row without the key";
    // Stage 1 has a single level, so level 1 is already past its end and yields 0.
    EXPECT_EQ(challenge()->getLevelBonus(1, 1), 0);
    EXPECT_EQ(challenge()->getLevelBonus(4, 0), 0);
}

TEST_F(ChallengeTest, ALevelStartLoadsTheFirstStepWithItsRageRatesAndPlaysWorldMusicZero) {
    VariantMap first{{"GroupID", 12},
                     {"BrainLevel", VariantList{3, 4}},
                     {"SkillLevelArray", VariantList{VariantList{1}, VariantList{2}}},
                     {"LootList", VariantList{VariantList{"0,100"}, VariantList{}}},
                     {"DropHealthBallList", VariantList{VariantList{"50"}, VariantList{}}},
                     {"RageRate", VariantList{1.5, 2.0}}};
    // The file name carries the stage and then the level, matching the IDs set below. The second
    // step has group 13, so the 12 expected later shows that the first step is the one loaded.
    writeTable("ChallengeLevel_2_1.plist", VariantMap{{"EventList", VariantList{first, VariantMap{{"GroupID", 13}}}}});
    challenge()->currentStageID = 2;
    challenge()->currentLevelID = 1;
    challenge()->setupChallengeStatus();
    EXPECT_EQ(challenge()->battleMirrorGroupID, 12);
    EXPECT_EQ(challenge()->battleMirrorBrainLevelList, (VariantList{3, 4}));
    EXPECT_EQ(challenge()->battleMirrorBrainSkillLevelList, (VariantList{VariantList{1}, VariantList{2}}));
    EXPECT_EQ(challenge()->battleMirrorBrainDropList, (VariantList{VariantList{"0,100"}, VariantList{}}));
    EXPECT_EQ(challenge()->battleMirrorBrainDropHealthList, (VariantList{VariantList{"50"}, VariantList{}}));
    EXPECT_EQ(challenge()->battleMirrorBrainRageRateList, (VariantList{1.5, 2.0}));
    EXPECT_EQ(lastMusic(), "BGM_world0.mp3");

    // Without clearing the journal, lastMusic would still report the track of the first start and
    // hide whether the second one played anything.
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    writeTable("ChallengeLevel_2_2.plist", VariantMap{{"EventList", VariantList{}}});
    challenge()->currentLevelID = 2;
    challenge()->setupChallengeStatus();
    // The -1 also shows that group 12 from the previous start was dropped and not carried over.
    EXPECT_EQ(challenge()->battleMirrorGroupID, -1) << "a level without steps loads nothing";
    EXPECT_TRUE(challenge()->battleMirrorBrainRageRateList.empty());
    EXPECT_EQ(lastMusic(), "");
}

TEST_F(ChallengeTest, ALostLevelDropsOnlyThePickedUpLootAndTheGroupValue) {
    // The loot table must exist before items are added, because an item's class and gold value are
    // looked up by its row: 0 is the gold chest, 3 is gold worth 20.
    writeLootTable();
    // Slot 0 holds item 3 twice. The draw after the loss takes one copy, so one would remain, and
    // the -1 after the full reset shows a cleared pool rather than a used-up one.
    challenge()->setupChallengeLevelLootBase(VariantList{slot({{3, 2}})});
    challenge()->setIsRuningChallenge(true);
    challenge()->currentStageID = 1;
    challenge()->currentLevelID = 0;
    challenge()->addLootItem(0);
    challenge()->addLootItem(3);
    challenge()->buffGroupInitAP(15);
    EXPECT_EQ(challenge()->getLevelLootChestGoldCount(), 1);
    EXPECT_EQ(challenge()->getLevelLootChestCount(), 1);
    EXPECT_EQ(challenge()->getLevelLootGoldCount(), 20);
    EXPECT_EQ(challenge()->groupValue.initAP, 15);

    challenge()->resetChallengeManagerWhenLose();
    EXPECT_EQ(challenge()->getLevelLootChestGoldCount(), 0);
    EXPECT_EQ(challenge()->getLevelLootGoldCount(), 0);
    EXPECT_EQ(challenge()->groupValue, AdventureGroupValue());
    EXPECT_TRUE(challenge()->getIsRuningChallenge());
    EXPECT_EQ(challenge()->currentStageID, 1);
    EXPECT_EQ(challenge()->currentLevelID, 0);
    EXPECT_EQ(challenge()->selectLootItem(0), 3) << "the loot pool stays";

    challenge()->resetChallengeManager();
    EXPECT_FALSE(challenge()->getIsRuningChallenge());
    EXPECT_EQ(challenge()->currentStageID, -1);
    EXPECT_EQ(challenge()->currentLevelID, -1);
    EXPECT_EQ(challenge()->battleMirrorGroupID, -1);
    EXPECT_EQ(challenge()->selectLootItem(0), -1) << "the pool is cleared";
}

TEST_F(ChallengeTest, LootIsDrawnLikeTheAdventuresInAscendingItemID) {
    // The slot lists item 10 before item 2, yet with the scripted rolls the first draw gives 2 and
    // the second 10, as the pool is ordered by item ID. Each has a count of 1, so a third draw
    // finds nothing, and slot 1 was never set up.
    challenge()->setupChallengeLevelLootBase(VariantList{slot({{10, 1}, {2, 1}})});
    RandomSource::getInstance()->script({1, 0});
    EXPECT_EQ(challenge()->selectLootItem(0), 2);
    EXPECT_EQ(challenge()->selectLootItem(0), 10);
    EXPECT_EQ(challenge()->selectLootItem(0), -1);
    EXPECT_EQ(challenge()->selectLootItem(1), -1);
}

}  // namespace
