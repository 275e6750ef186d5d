/*
 * Loads the game's data tables through DataManager and checks that the loot, adventure and
 * challenge rows have the keys and shapes the mode managers look up. The fixture points the file
 * search path at the data directory of the build tree, so the tests see real tables rather than
 * rows written for a test. The adventure and challenge tests also drive the manager singletons,
 * which need their stage and level chosen before the battle setup call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/LootItemTable.h"
#include "ModeRecordsFixture.h"

namespace {

// The shipped mode tables must hang together with what the records read.
class SampleModeData : public ModeRecordsFixture {
protected:
    // The base set-up runs first so that the search path chosen here is the one in force when a
    // test body starts.
    void SetUp() override {
        ModeRecordsFixture::SetUp();
        files().setSearchPaths({std::string(GAME_BINARY_DIR) + "/data/"});
    }
    static const VariantList& list(const char* name) { return DataManager::getInstance()->getArrayByFileName(name); }
    static const VariantMap& map(const char* name) { return DataManager::getInstance()->getDictionaryByFileName(name); }
};

TEST_F(SampleModeData, LootRowsAreChestsGoldAndTheHealthBallAtRowNine) {
    const VariantList& rows = list(LootItemTable::kFileName);
    // Item IDs double as row indexes, so the table needs at least one row more than the highest ID
    // looked up; the fatal check stops the test before those lookups.
    ASSERT_GT(rows.size(), static_cast<std::size_t>(LootItemTable::kHealthBallItemID));
    for (int id : {LootItemTable::kGoldChestItemID, LootItemTable::kSilverChestItemID, LootItemTable::kWoodChestItemID})
        EXPECT_TRUE(LootItemTable::isChest(id)) << id;
    EXPECT_EQ(LootItemTable::getItemClass(LootItemTable::kHealthBallItemID), LootItemTable::kHealthClass);
    for (std::size_t id = 0; id < rows.size(); ++id) {
        SCOPED_TRACE(id);
        const std::string itemClass = rows[id].at("ItemClass").asString();
        EXPECT_TRUE(itemClass == LootItemTable::kChestClass || itemClass == LootItemTable::kGoldClass ||
                    itemClass == LootItemTable::kHealthClass);
        // Only gold rows must have a GoldValue; chest and health rows may leave the key out
        // because it is not read for them.
        if (itemClass == LootItemTable::kGoldClass) {
            EXPECT_GT(rows[id].at("GoldValue").asInt(), 0);
        }
        EXPECT_FALSE(rows[id].at("AppearName").asString().empty());
        EXPECT_FALSE(rows[id].at("MoveName").asString().empty());
    }
}

TEST_F(SampleModeData, EveryAdventureStageStartsWithALevelRowThatSaysWhetherItIsABoss) {
    const VariantList& worlds = list(AdventureManager::kAdvIndexTable);
    ASSERT_FALSE(worlds.empty());
    // The table nests three deep: worlds hold stages, and a stage holds rows, of which row 0 is
    // the level row.
    for (const Variant& world : worlds) {
        ASSERT_FALSE(world.asList().empty());
        for (const Variant& stage : world.asList()) {
            ASSERT_FALSE(stage.asList().empty());
            EXPECT_TRUE(stage.at(0).has("IsBossLevel"));
        }
    }
    EXPECT_GE(AdventureManager::getInstance()->getAdvBossIndexByStageType(STAGE_TYPE_NORMAL, 0, 2), 0);
}

TEST_F(SampleModeData, TheSampleLevelHasThreeAreasEndingInABossStepWithDropsForEveryEnemy) {
    AdventureManager* adv = AdventureManager::getInstance();
    adv->setupAdvStageType(STAGE_TYPE_NORMAL);
    adv->setupAreaID(0);
    adv->setupBattleStatus();
    ASSERT_EQ(adv->getMaxAreaCount(), 3);
    const VariantList& steps = engine::lookup(map("Level0_0_0.plist"), "EventList").asList();
    for (const Variant& step : steps) {
        // The length of BrainLevel is taken as the number of enemies in the step. The other lists
        // run parallel to it, one entry per enemy.
        const std::size_t enemies = step.at("BrainLevel").size();
        EXPECT_GT(enemies, 0u);
        EXPECT_EQ(step.at("SkillLevelArray").size(), enemies);
        EXPECT_EQ(step.at("DropHealthBallList").size(), enemies);
        ASSERT_EQ(step.at("LootList").size(), enemies);
        // Each drop text names a loot slot of the stage-entry reply and a chance.
        for (const Variant& thresholds : step.at("LootList").asList()) {
            for (const Variant& text : thresholds.asList()) {
                // A text such as "0,50|2,10" splits at the bar into two drops, then at the comma
                // into slot and chance. The slots 0 and 2 both lie in the accepted range 0 to 2.
                for (const std::string& drop : DataManager::split(text.asString(), "|")) {
                    const std::vector<std::string> parts = DataManager::split(drop, ",");
                    ASSERT_EQ(parts.size(), 2u) << drop;
                    EXPECT_GE(engine::parseLeadingInt(parts[0]), 0);
                    EXPECT_LE(engine::parseLeadingInt(parts[0]), 2);
                }
            }
        }
    }
    EXPECT_EQ(steps.back().at("EventClass").asString(), AdventureManager::kBossEventClass);
    EXPECT_TRUE(steps.back().has("BossDialogID"));
}

TEST_F(SampleModeData, ChallengeLevelsNameAWinConditionAndTheFirstLevelFileExists) {
    const std::set<std::string> conditions{"ChallengeCondition", "ChallengeConditionAttackCount",
                                           "ChallengeConditionMultiKill", "ChallengeConditionSpecificKill"};
    const VariantList& stages = list(ChallengeManager::kIndexTable);
    ASSERT_FALSE(stages.empty());
    for (const Variant& stage : stages) {
        ASSERT_FALSE(stage.asList().empty());
        // A class name outside the set counts as 0 and fails, so a new condition class has to be
        // added to the set as well.
        for (const Variant& level : stage.asList())
            EXPECT_TRUE(conditions.count(level.at("ChallengeConditionClass").asString()));
    }
    ChallengeManager* challenge = ChallengeManager::getInstance();
    challenge->currentStageID = 0;
    challenge->currentLevelID = 0;
    challenge->setupChallengeStatus();
    EXPECT_GE(challenge->battleMirrorGroupID, 0);
    // The two lists are parallel, so a brain without a rage rate, or the reverse, shows up as a
    // size difference.
    EXPECT_EQ(challenge->battleMirrorBrainRageRateList.size(), challenge->battleMirrorBrainLevelList.size());
}

}  // namespace
