/*
 * Drives the AdventureManager singleton through level tables written to disk and checks what it
 * loads, keeps and clears. The usual path is to write a table, set world, stage, level and stage
 * type, choose an area with setupAreaID and load that area's enemy side with setupBattleStatus.
 * Other tests feed it loot pools with scripted random numbers, group buffs and stored settings,
 * and compare the results with values worked out by hand. State stays in the singleton between
 * calls, so the order of the steps inside a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include "Core/AccountManager.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "ModeRecordsFixture.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"

namespace {

// Builds one entry of an EventList. The group number also fills the brain levels, so group 10
// gives {10, 11} and a test can tell from either value which step was loaded.
VariantMap areaStep(int group, const char* eventClass) {
    return VariantMap{{"GroupID", group},
                      {"BrainLevel", VariantList{group, group + 1}},
                      {"SkillLevelArray", VariantList{VariantList{1, 0}, VariantList{2, 0}}},
                      {"LootList", VariantList{VariantList{"0,50"}, VariantList{"1,20"}}},
                      {"DropHealthBallList", VariantList{VariantList{"30"}, VariantList{"10"}}},
                      {"EventClass", eventClass}};
}

// Adds to the base fixture the two tables that several tests share: a level with three areas and
// an index of boss stages.
class AdventureTest : public ModeRecordsFixture {
protected:
    static AdventureManager* adv() { return AdventureManager::getInstance(); }

    // World 1, stage 2, level 3: three areas, the last a boss step with
    // dialog 7.
    void writeThreeAreaLevel() {
        VariantMap boss = areaStep(30, "AdvEventBoss");
        // Only this step carries the key; the other two leave it out, which is the case that must
        // read as -1.
        boss["BossDialogID"] = 7;
        writeTable("Level1_2_3.plist", VariantMap{{"EventList", VariantList{areaStep(10, "AdvEventNormal"),
                                                                            areaStep(20, "AdvEventNormal"), boss}}});
        // The three IDs and the type together select the file Level1_2_3.plist. No area is chosen
        // here, so each test calls setupAreaID itself.
        adv()->setupAdvWorldID(1);
        adv()->setupAdvStageID(2);
        adv()->setupAdvLevelID(3);
        adv()->setupAdvStageType(STAGE_TYPE_NORMAL);
    }

    // World 0: stages 1, 2 and 4 are boss stages (their first level).
    void writeAdvIndex() {
        // A stage is a list of two levels. Only the first one's flag varies, so the first level
        // decides whether the stage counts as a boss stage.
        auto stage = [](bool boss) {
            return VariantList{VariantMap{{"IsBossLevel", boss}}, VariantMap{{"IsBossLevel", false}}};
        };
        // The outer list is indexed by world and has one element, so any world other than 0 lies
        // outside it.
        writeTable(AdventureManager::kAdvIndexTable,
                   VariantList{VariantList{stage(false), stage(true), stage(true), stage(false), stage(true)}});
    }
};

TEST_F(AdventureTest, LevelFilesAreNamedByStageType) {
    struct Case {
        int type;
        const char* name;
    };
    // Types 0 and 1 use all three IDs, types 2 and 3 drop the world, type 4 keeps the level alone,
    // and a type outside 0 to 4 gives an empty name.
    const Case cases[] = {
        {0, "Level1_2_3.plist"},
        {1, "EliteLevel1_2_3.plist"},
        {2, "QuestLevel2_3.plist"},
        {3, "EventLevel2_3.plist"},
        {4, "TutorialLevel_3.plist"},
        {5, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(AdventureManager::getLevelFileName(c.type, 1, 2, 3), c.name);
    }
}

TEST_F(AdventureTest, AnAreaLoadsItsEnemySideAndFullMirrorLifeWhileThePlayersLifeCarriesOver) {
    writeThreeAreaLevel();
    adv()->setupAreaID(0);
    EXPECT_TRUE(adv()->getIsRunningAdventure());
    // These three values are planted before loading to see which survive: the player's 0.25 must
    // stay, the mirror's 0 must return to 1, and dialog 5 must be replaced.
    adv()->setLifeRateWithPosition(1, 0.25f);
    adv()->setMirrorLifeRateWithPosition(1, 0.0f);
    adv()->setAdvBossDialogID(5);

    adv()->setupBattleStatus();
    EXPECT_EQ(adv()->getMaxAreaCount(), 3);
    EXPECT_EQ(adv()->getBattleMirrorGroupID(), 10);
    EXPECT_EQ(adv()->getBattleMirrorBrainLevelList(), (VariantList{10, 11}));
    EXPECT_EQ(adv()->getBattleMirrorBrainSkillLevelList(), (VariantList{VariantList{1, 0}, VariantList{2, 0}}));
    EXPECT_EQ(adv()->getBattleMirrorBrainDropList(), (VariantList{VariantList{"0,50"}, VariantList{"1,20"}}));
    EXPECT_EQ(adv()->getBattleMirrorBrainDropHealthList(), (VariantList{VariantList{"30"}, VariantList{"10"}}));
    // The step has no entry for rage rates, and that reads as an empty list.
    EXPECT_TRUE(adv()->getBattleMirrorBrainRageRateList().empty());
    EXPECT_FLOAT_EQ(adv()->getMirrorLifeRateWithPosition(1), 1.0f);
    EXPECT_FLOAT_EQ(adv()->getLifeRateWithPosition(1), 0.25f);

    // The stored dialog is the step's, -1 when the step has none.
    adv()->setupAreaID(2);
    adv()->setupBattleStatus();
    EXPECT_EQ(adv()->getBattleMirrorGroupID(), 30);
    PlayerManager* player = PlayerManager::getInstance();
    // The dialog is given out only for the newest unlocked level, so progress is set to exactly
    // world 1, stage 2, level 3.
    player->setUnlockWorld(1);
    player->setUnlockStage(2);
    player->setUnlockLevel(3);
    EXPECT_EQ(adv()->getAdvBossDialogID(), 7);
    adv()->setupAreaID(1);
    adv()->setupBattleStatus();
    // Area 2 is selected but not loaded. The last-area condition is met while the stored dialog is
    // still the one from area 1, so the -1 comes from the stored value.
    adv()->setupAreaID(2);
    EXPECT_EQ(adv()->getAdvBossDialogID(), -1) << "area 1 had no dialog";
}

// Area 0 is loaded first so that group 10 is in place; the failed load has to clear it and not
// merely leave defaults alone.
TEST_F(AdventureTest, AnAreaOutsideTheListLoadsNothing) {
    writeThreeAreaLevel();
    adv()->setupAreaID(0);
    adv()->setupBattleStatus();
    // Without this the music of area 0 would still be in the journal and lastMusic would not be
    // empty.
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    // Three areas are numbered 0 to 2, so 3 is the first index past the end.
    adv()->setupAreaID(3);
    adv()->setupBattleStatus();
    EXPECT_EQ(adv()->getBattleMirrorGroupID(), -1);
    EXPECT_TRUE(adv()->getBattleMirrorBrainLevelList().empty());
    EXPECT_TRUE(adv()->getBattleMirrorBrainDropList().empty());
    EXPECT_EQ(lastMusic(), "");
    EXPECT_TRUE(_app.log().contains("has no area 3 of 3"));
}

TEST_F(AdventureTest, AreaMusicIsTheBossTrackTheMaterialWorldOrTheCurrentWorld) {
    struct Case {
        const char* eventClass;
        StageType type;
        int currentWorld;
        const char* music;
    };
    // A boss step wins over the stage type, and a material stage uses world 0 even though the
    // current world is 2. Otherwise the track follows the current world's remainder by 100: 112
    // gives 12 and 100 gives 0.
    const Case cases[] = {
        {"AdvEventBoss", STAGE_TYPE_MATERIAL, 2, "BGM_bossbattle.mp3"},
        {"AdvEventNormal", STAGE_TYPE_MATERIAL, 2, "BGM_world0.mp3"},
        {"AdvEventNormal", STAGE_TYPE_NORMAL, 2, "BGM_world2.mp3"},
        {"AdvEventNormal", STAGE_TYPE_ELITE, 112, "BGM_world12.mp3"},
        {"", STAGE_TYPE_EVENT, 100, "BGM_world0.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        // The first two rows both write QuestLevel1_1.plist, so the second one also depends on the
        // new content being read.
        writeTable(AdventureManager::getLevelFileName(c.type, 0, 1, 1),
                   VariantMap{{"EventList", VariantList{areaStep(1, c.eventClass)}}});
        // The current world belongs to the account and is separate from the adventure world ID,
        // which stays 0 in every row.
        AccountManager::sharedAccountManager()->setCurrentWorld(c.currentWorld);
        adv()->setupAdvWorldID(0);
        adv()->setupAdvStageID(1);
        adv()->setupAdvLevelID(1);
        adv()->setupAdvStageType(c.type);
        adv()->setupAreaID(0);
        adv()->setupBattleStatus();
        EXPECT_EQ(lastMusic(), c.music);
    }
}

TEST_F(AdventureTest, StepsAdvanceUntilTheLastAreaAndAnEmptyListHasNoLastArea) {
    writeThreeAreaLevel();
    adv()->setupAreaID(0);
    EXPECT_FALSE(adv()->isCurrentAreaLast());
    // The area goes 0, 1, 2 with true returned, and the third call moves it to 3 and returns
    // false.
    EXPECT_TRUE(adv()->addAdvStep());
    EXPECT_FALSE(adv()->isCurrentAreaLast());
    EXPECT_TRUE(adv()->addAdvStep());
    EXPECT_TRUE(adv()->isCurrentAreaLast());
    EXPECT_FALSE(adv()->addAdvStep()) << "the level is over";
    EXPECT_EQ(adv()->getSaveAreaID(), 3);

    // Overwrites the same file, and selecting area 0 again then works on a level with no steps.
    writeTable("Level1_2_3.plist", VariantMap{{"EventList", VariantList{}}});
    adv()->setupAreaID(0);
    EXPECT_FALSE(adv()->isCurrentAreaLast());
    EXPECT_FALSE(adv()->addAdvStep());
    // In the run above the refused step still moved the area on, so the area is set back to 0
    // before loading.
    adv()->setupAreaID(0);
    adv()->setupBattleStatus();
    EXPECT_EQ(adv()->getMaxAreaCount(), 0);
    EXPECT_EQ(adv()->getBattleMirrorGroupID(), -1) << "a level without steps loads nothing";
}

TEST_F(AdventureTest, StarsAreThreeLessTheFallenAndAtLeastOne) {
    // Indexed by the number of fallen: 0 gives 3, 1 gives 2, 2 gives 1, and from 3 on the
    // difference would be 0 or less, so the floor of 1 applies.
    const int stars[] = {3, 2, 1, 1, 1, 1};
    for (int dead = 0; dead <= AdventureManager::kPositionCount; ++dead) {
        SCOPED_TRACE(dead);
        // Brings the whole group back before each round, so the fallen of the previous round are
        // not counted again.
        adv()->resurgenceGroup();
        // Alternates between -0.5 at even positions and 0 at odd ones, so both an exact zero and a
        // negative rate must count as fallen.
        for (int position = 0; position < dead; ++position)
            adv()->setLifeRateWithPosition(position, position % 2 ? 0.0f : -0.5f);
        EXPECT_EQ(adv()->getStar(), stars[dead]);
    }
    // Position 5 is one past the last. The setter logs its name, and reading that position gives
    // 0.
    adv()->setLifeRateWithPosition(5, 0.0f);
    EXPECT_FLOAT_EQ(adv()->getLifeRateWithPosition(5), 0.0f);
    EXPECT_TRUE(_app.log().contains("function:setLifeRateWithPosition"));
}

TEST_F(AdventureTest, LootIsDrawnInAscendingItemIDAndTakenFromThePool) {
    // Item 10 would come before item 2 in text order.
    adv()->setupLevelLootBase(VariantList{slot({{10, 1}, {2, 1}}), slot({{5, 0}}), slot({{4, 1}, {4, 3}})});
    RandomSource* random = RandomSource::getInstance();
    // Two values are meant for the two items of slot 0. The five sevens behind them serve as a
    // gauge: as long as five are left, no further number was drawn.
    random->script({1, 0, 7, 7, 7, 7, 7});
    EXPECT_EQ(adv()->selectLootItem(0), 2) << "r = 1 is within the first item's count";
    EXPECT_EQ(adv()->selectLootItem(0), 10);
    EXPECT_EQ(adv()->selectLootItem(0), -1);
    EXPECT_EQ(random->scriptedLeft(), 5u) << "an empty slot draws nothing";

    EXPECT_EQ(adv()->selectLootItem(1), -1) << "a lone count of 0";
    EXPECT_EQ(adv()->selectLootItem(1), -1);
    EXPECT_EQ(random->scriptedLeft(), 5u);

    // Item 4 is listed with 1 and then with 3. Three successful draws followed by -1 show a count
    // of 3, not 1 and not the sum of 4.
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(adv()->selectLootItem(2), 4) << "the later count replaced 1";
    EXPECT_EQ(adv()->selectLootItem(2), -1);
    EXPECT_EQ(adv()->selectLootItem(3), -1) << "no such slot";
    EXPECT_EQ(adv()->selectLootItem(-1), -1);
}

TEST_F(AdventureTest, ADrawWalksPastItemsWhoseCountIsBelowTheDraw) {
    struct Case {
        long raw;
        int item;
    };
    // Total 7 (a negative count adds nothing): r 0..2 item 1, then r - 2 up to 4 item 3.
    const Case cases[] = {{2, 1}, {3, 3}, {6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // Rebuilt for every row, because a draw takes its item out of the pool.
        adv()->setupLevelLootBase(VariantList{slot({{1, 2}, {3, 4}, {6, -5}, {8, 1}})});
        RandomSource::getInstance()->script({c.raw});
        EXPECT_EQ(adv()->selectLootItem(0), c.item);
    }
    // The entry {7} has no count and is dropped with a message, while {9, 1} in the same slot
    // stays and is the only thing left to draw.
    VariantList lists{VariantList{VariantList{7}, VariantList{9, 1}}};
    adv()->setupLevelLootBase(lists);
    EXPECT_TRUE(_app.log().contains("an entry without item id and count is skipped"));
    EXPECT_EQ(adv()->selectLootItem(0), 9);
}

TEST_F(AdventureTest, PickedUpLootGivesTheChestAndGoldTotals) {
    writeLootTable();
    EXPECT_EQ(adv()->getLevelLootChestCount(), 0);
    EXPECT_EQ(adv()->getLevelLootGoldCount(), 0);
    // Nine pickups: the chests add up to 2 + 1 + 1 = 4 and the gold to 90. Item 42 is the ID
    // without a row and adds to neither total.
    for (int item : {0, 0, 1, 2, 3, 3, 4, 5, 42}) adv()->addLootItem(item);
    EXPECT_EQ(adv()->getLevelLootChestGoldCount(), 2);
    EXPECT_EQ(adv()->getLevelLootChestSilverCount(), 1);
    EXPECT_EQ(adv()->getLevelLootChestWoodCount(), 1);
    EXPECT_EQ(adv()->getLevelLootChestCount(), 4) << "the health ball and an id without a row are no chests";
    EXPECT_EQ(adv()->getLevelLootGoldCount(), 2 * 20 + 50);
    // Each call adds the current loot gold to the running total, 0 + 90 and then 90 + 90, so
    // calling it twice for the same loot counts that loot twice.
    EXPECT_EQ(adv()->updateAdvLevelCoin(), 90);
    EXPECT_EQ(adv()->updateAdvLevelCoin(), 180) << "the coin total runs on";
    adv()->addPerfectGold(15);
    adv()->addPerfectGold(5);
    EXPECT_EQ(adv()->getPerfectGold(), 20);
}

TEST_F(AdventureTest, GroupValueDefaultsFollowTheConditionAtTheNextResetAndBuffsAdd) {
    EXPECT_EQ(adv()->getGroupValue(), AdventureGroupValue());
    // Setting the condition only stores it; the group values are worked out from it at the next
    // reset.
    adv()->setupAdvCondition(ADV_CONDITION_AIR_DAMAGE);
    EXPECT_FLOAT_EQ(adv()->getGroupValue().airDamageRate, 1.5f) << "not before a reset";
    adv()->resetGroupValue();
    EXPECT_FLOAT_EQ(adv()->getGroupValue().airDamageRate, 3.0f);
    // These conditions leave the air rate at its default of 1.5. resetAdvManager is used here in
    // place of resetGroupValue, which shows that it resets the group values as well.
    for (AdvCondition other : {ADV_CONDITION_NONE, ADV_CONDITION_MIRROR_RECOVER, ADV_CONDITION_ONLY_DAMAGE_TYPE_2}) {
        adv()->setupAdvCondition(other);
        adv()->resetAdvManager();
        EXPECT_FLOAT_EQ(adv()->getGroupValue().airDamageRate, 1.5f) << other;
    }

    // Buffs are added to the default and not multiplied: 1.5 + 0.5 + 0.25 = 2.25. In the same way
    // the maximum rage is 500 + 100 = 600.
    adv()->buffGroupAirDamageRate(0.5f);
    adv()->buffGroupAirDamageRate(0.25f);
    adv()->buffGroupStunDamageRate(0.5f);
    adv()->buffGroupComboAttackRate(0.1f);
    adv()->buffGroupComboWait(0.5f);
    adv()->buffGroupRageDropRate(1.0f);
    adv()->buffGroupLifeRecover(0.5f);
    adv()->buffGroupInitAP(20);
    adv()->buffGroupMaxRage(100);
    const AdventureGroupValue value = adv()->getGroupValue();
    EXPECT_FLOAT_EQ(value.airDamageRate, 2.25f);
    EXPECT_FLOAT_EQ(value.stunDamageRate, 1.5f);
    EXPECT_FLOAT_EQ(value.comboAttackRate, 1.1f);
    EXPECT_FLOAT_EQ(value.comboWait, 2.0f);
    EXPECT_FLOAT_EQ(value.rageDropRate, 2.0f);
    EXPECT_EQ(value.initAP, 20);
    EXPECT_EQ(value.maxRage, 600);
    // The recovered amounts add up and the buffed rate applies to the sum: (10 + 6) * (1 + 0.5) =
    // 24.
    adv()->setupLifeRecover(10.0f);
    adv()->setupLifeRecover(6.0f);
    EXPECT_FLOAT_EQ(adv()->getGroupLifeRecover(), 24.0f);

    // Type 2 appears twice, and neither 7 nor -1 may disturb the counts of the types asked for
    // below.
    adv()->setGroupAnimalTypes(VariantList{0, 2, 2, 1, 7, -1});
    EXPECT_EQ(adv()->getGroupCountOfAnimalType(0, false), 1);
    EXPECT_EQ(adv()->getGroupCountOfAnimalType(1, false), 1);
    EXPECT_EQ(adv()->getGroupCountOfAnimalType(2, false), 2);
    EXPECT_EQ(adv()->getGroupCountOfAnimalType(3, false), 0);
    EXPECT_EQ(adv()->getGroupCountOfAnimalType(2, true), 0) << "the record keeps the player's side only";
    adv()->setGroupAnimalTypes(VariantList{1});
    EXPECT_EQ(adv()->getGroupCountOfAnimalType(2, false), 0) << "counted afresh";
}

TEST_F(AdventureTest, TheHintAssistantShowsOnRunningNormalStagesUpToTheParameter) {
    // The limit packs the level as world * 10000 + stage * 100 + level, so 10203 is world 1, stage
    // 2, level 3. It is inclusive: 0, 9, 9 gives 909 and is shown, 1, 2, 4 gives 10204 and is not.
    setConstants({{"ASSIST_SYSTEM_ENABLE_LEVEL", 10203}});
    struct Case {
        const char* name;
        bool running;
        StageType type;
        int world, stage, level;
        bool shown;
    };
    const Case cases[] = {
        {"at the limit", true, STAGE_TYPE_NORMAL, 1, 2, 3, true},
        {"below it", true, STAGE_TYPE_NORMAL, 0, 9, 9, true},
        {"above it", true, STAGE_TYPE_NORMAL, 1, 2, 4, false},
        {"not running", false, STAGE_TYPE_NORMAL, 0, 0, 0, false},
        {"elite", true, STAGE_TYPE_ELITE, 0, 0, 0, false},
        {"material", true, STAGE_TYPE_MATERIAL, 0, 0, 0, false},
        {"event", true, STAGE_TYPE_EVENT, 0, 0, 0, false},
        {"tutorial", true, STAGE_TYPE_TUTORIAL, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adv()->setIsRunningAdventure(c.running);
        adv()->setupAdvStageType(c.type);
        adv()->setupAdvWorldID(c.world);
        adv()->setupAdvStageID(c.stage);
        adv()->setupAdvLevelID(c.level);
        EXPECT_EQ(adv()->showAssistanceButton(), c.shown);
    }
}

TEST_F(AdventureTest, BossIndexIsTheEliteStageOrTheRankAmongTheWorldsBossStages) {
    // Must run before writeAdvIndex: the elite stage number comes back unchanged, and the next
    // check proves that the index table was not loaded for it.
    EXPECT_EQ(adv()->getAdvBossIndexByStageType(1, 0, 6), 6);
    EXPECT_FALSE(DataManager::getInstance()->isTableCached(AdventureManager::kAdvIndexTable))
        << "an elite stage reads no table";
    writeAdvIndex();
    struct Case {
        int type, world, stage, index;
    };
    // Boss stages 1, 2 and 4 rank 0, 1 and 2. The rest give -1: stages 0 and 3 are no boss stages,
    // stages 5 and -1 and world 3 lie outside the table, and types 2 and 4 have no boss rank.
    const Case cases[] = {{0, 0, 1, 0},  {0, 0, 2, 1},   {0, 0, 4, 2},  {0, 0, 0, -1}, {0, 0, 3, -1},
                          {0, 0, 5, -1}, {0, 0, -1, -1}, {0, 3, 1, -1}, {2, 0, 1, -1}, {4, 0, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.world << " " << c.stage);
        EXPECT_EQ(adv()->getAdvBossIndexByStageType(c.type, c.world, c.stage), c.index);
    }
}

TEST_F(AdventureTest, TheBossDialogWaitsForTheLastAreaOfTheNewestLevel) {
    writeThreeAreaLevel();
    // The elite level has a single step, so its area 0 is also its last.
    writeTable("EliteLevel1_2_3.plist", VariantMap{{"EventList", VariantList{areaStep(1, "AdvEventBoss")}}});
    PlayerManager* player = PlayerManager::getInstance();
    player->setUnlockWorld(1);
    player->setUnlockStage(2);
    player->setUnlockLevel(3);
    player->setUnlockEliteWorld(1);
    player->setUnlockEliteStage(2);
    player->setUnlockEliteLevel(4);
    // Set by hand, and setupBattleStatus is not called in this test, so the stored 7 stays put.
    // Each -1 below therefore comes from the conditions in the getter.
    adv()->setAdvBossDialogID(7);

    adv()->setupAreaID(1);
    EXPECT_EQ(adv()->getAdvBossDialogID(), -1) << "not the last area";
    adv()->setupAreaID(2);
    EXPECT_EQ(adv()->getAdvBossDialogID(), 7);
    // Unlocking level 4 makes level 3 an older one, although nothing about the running level has
    // changed.
    player->setUnlockLevel(4);
    EXPECT_EQ(adv()->getAdvBossDialogID(), -1) << "an older level";

    adv()->setupAdvStageType(STAGE_TYPE_ELITE);
    adv()->setupAreaID(0);
    EXPECT_EQ(adv()->getAdvBossDialogID(), -1) << "not the newest elite level";
    // The elite progress is tracked apart from the normal one: that stands at level 4 by now and
    // does not get in the way.
    player->setUnlockEliteLevel(3);
    EXPECT_EQ(adv()->getAdvBossDialogID(), 7);

    writeTable("QuestLevel2_3.plist", VariantMap{{"EventList", VariantList{areaStep(1, "AdvEventBoss")}}});
    adv()->setupAdvStageType(STAGE_TYPE_MATERIAL);
    EXPECT_EQ(adv()->getAdvBossDialogID(), -1) << "only normal and elite levels";
}

TEST_F(AdventureTest, TheAutoBattleSwitchIsStoredInTheBitOfItsStageType) {
    writeAdvIndex();
    AccountManager* settings = AccountManager::sharedAccountManager();
    // Keys 0 and 1 are both switched on, so that after clearing a bit for world 0 the same bit of
    // world 1 can show it was left alone.
    for (int key = 0; key < 2; ++key) {
        settings->setAdvAutoBattle(true, key, 1);
        settings->setAdvEliteAutoBattle(true, key, 3);
    }
    settings->setAdvMaterialAutoBattle(true, 2, 5);
    adv()->setEnableAutoBattle(false);

    adv()->setupAdvWorldID(0);
    adv()->setupAdvStageID(2);
    adv()->setupAdvLevelID(5);
    adv()->setupAdvStageType(STAGE_TYPE_MATERIAL);
    // Stores the current switch, off at this point, under a key and bit that depend on the type:
    // stage and level for material, world and stage for elite, world and boss index for normal.
    adv()->updateAutoBattleStatus();
    EXPECT_FALSE(settings->getAdvAuotMaterialBattle(2, 5)) << "stage 2, level bit 5";

    adv()->setupAdvStageID(3);
    adv()->setupAdvStageType(STAGE_TYPE_ELITE);
    adv()->updateAutoBattleStatus();
    EXPECT_FALSE(settings->getAdvAuotEliteBattle(0, 3)) << "world 0, stage bit 3";

    // The index table turns stage 2 into rank 1, so the bit is 1 and not 2.
    adv()->setupAdvStageID(2);  // the second boss stage
    adv()->setupAdvStageType(STAGE_TYPE_NORMAL);
    adv()->updateAutoBattleStatus();
    EXPECT_FALSE(settings->getAdvAuotBattle(0, 1)) << "world 0, boss index bit 1";

    // Clears earlier messages so that the assert check covers only the stage without a boss index.
    _app.log().clear();
    adv()->setupAdvStageID(3);  // not a boss stage
    // The switch is turned on while bit 1 is off, so a wrong write to that bit would show as a
    // change from the values saved below.
    adv()->setEnableAutoBattle(true);
    const bool before[] = {settings->getAdvAuotBattle(0, 0), settings->getAdvAuotBattle(0, 1)};
    adv()->updateAutoBattleStatus();
    EXPECT_EQ(settings->getAdvAuotBattle(0, 0), before[0]);
    EXPECT_EQ(settings->getAdvAuotBattle(0, 1), before[1]);
    EXPECT_FALSE(_app.log().contains("assert"));

    // Stage 2 has a valid boss index and the switch is still on, so if an event or tutorial level
    // stored anything there, bit 1 would turn on.
    adv()->setupAdvStageID(2);
    for (StageType type : {STAGE_TYPE_EVENT, STAGE_TYPE_TUTORIAL}) {
        adv()->setupAdvStageType(type);
        adv()->updateAutoBattleStatus();
    }
    EXPECT_FALSE(settings->getAdvAuotBattle(0, 1)) << "event and tutorial levels store nothing";
    EXPECT_FALSE(settings->getAdvAuotMaterialBattle(2, 5));
    EXPECT_TRUE(settings->getAdvAuotBattle(1, 1)) << "other worlds keep their bits";
    EXPECT_TRUE(settings->getAdvAuotEliteBattle(1, 3));
}

// Gives nearly every piece of state a value that differs from its default, resets once, and then
// checks first what must be gone and afterwards what must remain.
TEST_F(AdventureTest, ResettingEndsTheLevelAndKeepsWhatTheScreensChose) {
    writeThreeAreaLevel();
    VariantMap friendDesc{{"userid", 40}, {"facebook", "fb-40"}};
    adv()->setupAdvCondition(ADV_CONDITION_MIRROR_START_AP);
    adv()->setupAdvGroupID(3);
    adv()->setupAdvFriendDesc(friendDesc);
    // One item with a count of 1, so the pool can prove after the reset that it was neither
    // emptied nor drawn from.
    adv()->setupLevelLootBase(VariantList{slot({{2, 1}})});
    adv()->setEnableAutoBattle(true);
    adv()->setAdvBackMaterialID(4);
    adv()->setAdvBackEquipID(5);
    adv()->setAdvBackStageID(6);
    adv()->setupAreaID(2);
    adv()->setupBattleStatus();
    adv()->setLifeRateWithPosition(0, 0.0f);
    adv()->addLootItem(0);
    adv()->addPerfectGold(9);
    adv()->setupLifeRecover(3.0f);
    adv()->buffGroupInitAP(10);
    DailyQuestManager::getInstance()->addBattleData(3, 4);

    adv()->resetAdvManager();
    EXPECT_FALSE(adv()->getIsRunningAdventure());
    EXPECT_EQ(adv()->getSaveAreaID(), 0);
    EXPECT_EQ(adv()->getMaxAreaCount(), 0);
    EXPECT_EQ(adv()->getBattleMirrorGroupID(), -1);
    EXPECT_EQ(adv()->getPerfectGold(), 0);
    EXPECT_EQ(adv()->getLevelLootChestGoldCount(), 0);
    // Position 0 had fallen before the reset; three stars mean its life was filled again.
    EXPECT_EQ(adv()->getStar(), 3);
    EXPECT_FLOAT_EQ(adv()->getGroupLifeRecover(), 0.0f);
    EXPECT_EQ(adv()->getGroupValue(), AdventureGroupValue());
    // The reset reaches beyond this manager and also clears the battle data of the daily quests.
    EXPECT_EQ(DailyQuestManager::getInstance()->getBattleData(3), 0);
    adv()->setupAreaID(2);
    EXPECT_EQ(adv()->getAdvBossDialogID(), -1) << "the dialog is cleared";

    EXPECT_EQ(adv()->getAdvWorldID(), 1);
    EXPECT_EQ(adv()->getAdvStageID(), 2);
    EXPECT_EQ(adv()->getAdvLevelID(), 3);
    EXPECT_EQ(adv()->getAdvStageType(), STAGE_TYPE_NORMAL);
    EXPECT_EQ(adv()->getAdvCondition(), ADV_CONDITION_MIRROR_START_AP);
    EXPECT_EQ(adv()->getAdvGroupID(), 3);
    EXPECT_EQ(adv()->getAdvFriendDesc(), friendDesc);
    EXPECT_TRUE(adv()->isFacebookFriend());
    // The brain levels of area 2 outlive the reset although the group ID went back to -1, so the
    // group ID is what tells whether an enemy side is loaded.
    EXPECT_EQ(adv()->getBattleMirrorBrainLevelList(), (VariantList{30, 31}));
    EXPECT_TRUE(adv()->getEnableAutoBattle());
    EXPECT_EQ(adv()->getAdvBackMaterialID(), 4);
    EXPECT_EQ(adv()->getAdvBackEquipID(), 5);
    EXPECT_EQ(adv()->getAdvBackStageID(), 6);
    EXPECT_EQ(adv()->selectLootItem(0), 2) << "the loot pool stays";

    // The three back IDs have a reset of their own, as resetAdvManager leaves them alone.
    adv()->resetAdvBack();
    EXPECT_EQ(adv()->getAdvBackMaterialID(), -1);
    EXPECT_EQ(adv()->getAdvBackEquipID(), -1);
    EXPECT_EQ(adv()->getAdvBackStageID(), -1);
}

TEST_F(AdventureTest, ABattleOverClearsTheEnemySideAndTheGroupButNotTheLife) {
    writeThreeAreaLevel();
    adv()->setupAreaID(2);
    adv()->setupBattleStatus();
    adv()->setLifeRateWithPosition(2, 0.5f);
    adv()->setupLifeRecover(4.0f);
    adv()->buffGroupMaxRage(50);
    // Ends one battle and not the level: the buffed 550 falls back to 500 and the recovery to 0,
    // while the wounded position keeps 0.5 for the next area and the adventure is still running,
    // unlike after resetAdvManager.
    adv()->advBattleOver();
    EXPECT_EQ(adv()->getBattleMirrorGroupID(), -1);
    EXPECT_FLOAT_EQ(adv()->getGroupLifeRecover(), 0.0f);
    EXPECT_EQ(adv()->getGroupValue().maxRage, 500);
    EXPECT_EQ(adv()->getAdvBossDialogID(), -1);
    EXPECT_FLOAT_EQ(adv()->getLifeRateWithPosition(2), 0.5f);
    EXPECT_TRUE(adv()->getIsRunningAdventure());
}

}  // namespace
