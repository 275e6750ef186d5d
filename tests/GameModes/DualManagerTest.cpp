/*
 * Checks the duel records: the battle order of the opponent's team, lookups in the league history
 * and search results, and the group values of the two sides. Teams enter as animal descs, are
 * sorted against the animal tables the fixture writes, and are compared by their UniqueIDs. A bool
 * picks the side in the group value calls, true being the mirror side. Resetting returns both
 * sides to their defaults and also clears battle counters kept by the daily quests.
 */
#include <gtest/gtest.h>

#include "GameModes/DualManager.h"
#include "ModeRecordsFixture.h"
#include "PlayerManager/DailyQuestManager.h"

namespace {

class DuelTest : public ModeRecordsFixture {
protected:
    static DualManager* duel() { return DualManager::getInstance(); }
    // The UniqueIDs (element 16) of a team, in order.
    static VariantList uniqueIDs(const VariantList& team) {
        // Index 16 is the last of a desc's 17 values, where animalDesc puts the UniqueID.
        VariantList ids;
        for (const Variant& desc : team) ids.push_back(desc.at(16));
        return ids;
    }
};

TEST_F(DuelTest, TheOpponentsTeamIsOrderedByPositionLifeArmourThenAnimalID) {
    // The descs carry just kind and experience; position, life and armour come from these tables,
    // so they must be written before sorting.
    writeAnimalKinds();
    struct Case {
        const char* name;
        VariantList before;
        VariantList after;  // UniqueIDs
    };
    // Foxes stand at position 1 and the owl at 0. Each 100 experience adds a level and 100 life,
    // so 200, 100 and 0 experience come out as 3, 2, 1. In the mixed team the owl (3) leads; the
    // fox (4) and hare (1) tie on life and armour and go by kind, 0 before 3; the fox with more
    // life (2) is last.
    const Case cases[] = {
        {"lower position first", {animalDesc(0, 0, 1), animalDesc(1, 0, 2)}, {2, 1}},
        {"lower life first", {animalDesc(0, 200, 1), animalDesc(0, 100, 2), animalDesc(0, 0, 3)}, {3, 2, 1}},
        {"lower armour first", {animalDesc(2, 0, 1), animalDesc(0, 0, 2)}, {2, 1}},
        {"ties go by animal id", {animalDesc(3, 0, 1), animalDesc(0, 0, 2)}, {2, 1}},
        {"identical keys keep their order", {animalDesc(0, 0, 5), animalDesc(0, 0, 4), animalDesc(0, 0, 6)}, {5, 4, 6}},
        {"a mixed team",
         {animalDesc(3, 0, 1), animalDesc(0, 100, 2), animalDesc(1, 0, 3), animalDesc(0, 0, 4)},
         {3, 4, 1, 2}},
        {"one desc", {animalDesc(2, 0, 9)}, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sort works in place, so each case sorts a copy of its constant input.
        VariantList team = c.before;
        duel()->bubbleSortGroup(team);
        EXPECT_EQ(uniqueIDs(team), c.after);
    }
}

TEST_F(DuelTest, TheDuelTargetIsTheSortedPetListWithoutShortDescs) {
    writeAnimalKinds();
    VariantList shortDesc = animalDesc(1, 0, 8);
    // Dropping the last value leaves 16 of 17, so the desc is skipped. The message names it by its
    // place in the petlist, 1.
    shortDesc.pop_back();
    duel()->setupDualByDesc(VariantMap{{"petlist", VariantList{animalDesc(0, 0, 1), shortDesc, animalDesc(1, 0, 2)}}});
    EXPECT_EQ(uniqueIDs(duel()->getDualTarget()), (VariantList{2, 1}));
    EXPECT_TRUE(_app.log().contains("opponent animal 1 has 16 of 17 values"));

    // A reply without a petlist replaces the earlier team with an empty one instead of keeping it.
    duel()->setupDualByDesc(VariantMap{{"userid", 5}});
    EXPECT_TRUE(duel()->getDualTarget().empty()) << "no petlist";
}

TEST_F(DuelTest, LeagueHistoryEntriesComeFromTheThreeListsOnly) {
    const VariantMap first{{"nickname", "Orla"}};
    const VariantMap third{{"nickname", "Pip"}};
    duel()->setLeagueHistory(VariantMap{{"list1", VariantList{first, VariantMap{{"nickname", "Tam"}}}},
                                        {"list3", VariantList{third}},
                                        {"list4", VariantList{first}}});
    // Lists are numbered from 1, entries within a list from 0.
    EXPECT_EQ(duel()->getLeagueHistory(1, 0), first);
    EXPECT_EQ(duel()->getLeagueHistory(3, 0), third);
    struct Case {
        int list, index;
    };
    // Lists 0 and 4 are outside 1 to 3, even though a list4 was sent. Indexes -1 and 2 miss the
    // two entries of list1, and list2 was not in the reply.
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{1, -1}, Case{1, 2}, Case{2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.list << " " << c.index);
        EXPECT_TRUE(duel()->getLeagueHistory(c.list, c.index).empty());
    }
}

TEST_F(DuelTest, SearchResultsAreFoundByUserID) {
    duel()->setDuelSearchResult(VariantList{VariantMap{{"userid", 4}, {"cup", 1}},
                                            VariantMap{{"userid", 7}, {"cup", 2}},
                                            VariantMap{{"userid", 7}, {"cup", 3}}});
    // Two results share user 7; the first one, with cup 2, wins.
    EXPECT_EQ(duel()->getDuelTargetByUserID(7)["cup"].asInt(), 2);
    EXPECT_TRUE(duel()->getDuelTargetByUserID(9).empty());
}

TEST_F(DuelTest, EachSideKeepsItsOwnGroupValueAndResetsToTheDefaults) {
    // Buffs add up per side: air damage goes from the default 1.5 to 2.0 on the mirror side alone,
    // and initAP reaches 30 + 5 = 35. Life recovery is a base raised by a rate, so the mirror side
    // gets 4 * (1 + 1) = 8 and the unbuffed side stays at 10.
    duel()->buffGroupAirDamageRate(0.5f, true);
    duel()->buffGroupComboWait(1.0f, false);
    duel()->buffGroupInitAP(30, true);
    duel()->buffGroupInitAP(5, true);
    duel()->setupLifeRecover(10.0f, false);
    duel()->setupLifeRecover(4.0f, true);
    duel()->buffGroupLifeRecover(1.0f, true);
    duel()->setGroupAnimalTypes(VariantList{1, 1, 0}, true);
    duel()->setGroupAnimalTypes(VariantList{1}, false);
    EXPECT_FLOAT_EQ(duel()->getGroupValue(true).airDamageRate, 2.0f);
    EXPECT_FLOAT_EQ(duel()->getGroupValue(false).airDamageRate, 1.5f);
    EXPECT_FLOAT_EQ(duel()->getNormalGroupValue().comboWait, 2.5f);
    EXPECT_EQ(duel()->getMirrorGroupValue().initAP, 35);
    EXPECT_FLOAT_EQ(duel()->getGroupLifeRecover(false), 10.0f);
    EXPECT_FLOAT_EQ(duel()->getGroupLifeRecover(true), 8.0f);
    EXPECT_EQ(duel()->getGroupCountOfAnimalType(1, true), 2);
    EXPECT_EQ(duel()->getGroupCountOfAnimalType(1, false), 1);
    EXPECT_EQ(duel()->getGroupCountOfAnimalType(5, true), 0);

    duel()->resetGroupValue();
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        EXPECT_EQ(duel()->getGroupValue(mirror), AdventureGroupValue());
        EXPECT_FLOAT_EQ(duel()->getGroupValue(mirror).airDamageRate, 1.5f);
        // The rate is buffed once more so that a leftover base would show: 4 would come back as 8.
        duel()->buffGroupLifeRecover(1.0f, mirror);
        EXPECT_FLOAT_EQ(duel()->getGroupLifeRecover(mirror), 0.0f) << "the base is 0 again";
    }
}

TEST_F(DuelTest, ResettingEndsTheDuelAndItsBattleCounters) {
    duel()->setLoseCup(12);
    duel()->setDuelUserID(77);
    duel()->setRunningDual(true);
    duel()->buffGroupMaxRage(100, false);
    // This counter lives in another manager, and resetting the duel has to clear it too.
    DailyQuestManager::getInstance()->addBattleData(3, 2);
    duel()->resetDualManager();
    EXPECT_EQ(duel()->getLoseCup(), 0);
    EXPECT_EQ(duel()->getDuelUserID(), -1);
    EXPECT_FALSE(duel()->getRunningDual());
    EXPECT_EQ(duel()->getGroupValue(false).maxRage, 500);
    EXPECT_EQ(DailyQuestManager::getInstance()->getBattleData(3), 0);
    EXPECT_FALSE(duel()->isDataTestEnable());
}

}  // namespace
