/*
 * Checks the rift records: hit points of the player's animals, the opponent's team, the loot
 * totals and the group values of both sides. An opponent reply is filtered for short rows and
 * sorted into battle order, after which the getters take an index into the sorted team while each
 * animal still remembers its place in the server's list. Bad indexes and malformed entries are
 * logged and answered with fallback values. The player's hit points are kept by UniqueID,
 * separately from the opponent's team.
 */
#include <gtest/gtest.h>

#include "GameModes/RiftManager.h"
#include "ModeRecordsFixture.h"

namespace {

class RiftTest : public ModeRecordsFixture {
protected:
    static RiftManager* rift() { return RiftManager::getInstance(); }

    // A server row: the desc, the leader flag and the hit points.
    static VariantList enemyRow(int animalID, int exp, int uniqueID, bool leader, int hp) {
        // The two extra values make a row of 19: the leader flag at index 17 and the hit points at
        // 18, after the 17 of the desc.
        VariantList row = animalDesc(animalID, exp, uniqueID);
        row.push_back(leader ? 1 : 0);
        row.push_back(hp);
        return row;
    }
    // The user ID is derived from the stage, 904 for stage 4, so a test can tell which reply an
    // opponent came from.
    static VariantMap opponent(int stage, const VariantList& rows) {
        return VariantMap{{"stageid", stage},    {"reset", 2},      {"userid", 900 + stage},
                          {"nickname", "Vesna"}, {"userexp", 4400}, {"petlist", rows}};
    }
};

TEST_F(RiftTest, AFreshRecordIsNotLoadedAndNotRunning) {
    // What the getters give before a reply has arrived: -1 for the stage and the star, 0 for the
    // resets and the team size.
    EXPECT_FALSE(rift()->getIsRuningRift());
    EXPECT_EQ(rift()->getCurrentStageID(), -1);
    EXPECT_EQ(rift()->getLeftResetCount(), 0);
    EXPECT_EQ(rift()->getRiftStar(), -1);
    EXPECT_EQ(rift()->getMinRiftLevel(), 19);
    EXPECT_EQ(rift()->getEnemyAnimalCount(), 0);
    EXPECT_EQ(rift()->getGroupValue(true), AdventureGroupValue());
}

TEST_F(RiftTest, TheTeamsHitPointsComeFromTheStartUpAndUnknownAnimalsAreWhole) {
    // Two of the four entries are usable: animal 11 with 40 and animal 13 with 0. The one-value
    // list and the map are skipped and logged.
    rift()->loadTeamRiftInfo(
        VariantMap{{"list", VariantList{VariantList{11, 40}, VariantList{12}, VariantMap{}, VariantList{13, 0}}}});
    EXPECT_EQ(_app.log().count("is not a [UniqueID, hit points] pair"), 2u);
    // A stored 0 is a real value and must stay distinct from an unknown animal, which reads 100.
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(11), 40);
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(13), 0);

    // Asking for an unknown animal stores it with 100, and this is why the write of 25 below takes
    // effect. Animal 77 is written before it was ever asked for, so that write is lost.
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(12), 100) << "a short pair was skipped";
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(12), 100);
    rift()->setPlayerAnimalHp(25, 12);
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(12), 25) << "the first ask stored an entry";

    rift()->setPlayerAnimalHp(0, 77);
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(77), 100) << "setting an unknown animal changes nothing";

    rift()->resetTeamRiftInfo();
    // These reads store entries for the three animals again, so the next load has something to
    // empty.
    for (int uniqueID : {11, 12, 13}) EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(uniqueID), 100) << uniqueID;

    rift()->loadTeamRiftInfo(VariantMap{});
    // Had the reply left animal 11 in place, this write would stick and the read would give 5.
    rift()->setPlayerAnimalHp(5, 11);
    EXPECT_EQ(rift()->getPlayerAnimalHpByUniqueID(11), 100) << "a reply without a list empties the team";
}

TEST_F(RiftTest, TheOpponentsTeamKeepsItsServerPlacesWhateverTheOrder) {
    writeAnimalKinds();
    VariantList shortRow = enemyRow(1, 0, 8, false, 100);
    shortRow.pop_back();
    // This row has one value too many. It is kept, but the surplus 555 must not turn up as the
    // animal's rift ID, which is checked below to be its place, 1.
    VariantList longRow = enemyRow(0, 100, 22, false, 80);
    longRow.push_back(555);
    // The four rows hold server places 0 to 3. The short row at place 2 is dropped, and the owl
    // behind it keeps place 3 instead of moving up.
    rift()->loadEnemyTeamRiftInfo(
        opponent(4, VariantList{enemyRow(-1, 0, 20, false, 100), longRow, shortRow, enemyRow(1, 0, 23, true, 55)}));
    EXPECT_EQ(rift()->getCurrentStageID(), 4);
    EXPECT_EQ(rift()->getLeftResetCount(), 2);
    EXPECT_EQ(rift()->getEnemyID(), 904);
    EXPECT_EQ(rift()->getEnemyName(), "Vesna");
    EXPECT_EQ(rift()->getEnemyExp(), 4400);
    EXPECT_TRUE(_app.log().contains("opponent animal 2 has 18 of 19 values"));

    // The empty place with animal ID -1 still counts as a member, so three of the four rows
    // remain.
    ASSERT_EQ(rift()->getEnemyAnimalCount(), 3);
    // The owl first, the fox next, the empty place (-1) last.
    const int ids[] = {1, 0, -1};
    // The server places in sorted order: the owl came at 3, the fox at 1, the empty place at 0.
    const int riftIDs[] = {3, 1, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rift()->getEnemyAnimalIDByIndex(i), ids[i]);
        EXPECT_EQ(rift()->getEnemyAnimalRiftIDByIndex(i), riftIDs[i]);
        EXPECT_EQ(rift()->getEnemyAnimalDescByIndex(i).size(), RiftManager::kEnemyEntryLength);
    }
    // Indexes here follow the sorted team: 0 is the owl with 55 hit points, 1 the fox with 80.
    EXPECT_TRUE(rift()->isEnemyAnimalLeaderByIndex(0));
    EXPECT_FALSE(rift()->isEnemyAnimalLeaderByIndex(1));
    EXPECT_EQ(rift()->getEnemyAnimalHpByIndex(0), 55);
    EXPECT_EQ(rift()->getEnemyAnimalHpByIndex(1), 80);
    EXPECT_EQ(rift()->getEnemyAnimalExpByIndex(1), 100);
    EXPECT_EQ(rift()->getEnemyAnimalSkill0ByIndex(1), 1);
    EXPECT_EQ(rift()->getEnemyAnimalEquip2ByIndex(1), -1);
    rift()->setEnemyAnimalHp(10, 1);
    EXPECT_EQ(rift()->getEnemyAnimalHpByIndex(1), 10);
}

TEST_F(RiftTest, ANegativeAnimalIDSortsLastAndTheRestFollowTheDuelOrder) {
    writeAnimalKinds();
    // The owl (4) leads by position. The foxes follow by life, 5 with no experience before 2 with
    // 100, and the two negative IDs go last in the order they came, 1 then 3.
    VariantList team{animalDesc(-1, 0, 1), animalDesc(0, 100, 2), animalDesc(-1, 0, 3), animalDesc(1, 0, 4),
                     animalDesc(0, 0, 5)};
    rift()->bubbleSortGroup(team);
    VariantList order;
    for (const Variant& desc : team) order.push_back(desc.at(16));
    EXPECT_EQ(order, (VariantList{4, 5, 2, 1, 3}));
}

TEST_F(RiftTest, AFinishedRiftEmptiesTheTeamAndKeepsTheLastOpponent) {
    writeAnimalKinds();
    rift()->loadEnemyTeamRiftInfo(opponent(3, VariantList{enemyRow(0, 0, 1, true, 100)}));
    VariantMap finished = opponent(15, VariantList{enemyRow(1, 0, 2, true, 100)});
    // The user and the name differ from the first reply, so the expectations show that the old
    // opponent is kept while stage and reset count are taken from the new reply.
    finished["userid"] = 1;
    finished["nickname"] = "Other";
    finished["reset"] = 0;
    rift()->loadEnemyTeamRiftInfo(finished);
    EXPECT_EQ(rift()->getEnemyAnimalCount(), 0);
    EXPECT_EQ(rift()->getCurrentStageID(), 15);
    EXPECT_EQ(rift()->getLeftResetCount(), 0);
    EXPECT_EQ(rift()->getEnemyID(), 903);
    EXPECT_EQ(rift()->getEnemyName(), "Vesna");
    EXPECT_EQ(rift()->getEnemyExp(), 4400);
}

TEST_F(RiftTest, AnIndexOutsideTheTeamOrTheLootReadsMinusOneAndWritesNothing) {
    writeAnimalKinds();
    // The team has one animal, so index 0 is the single valid one.
    rift()->loadEnemyTeamRiftInfo(opponent(0, VariantList{enemyRow(0, 0, 1, true, 70)}));
    EXPECT_EQ(rift()->getEnemyAnimalIDByIndex(1), -1);
    EXPECT_EQ(rift()->getEnemyAnimalHpByIndex(-1), -1);
    EXPECT_FALSE(rift()->isEnemyAnimalLeaderByIndex(3));
    // The desc getter returns a list, so its answer for a bad index is an empty one instead of -1.
    EXPECT_TRUE(rift()->getEnemyAnimalDescByIndex(1).empty());
    rift()->setEnemyAnimalHp(0, 1);
    EXPECT_EQ(rift()->getEnemyAnimalHpByIndex(0), 70);
    EXPECT_EQ(rift()->getRiftLootIDByIndex(0), -1);
    EXPECT_EQ(rift()->getRiftLootNumByIndex(0), -1);
    // A bad index is also logged with the name of the getter or setter that was asked, which makes
    // the caller's mistake traceable.
    for (const char* function : {"getEnemyAnimalIDByIndex", "getEnemyAnimalHpByIndex", "isEnemyAnimalLeaderByIndex",
                                 "getEnemyAnimalDescByIndex", "setEnemyAnimalHp", "getRiftLootIDByIndex"})
        EXPECT_TRUE(_app.log().contains(std::string("function:") + function)) << function;
}

TEST_F(RiftTest, LootTotalsCountChestsAndGoldByTheirItemClass) {
    // The totals look up each item's class, so the loot table has to be in place before they are
    // asked for.
    writeLootTable();
    // Chests: 2 of item 0 and 1 of item 2 make 3. Gold: 5 of item 3 and 1 of item 4 make 6. The
    // health balls and item 42, which has no row, add to neither total but stay in the list. The
    // single-value entry is dropped, leaving 6 of 7.
    rift()->setupRiftByDesc(
        VariantMap{{"riftloot", VariantList{VariantList{0, 2}, VariantList{2, 1}, VariantList{3, 5}, VariantList{4},
                                            VariantList{4, 1}, VariantList{5, 3}, VariantList{42, 9}}}});
    EXPECT_TRUE(_app.log().contains("rift loot: entry 3 is not an [item id, count] pair"));
    ASSERT_EQ(rift()->getRiftLootCount(), 6);
    EXPECT_EQ(rift()->getRiftLootIDByIndex(2), 3);
    EXPECT_EQ(rift()->getRiftLootNumByIndex(2), 5);
    EXPECT_EQ(rift()->getRiftLootChestCount(), 3);
    EXPECT_EQ(rift()->getRiftLootGoldCount(), 6) << "gold counts pieces, not their value";
    // A desc without riftloot clears the previous loot.
    rift()->setupRiftByDesc(VariantMap{});
    EXPECT_EQ(rift()->getRiftLootCount(), 0);
}

TEST_F(RiftTest, ResettingEndsTheFightAndBothGroupValues) {
    rift()->setIsRuningRift(true);
    rift()->setRiftStar(2);
    // Both sides are changed, so the reset has to restore each of them.
    rift()->buffGroupStunDamageRate(0.5f, false);
    rift()->buffGroupRageDropRate(0.5f, true);
    rift()->setupLifeRecover(6.0f, true);
    rift()->setGroupAnimalTypes(VariantList{2, 2}, true);
    EXPECT_EQ(rift()->getGroupCountOfAnimalType(2, true), 2);
    EXPECT_EQ(rift()->getGroupCountOfAnimalType(2, false), 0);
    EXPECT_FLOAT_EQ(rift()->getGroupLifeRecover(true), 6.0f);
    rift()->resetRiftManager();
    EXPECT_FALSE(rift()->getIsRuningRift());
    EXPECT_EQ(rift()->getRiftStar(), -1);
    EXPECT_EQ(rift()->getGroupValue(false), AdventureGroupValue());
    EXPECT_EQ(rift()->getGroupValue(true), AdventureGroupValue());
    EXPECT_FLOAT_EQ(rift()->getGroupLifeRecover(true), 0.0f);

    // Stage, reset count and running flag are set again after the reset so that init has something
    // to clear; it puts the record back to its fresh values and returns true.
    rift()->setCurrentStageID(6);
    rift()->setLeftResetCount(3);
    rift()->setIsRuningRift(true);
    EXPECT_TRUE(rift()->init());
    EXPECT_FALSE(rift()->getIsRuningRift());
    EXPECT_EQ(rift()->getCurrentStageID(), -1);
    EXPECT_EQ(rift()->getLeftResetCount(), 0);
}

}  // namespace
