/*
 * Fills small experience and VIP tables and checks what the player manager works out from them:
 * levels, experience inside and up to the next level, caps and feature unlocks. Star records and
 * the event draw settings are checked as well, and these use no table values. A test that needs
 * other rows writes them over those of SetUp before its first call to pm(), which builds the
 * manager. The last test swaps the rows under a manager already in use.
 */
#include "PlayerFixture.h"

namespace {

class LevelVip : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The other columns grow with the row number, so a lookup that lands on the wrong row
        // shows up in its value: row 3 gives stamina 33 and animal level 30.
        VariantList levels;
        const int thresholds[] = {0, 100, 300, 600};
        for (int i = 0; i < 4; ++i) {
            levels.push_back(
                row({{"PlayerExp", thresholds[i]}, {"PlayerMaxEnergy", 30 + i}, {"AnimalMaxLevel", 10 * i}}));
        }
        writeTable("PlayerExpList.plist", levels);
        writeTable("VipList.plist", VariantList{row({{"VipExp", 0}, {"SkillPointsNum", 10}}),
                                                row({{"VipExp", 50}, {"SkillPointsNum", 12}}),
                                                row({{"VipExp", 200}, {"SkillPointsNum", 15}})});
    }
};

TEST_F(LevelVip, PlayerLevelWalksTheThresholds) {
    struct Case {
        int exp, level, inside, next, maxEnergy;
    };
    // With 250 the player is past 100 but not 300: level 1, 150 inside the level, 50 to go. From
    // the last threshold on, both experience values read 0, since no further row exists. A
    // negative value stays at level 0 and measures its distance to threshold 0, so -5 needs 5.
    const Case cases[] = {
        {0, 0, 0, 100, 30},   {99, 0, 99, 1, 30}, {100, 1, 0, 200, 31}, {250, 1, 150, 50, 31},
        {599, 2, 299, 1, 32}, {600, 3, 0, 0, 33}, {10000, 3, 0, 0, 33}, {-5, 0, -5, 5, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(pm().getPlayerLevelByExp(c.exp), c.level);
        EXPECT_EQ(pm().getPlayerCurrentLevelExpByExp(c.exp), c.inside);
        EXPECT_EQ(pm().getPlayerNextExpByExp(c.exp), c.next);
        EXPECT_EQ(pm().getPlayerMaxEnergyByExp(c.exp), c.maxEnergy);
    }
    // From here the getters without an argument are used, which work on the stored experience. 700
    // is past the last threshold, 600.
    pm().addPlayerExp(700);
    EXPECT_EQ(pm().getPlayerLevel(), 3);
    EXPECT_EQ(pm().getPlayerNextExp(), 0);
    EXPECT_EQ(pm().getPlayerMaxEnergy(), 33);
    EXPECT_EQ(pm().getPlayerMaxAnimalLevel(), 30);
}

TEST_F(LevelVip, VipLevelWalksTheThresholds) {
    struct Case {
        int exp, level, current, next, skillPoints;
        bool max;
    };
    // At 120 the level is 1, with 120 - 50 = 70 gained and 200 - 120 = 80 missing. The last row
    // counts as the maximum as soon as its threshold is met, and then current and next both read
    // 0.
    const Case cases[] = {
        {0, 0, 0, 50, 10, false},    {49, 0, 49, 1, 10, false}, {50, 1, 0, 150, 12, false},
        {120, 1, 70, 80, 12, false}, {200, 2, 0, 0, 15, true},  {500, 2, 0, 0, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        pm().setVipExp(c.exp);
        EXPECT_EQ(pm().getVipLevel(), c.level);
        EXPECT_EQ(pm().getVipCurrentExp(), c.current);
        EXPECT_EQ(pm().getVipNextExp(), c.next);
        EXPECT_EQ(pm().getMaxSkillPointsNum(), c.skillPoints);
        EXPECT_EQ(pm().isVipMax(), c.max);
    }
}

TEST_F(LevelVip, EmptyTablesGiveLevelZero) {
    writeTable("PlayerExpList.plist", VariantList{});
    writeTable("VipList.plist", VariantList{});
    // With the rows of SetUp 90 would be VIP level 1. An empty list gives level 0 and must not
    // count as the maximum, though no higher row exists.
    pm().setVipExp(90);
    EXPECT_EQ(pm().getPlayerLevelByExp(500), 0);
    EXPECT_EQ(pm().getPlayerNextExpByExp(500), 0);
    EXPECT_EQ(pm().getVipLevel(), 0);
    EXPECT_FALSE(pm().isVipMax());
    EXPECT_EQ(pm().getPlayerMaxEnergy(), 0);
}

TEST_F(LevelVip, FeaturesOpenAboveTheirFixedLevels) {
    VariantList levels;
    // Level n starts at n * 10 experience, and 40 rows are enough to reach level 29, the highest
    // one tested.
    for (int level = 0; level < 40; ++level) levels.push_back(row({{"PlayerExp", level * 10}}));
    writeTable("PlayerExpList.plist", levels);
    struct Case {
        int level;
        bool blackMarket, material, pvp, rift;
    };
    // The levels come in pairs around each switch: 8 and 9, 12 and 13, 18 and 19, 28 and 29.
    // Levels count from 0.
    const Case cases[] = {
        {8, false, false, false, false}, {9, true, false, false, false}, {12, true, false, false, false},
        {13, true, true, false, false},  {18, true, true, false, false}, {19, true, true, true, false},
        {28, true, true, true, false},   {29, true, true, true, true},
    };
    int exp = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // addPlayerExp adds to what is stored, so only the difference is passed: going from level
        // 8 to 9 adds 90 - 80 = 10.
        pm().addPlayerExp(c.level * 10 - exp);
        exp = c.level * 10;
        ASSERT_EQ(pm().getPlayerLevel(), c.level);
        EXPECT_EQ(pm().isBlackMarketUnlock(), c.blackMarket);
        EXPECT_EQ(pm().isMaterialLevelUnlock(), c.material);
        EXPECT_EQ(pm().isPVPUnlock(), c.pvp);
        EXPECT_EQ(pm().isRiftLevelUnlock(), c.rift);
    }
}

TEST_F(LevelVip, StarsAreKeptPerMapAndStageKey) {
    pm().setLevelStar(10203, 3);
    // The later, lower result replaces the 3; the best one is not kept. Normal and elite stars are
    // separate records, so 10203 still reads 0 as elite.
    pm().setLevelStar(10203, 2);
    pm().setEliteStar(10204, 1);
    EXPECT_EQ(pm().getLevelStar(10203), 2);
    EXPECT_EQ(pm().getEliteStar(10203), 0);
    EXPECT_EQ(pm().getEliteStar(10204), 1);
    EXPECT_EQ(pm().getLevelStar(99), 0);
}

TEST_F(LevelVip, EventDrawInfoStoresTheListsWhetherEnabledOrNot) {
    const VariantList today{1, 2};
    const VariantList week{3};
    pm().setEventDrawInfo(
        VariantMap{{"enable", true}, {"jewel", 280}, {"pictureid", 4}, {"today_list", today}, {"week_list", week}});
    EXPECT_TRUE(pm().isEventDrawEnable());
    EXPECT_EQ(pm().getEventDrawCost(), 280);
    EXPECT_EQ(pm().getEventDrawPictureID(), 4);
    EXPECT_EQ(pm().getVipDrawTodayList(), VariantList{today});

    // Switched off, cost and picture read 0 although 280 and 4 are passed again. The two lists
    // trade places to prove that they are still replaced.
    pm().setEventDrawInfo(
        VariantMap{{"enable", false}, {"jewel", 280}, {"pictureid", 4}, {"today_list", week}, {"week_list", today}});
    EXPECT_FALSE(pm().isEventDrawEnable());
    EXPECT_EQ(pm().getEventDrawCost(), 0);
    EXPECT_EQ(pm().getEventDrawPictureID(), 0);
    // The received list sits as a single element inside the returned one, so index 0 is compared
    // with the whole list.
    ASSERT_EQ(pm().getVipDrawTodayList().size(), 1u);
    EXPECT_EQ(pm().getVipDrawTodayList()[0], Variant(week));
    EXPECT_EQ(pm().getVipDrawWeekList()[0], Variant(today));
}

}  // namespace

TEST_F(LevelVip, AReloadOfTheTableCacheIsFollowedWithoutAResetPlist) {
    // Asking first makes this manager use the old rows; a level table kept inside it from that
    // call would then be noticed below.
    const int before = pm().getPlayerLevelByExp(250);
    // The data update empties the cache and a new bundle brings other rows.
    DataManager::getInstance()->resetDefaultConfigFiles();
    writeTable("PlayerExpList.plist", VariantList{row({{"PlayerExp", 0}, {"PlayerMaxEnergy", 30}}),
                                                  row({{"PlayerExp", 10}, {"PlayerMaxEnergy", 31}}),
                                                  row({{"PlayerExp", 20}, {"PlayerMaxEnergy", 32}})});
    // 250 was level 1 with the rows of SetUp; it passes all of 0, 10 and 20, which gives the last
    // row, 2.
    EXPECT_NE(pm().getPlayerLevelByExp(250), before);
    EXPECT_EQ(pm().getPlayerLevelByExp(250), 2);
}
