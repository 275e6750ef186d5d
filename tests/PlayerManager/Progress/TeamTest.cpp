/*
 * Checks the teams of the player manager: sorting, leaders, members, the clean-up of the rift team
 * and the limits set by player level. Three kinds of id meet here. Teams store unique ids,
 * setGroupMember takes a list id, which is an index into the pet list, and a leader is stored as a
 * position within its team. In a team -1 is an empty place and -2 the adventure friend. Adventure
 * and rift data live in shared managers outside the player manager, so they are set up separately
 * from the status reply.
 */
#include <gtest/gtest.h>

#include "GameModes/AdventureManager.h"
#include "GameModes/GameModeRecords.h"
#include "GameModes/RiftManager.h"
#include "PlayerStateFixture.h"

namespace {

// Kinds: 0 fox and 2 elk stand at position 1, 1 owl at position 0. Life is
// 400 + 100 a level, armour 50 (elk 60). Levels: 100 experience each.
VariantMap kindAttributes(double armour) {
    // A row without an AddValue adds nothing, so armour and the rates keep their initial values
    // while life grows with the level.
    const VariantList flat{VariantMap{{"level", 99}}};
    return VariantMap{
        {"InitValue",
         VariantList{VariantMap{{"Life", 400.0}, {"LifeRate", 1.0}, {"Armor", armour}, {"ArmorRate", 1.0}}}},
        {"DeltaValue", VariantList{VariantMap{{"Life", VariantList{VariantMap{{"level", 99}, {"AddValue", 100.0}}}},
                                              {"LifeRate", flat},
                                              {"Armor", flat},
                                              {"ArmorRate", flat}}}}};
}

// The fox also has rarity 1 (life 300) and 2 (life 1000), and star rows
// adding 100 (star 0 and 2) or 999 (star 1) life a level.
VariantMap foxAttributes() {
    VariantMap fox = kindAttributes(50.0);
    const VariantMap rare0 = fox["InitValue"].asList()[0].asMap();
    VariantMap rare1 = rare0, rare2 = rare0;
    rare1["Life"] = 300.0;
    rare2["Life"] = 1000.0;
    // The place in this list is the rarity. The three lives differ, so reading the wrong rarity
    // shows up in the sort.
    fox["InitValue"] = VariantList{rare0, rare1, rare2};
    const VariantMap star0 = fox["DeltaValue"].asList()[0].asMap();
    VariantMap star1 = star0;
    star1["Life"] = VariantList{VariantMap{{"level", 99}, {"AddValue", 999.0}}};
    fox["DeltaValue"] = VariantList{star0, star1, star0};
    return fox;
}

// Builds an animal as the status reply lists it: animal id at index 0, experience at 1, rarity at
// 2, star at 3 and the unique id last, at 16. The tests below depend on these places.
VariantList desc(int animalID, int uniqueID, int exp, int rare = 0, int star = 0) {
    return VariantList{animalID, exp, rare, star, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID};
}

class Teams : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Fox"}, {"PositionID", 1}},
                                                  VariantMap{{"Name", "Owl"}, {"PositionID", 0}},
                                                  VariantMap{{"Name", "Elk"}, {"PositionID", 1}}});
        writeTable(
            "AllAnimalAttribute.plist",
            VariantMap{{"NormalAttribute", VariantList{foxAttributes(), kindAttributes(50.0), kindAttributes(60.0)}}});
        VariantList exp;
        // The entries are total experience, not steps: 1900 is level 19 and 1800 is level 18,
        // which the rift tests use to stand on either side of the floor.
        for (int level = 0; level < 30; ++level) exp.push_back(level * 100);
        writeTable("ExpList_0.plist", exp);
        // Done before a test as well as after it, so that a friend or a fallen animal recorded
        // elsewhere cannot change the result.
        GameModeRecords::destroyForTest();
    }
    void TearDown() override {
        GameModeRecords::destroyForTest();
        PlayerStateFixture::TearDown();
    }

    // List ids 0..4: 7 fox level 1, 3 fox, 5 owl, 9 fox, 11 elk (level 0).
    void loadTeams(const VariantList& teams, const VariantList& leaders) {
        // The order of petlist makes the list ids, so list id 2 is the owl with unique id 5. The
        // two numbers differ for all five animals, and a mix-up of them gives a wrong result.
        loadStatus(
            {{"petlist", VariantList{desc(0, 7, 100), desc(0, 3, 0), desc(1, 5, 0), desc(0, 9, 0), desc(2, 11, 0)}},
             {"teamlist", teams},
             {"leadlist", leaders}});
    }
};

TEST_F(Teams, SortKeysAreTheAttributesTheOrderRests) {
    loadTeams({}, {});
    // 100 experience is level 1, so life is 400 + 1 x 100 = 500; the next fox is level 0 and stays
    // at 400.
    EXPECT_EQ(pm().getAnimalHPByListID(0), 500);
    EXPECT_EQ(pm().getAnimalHPByListID(1), 400);
    EXPECT_EQ(pm().getAnimalDefendByListID(4), 60);
    EXPECT_EQ(pm().getAnimalPositionIDByListID(2), 0);
}

TEST_F(Teams, OrderPutsFilledPositionsFirstByPositionLifeArmourAndListID) {
    loadTeams({}, {});
    // An elk: life 400, armour 60.
    AdventureManager::getInstance()->setupAdvFriendDesc(VariantMap{{"userid", 40}, {"petdesc", desc(2, 0, 0)}});
    struct Case {
        const char* name;
        VariantList before, after;
    };
    const Case cases[] = {
        {"lower life first", {-1, 7, -1, 3}, {3, 7, -1, -1}},
        {"equal keys: lower list id first", {9, 3}, {3, 9}},
        {"lower armour first", {11, 9}, {9, 11}},
        {"lower position first", {7, 3, 5}, {5, 3, 7}},
        {"an id no longer owned sorts as empty", {42, 7, -1, 3}, {3, 7, 42, -1}},
        {"the friend sorts by its own animal", {-2, 3, 7, 5}, {5, 3, -2, 7}},
        {"empty and short lists", {-1}, {-1}},
    };
    // The later keys matter only on a tie. In {-2, 3, 7, 5} owl 5 leads by position 0; fox 3 and
    // the friend both have life 400, so armour 50 goes before 60; fox 7 with life 500 comes last.
    // In {9, 3} all attributes are equal and list id 1 goes before 3. An unowned 42 ties with -1,
    // and the two keep their order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariantList list = c.before;
        pm().bubbleSortGroup(list);
        EXPECT_EQ(list, c.after);
    }

    // A fox of rarity 1 and star 2 at level 2 (life 300 + 2 x 100) ties with
    // fox 7 (level 1, 400 + 100) on every key, its animal id 0 with list id
    // 0: the pair stays as it is, in either order. Reading the level, the
    // rarity or the star from the wrong element, or another last key, breaks
    // the tie one way or the other.
    AdventureManager::getInstance()->setupAdvFriendDesc(
        VariantMap{{"userid", 40}, {"petdesc", desc(0, 77, 200, 1, 2)}});
    for (const VariantList& tied : {VariantList{-2, 7}, VariantList{7, -2}}) {
        VariantList list = tied;
        pm().bubbleSortGroup(list);
        EXPECT_EQ(list, tied);
    }
}

TEST_F(Teams, LeaderIsLookedUpThroughItsPosition) {
    // Team 0 is led from position 1, which holds unique id 3, found at list id 1, a fox with
    // animal id 0. Team 2 has a single member, so its leader position 4 points past the end.
    loadTeams({VariantList{7, 3}, VariantList{-1, -1}, VariantList{5}}, {1, -1, 4});
    EXPECT_EQ(pm().getLeaderUniqueID(0), 3);
    EXPECT_EQ(pm().getLeaderListID(0), 1);
    EXPECT_EQ(pm().getLeaderAnimalID(0), 0);
    for (int team : {1, 2, 7}) {  // no leader, an index past the team, no such team
        SCOPED_TRACE(team);
        EXPECT_EQ(pm().getLeaderUniqueID(team), -1);
        EXPECT_EQ(pm().getLeaderListID(team), -1);
        EXPECT_EQ(pm().getLeaderAnimalID(team), -1);
    }
}

TEST_F(Teams, LeaderIsTheFirstPositionHoldingTheAnimalAndAnAbsentOneChangesNothing) {
    loadTeams({Variant(VariantList{7, 3, 7})}, {1});  // a lone list element would copy the list
    pm().setGroupLeader(0, 7);
    EXPECT_EQ(pm().getLeaderUniqueID(0), 7);
    pm().setGroupLeader(0, 3);
    // 99 is not in the team: the leader stays 3 and the call leaves its name in the log.
    pm().setGroupLeader(0, 99);
    EXPECT_TRUE(_app.log().contains("function:setGroupLeader"));
    EXPECT_EQ(pm().getLeaderUniqueID(0), 3);
}

TEST_F(Teams, MembersAreSetByListIDAndCountedByUniqueID) {
    loadTeams({VariantList{7, -1, 3}, VariantList{-1}}, {0, -1});
    // The last argument is a list id but the team stores the unique id: list id 2 becomes 5.
    pm().setGroupMember(0, 1, 2);
    EXPECT_EQ(pm().getGroupList(0), (VariantList{7, 5, 3}));
    // -1 clears the place and does not shorten the team, so the other members keep their positions
    // and the count below skips the gap.
    pm().setGroupMember(0, 0, -1);
    EXPECT_EQ(pm().getGroupList(0), (VariantList{-1, 5, 3}));
    EXPECT_EQ(pm().getCurrentGroupMemberCountByGroup(0), 2);
    EXPECT_EQ(pm().getCurrentGroupMemberCountByGroup(1), 0);

    pm().setGroupMember(0, 3, 2);  // no such position
    pm().setGroupMember(5, 0, 2);  // no such team
    EXPECT_EQ(pm().getGroupList(0), (VariantList{-1, 5, 3}));
    EXPECT_TRUE(pm().getGroupList(5).empty());
    EXPECT_TRUE(_app.log().contains("function:setGroupMember"));

    // Without a team number the search covers the teams together. List id 0 is fox 7, whose place
    // was cleared above, and list id 9 is past the five animals, although a fox has 9 as its
    // unique id.
    EXPECT_TRUE(pm().isAnimalInUseByListID(2, 0));
    EXPECT_FALSE(pm().isAnimalInUseByListID(2, 1));
    EXPECT_TRUE(pm().isAnimalInUseByListID(1));
    EXPECT_FALSE(pm().isAnimalInUseByListID(0));
    EXPECT_FALSE(pm().isAnimalInUseByListID(9));
}

TEST_F(Teams, RiftCleanUpDropsFallenUnderLevelAndUnownedMembers) {
    struct Case {
        const char* name;
        VariantList before, after;
        bool removed;
    };
    // Dropping closes the place and fills up with -1 at the end, so the length stays: {7, 3, 9,
    // -1} becomes {7, 9, -1, -1}. When nobody is dropped, a gap already there is left alone, and
    // the result is false.
    const Case cases[] = {
        {"a fallen member leaves and the rest move up", {7, 3, 9, -1}, {7, 9, -1, -1}, true},
        {"nobody to drop", {7, -1, 9, -1}, {7, -1, 9, -1}, false},
        {"an animal sold since the team was saved", {42, 7}, {7, -1}, true},
        {"an animal under the rift's level floor", {11, 9}, {9, -1}, true},
    };
    RiftManager* rift = RiftManager::getInstance();
    // 3 has fallen in the rift; 9 has no entry and counts as whole.
    VariantMap riftTeam{{"list", VariantList{VariantList{7, 60}, VariantList{3, 0}}}};
    // Loaded once for all cases: the status loads in the loop replace animals and teams but must
    // leave the rift life in place.
    rift->loadTeamRiftInfo(riftTeam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 7, 3 and 9 at the rift's floor (level 19), 11 one level below.
        loadStatus({{"petlist", VariantList{desc(0, 7, 1900), desc(0, 3, 1900), desc(0, 9, 1900), desc(2, 11, 1800)}},
                    {"teamlist", VariantList{VariantList{}, VariantList{}, c.before}}});
        // The rift team is the third in the list, which is why two empty teams stand before it in
        // the reply.
        EXPECT_EQ(pm().removeIllegalMemederInRiftGroup(), c.removed);
        EXPECT_EQ(pm().getGroupList(PlayerManager::kRiftTeam), c.after);
    }
    // Asking about 42 would have given it an entry that this would lower.
    rift->setPlayerAnimalHp(0, 42);
    // An id without an entry reads as 100, so a 0 here would mean that the clean-up had created
    // one for 42.
    EXPECT_EQ(rift->getPlayerAnimalHpByUniqueID(42), 100) << "an unowned id is not asked about";
}

// The stored leader position has to follow the animal as places close. In {3, 7, 5} led from 1,
// dropping 3 moves 7 to position 0, and leaving the 1 unchanged would hand the lead to 5. If the
// leader itself falls, the first member left takes over, past any gap: {3, -1, 5} led by 3 becomes
// {-1, 5, -1} led by 5. With no leader before, or one on an empty place, there is none afterwards.
TEST_F(Teams, RiftCleanUpKeepsTheLeaderWithItsAnimal) {
    struct Case {
        const char* name;
        VariantList before;
        // A position in the team, unlike leaderAfter, because positions shift during the clean-up.
        int leaderBefore;
        VariantList after;
        int leaderAfter;  // its UniqueID
    };
    // 7 and 5 at the rift's floor, 3 fallen: each case drops 3 from a
    // different position, led from first, middle and last.
    const Case cases[] = {
        {"led from the middle, the first falls", {3, 7, 5}, 1, {7, 5, -1}, 7},
        {"led from the middle, the leader falls", {7, 3, 5}, 1, {7, 5, -1}, 7},
        {"led from the middle, the last falls", {7, 5, 3}, 1, {7, 5, -1}, 5},
        {"led first, the leader falls", {3, 7, 5}, 0, {7, 5, -1}, 7},
        {"led first, the middle falls", {7, 3, 5}, 0, {7, 5, -1}, 7},
        {"led last, the first falls", {3, 7, 5}, 2, {7, 5, -1}, 5},
        {"led last, the middle falls", {7, 3, 5}, 2, {7, 5, -1}, 5},
        {"led last, the leader falls", {7, 5, 3}, 2, {7, 5, -1}, 7},
        {"a leader behind a gap moves up", {3, -1, 5}, 2, {-1, 5, -1}, 5},
        {"the leader falls ahead of a gap", {3, -1, 5}, 0, {-1, 5, -1}, 5},
        {"nobody left to lead", {3, -1, -1}, 0, {-1, -1, -1}, -1},
        {"no leader stays no leader", {7, 3, 5}, -1, {7, 5, -1}, -1},
        {"a leader on an empty place stays none", {3, -1, 5}, 1, {-1, 5, -1}, -1},
        {"nobody falls: the leader is untouched", {7, -1, 5}, 2, {7, -1, 5}, 5},
    };
    RiftManager::getInstance()->loadTeamRiftInfo(VariantMap{{"list", VariantList{VariantList{3, 0}}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clean-up changes the team and its leader in place, so a case needs a fresh load
        // before it.
        loadStatus({{"petlist", VariantList{desc(0, 7, 1900), desc(0, 3, 1900), desc(0, 5, 1900)}},
                    {"teamlist", VariantList{VariantList{}, VariantList{}, c.before}},
                    {"leadlist", VariantList{-1, -1, c.leaderBefore}}});
        pm().removeIllegalMemederInRiftGroup();
        EXPECT_EQ(pm().getGroupList(PlayerManager::kRiftTeam), c.after);
        EXPECT_EQ(pm().getLeaderUniqueID(PlayerManager::kRiftTeam), c.leaderAfter);
    }
}

TEST_F(Teams, TeamSizeAndAutoBattleFollowThePlayerLevel) {
    setConstants({{"AUTO_BATTLE_DEFAULT_ENABLE", false}, {"AUTO_BATTLE_UNLOCK_PLAYER_LEVEL", 1}});
    // 99 is one short of level 1, so the single point added below raises the team size from 3 to 4
    // and reaches the unlock level at the same time.
    loadStatus({{"exp", 99}});
    EXPECT_EQ(pm().getPlayerMaxGroupAnimalCount(), 3);
    EXPECT_FALSE(pm().canAutoBattle());
    pm().addPlayerExp(1);
    EXPECT_EQ(pm().getPlayerMaxGroupAnimalCount(), 4);
    // The level passed in decides here, not the player's own, which is 1 by now.
    EXPECT_EQ(pm().getPlayerMaxGroupAnimalCountByLevel(0), 3);
    EXPECT_TRUE(pm().canAutoBattle());
    // The default switch wins over the unlock level: the player is at level 1, far below 50, and
    // may still auto battle.
    setConstants({{"AUTO_BATTLE_DEFAULT_ENABLE", true}, {"AUTO_BATTLE_UNLOCK_PLAYER_LEVEL", 50}});
    EXPECT_TRUE(pm().canAutoBattle());
}

}  // namespace
