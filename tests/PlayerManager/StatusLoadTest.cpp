/*
 * Feeds replies to loadPlayerStatus and reads the outcome back through PlayerManager's getters.
 * fullReply builds a complete reply, and a test overwrites or erases the keys it is about before
 * handing it to load. Levels, VIP ranks and constants come from the small tables that SetUp
 * writes, so the expected numbers follow from those rows. Several tests load twice to tell what a
 * reply replaces from what it leaves alone. Error replies show up in the scene's list of fatal
 * errors. Some tests load nothing and check start values, currency arithmetic or a table reload.
 */
#include "PlayerFixture.h"

namespace {

class StatusLoad : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The level is the index of the last threshold reached. The reply's 150 passes 100 but not
        // 300, which gives level 1.
        writeTable("PlayerExpList.plist",
                   VariantList{row({{"PlayerExp", 0}}), row({{"PlayerExp", 100}}), row({{"PlayerExp", 300}})});
        // VIP ranks work the same way: 60 passes 50 but not 200, so the rank is 1 and the
        // experience within that rank is 60 - 50 = 10.
        writeTable("VipList.plist", VariantList{row({{"VipExp", 0}}), row({{"VipExp", 50}}), row({{"VipExp", 200}})});
        // The two constants tables differ only in STAMINA_ADD_CYCLE, so reading 360 or 120 tells
        // which one is in use. The unlock level is 8 in both, so the auto battle test does not
        // depend on the mode.
        writeTable("GLOBAL_PARAMETER.plist", row({{"STAMINA_ADD_CYCLE", 360}, {"AUTO_BATTLE_UNLOCK_PLAYER_LEVEL", 8}}));
        writeTable("GLOBAL_PARAMETER_B.plist",
                   row({{"STAMINA_ADD_CYCLE", 120}, {"AUTO_BATTLE_UNLOCK_PLAYER_LEVEL", 8}}));
    }

    // Returns a new map on each call, so a test can edit its reply without touching another one.
    // The keys errno, tutorial_mode, monthlycard_enable and challengeschedule are left out on
    // purpose of the defaults: tests about them add them, and the others see how their absence is
    // handled.
    static VariantMap fullReply() {
        return VariantMap{
            {"nickname", "Tamsin"},
            {"exp", 150},
            {"energy", 42},
            {"energytime", 77},
            {"facebook", "1234"},
            {"facebookname", "Tam"},
            {"tutoriallist", VariantList{3, 1, 0}},
            {"petmax", 60},
            {"petlist", VariantList{desc(0, 11), desc(1, 7, 500, 2, 1, {901, -1, -1})}},
            {"equipmax", 80},
            {"equiplist", VariantList{VariantList{901, 2}, VariantList{905, 0}}},
            {"friendmax", 25},
            {"materiallist", VariantList{VariantList{4, 9}, VariantList{4, 2}}},
            {"starlist", VariantMap{{"10203", 3}}},
            {"elitestarlist", VariantMap{{"101", 2}}},
            {"gold", 1500},
            {"friendship", 30},
            {"jewel", 88},
            {"feat", 400},
            {"riftcoin", 12},
            {"raidcard", 5},
            {"rage_fruit", 2},
            {"perfect_kill", 9},
            {"teamlist", VariantList{VariantList{11, -1, 7}}},
            {"leadlist", VariantList{0}},
            {"cdlist", VariantList{600, 1200}},
            {"skillpoint", 6},
            {"skillcd", 45},
            {"curstage", 10203},
            {"curelitestage", -1},
            {"laststage", 0},
            {"lastelitestage", 20105},
            {"didpurchase", true},
            {"vipexp", 60},
            {"vipday", 3},
            {"eventtime", VariantList{10.9, -0.5, 0, 3}},
            {"season_awards_list", VariantList{VariantList{1, 2}}},
            {"firstpurchaseflags", 5},
            {"isverify", true},
            {"tutorialsteplist", VariantList{1, 2, 3, 4, 5, 6, 7}},
            {"timer_array", VariantList{100, 200, 300}},
        };
    }

    // Takes the reply by value, so loadPlayerStatus works on a copy and a test can go on editing
    // and loading its own map.
    void load(VariantMap reply) { pm().loadPlayerStatus(reply); }
};

// Does nothing when notified. The reload test needs only its address, to see the manager's
// delegate pointer go back to null.
class NoticeCounter : public EnergyChangeDelegate {
public:
    void energyChanged() override {}
};

TEST_F(StatusLoad, AFullReplyFillsEveryField) {
    load(fullReply());
    PlayerManager& p = pm();
    EXPECT_EQ(p.getPlayerName(), "Tamsin");
    EXPECT_EQ(p.getPlayerExp(), 150);
    EXPECT_EQ(p.getPlayerLevel(), 1);
    EXPECT_EQ(p.getPlayerEnergy(), 42);
    EXPECT_EQ(p.getPlayerEnergyTime(), 77);
    EXPECT_EQ(p.getFacebookID(), "1234");
    EXPECT_EQ(p.getFacebookName(), "Tam");
    EXPECT_EQ(p.getPlayerTutorialStep(0), 3);
    EXPECT_EQ(p.getPlayerTutorialStep(2), 0);
    EXPECT_EQ(p.getMaxAnimalCount(), 60);
    ASSERT_EQ(p.getAnimalCount(), 2);
    // Rows are appended in the reply's order, not sorted by UniqueID.
    EXPECT_EQ(p.getAnimalUniqueIDByListID(0), 11);
    EXPECT_EQ(p.getAnimalUniqueIDByListID(1), 7);
    EXPECT_EQ(p.getAnimalExpByListID(1), 500);
    EXPECT_EQ(p.getAnimalRareByListID(1), 2);
    EXPECT_EQ(p.getAnimalStarByListID(1), 1);
    // The animal's row names its equipment by unique id, 901, while the getter returns a position
    // in the equipment list. 901 is the first row of equiplist, hence 0.
    EXPECT_EQ(p.getAnimalEquipListIDByListID(1, 0), 0);
    EXPECT_EQ(p.getAnimalSkillLevelByListID(1, 0), 1);
    EXPECT_EQ(p.getMaxEquipmentCount(), 80);
    // An equipment row holds the unique id first and the equipment id second.
    EXPECT_EQ(p.getEquipmentUniqueIDByListID(1), 905);
    EXPECT_EQ(p.getEquipmentIDByListID(0), 2);
    EXPECT_EQ(p.getMaxFriendCount(), 25);
    // Materials come as they are: no merging of the same id.
    EXPECT_EQ(p.getMaterialList().size(), 2u);
    EXPECT_EQ(p.getCountOfMaterialByListID(1), 2);
    // The star maps are keyed by strings in the reply but asked for by number: "10203" is found as
    // 10203.
    EXPECT_EQ(p.getLevelStar(10203), 3);
    EXPECT_EQ(p.getEliteStar(101), 2);
    EXPECT_EQ(p.getPlayerGold(), 1500);
    EXPECT_EQ(p.getPlayerDiamond(), 88);
    EXPECT_EQ(p.getPlayerFeat(), 400);
    EXPECT_EQ(p.getPlayerRiftCoin(), 12);
    EXPECT_EQ(p.getRaidCard(), 5);
    EXPECT_EQ(p.rageFruitCount, 2);
    EXPECT_EQ(p.getPerfectKill(), 9);
    EXPECT_EQ(p.getGroupList(0), (VariantList{11, -1, 7}));
    // leadlist holds a position within the team, not a unique id. Position 0 of {11, -1, 7} is
    // animal 11.
    EXPECT_EQ(p.getLeaderUniqueID(0), 11);
    EXPECT_EQ(p.getVipLevel(), 1);
    EXPECT_EQ(p.getVipCurrentExp(), 10);
    // The first element of cdlist belongs to the gold draw, the second to the other draw.
    EXPECT_EQ(p.getNextFreeGoldDrawTime(), 600);
    EXPECT_EQ(p.getNextFreeDrawTime(), 1200);
    EXPECT_EQ(p.getSkillPoint(), 6);
    EXPECT_EQ(p.getNextFreeSkillPointTime(), 45);
    EXPECT_TRUE(p.didPurchase());
    EXPECT_EQ(p.getVipDays(), 3);
    EXPECT_EQ(p.getLeagueAwardList().size(), 1u);
    EXPECT_EQ(p.getFirstPurchase(), 5);
    EXPECT_TRUE(p.getIsVerify());
    EXPECT_EQ(p.getRefreshTimeArray(), (VariantList{100, 200, 300}));
    EXPECT_TRUE(scene.fatals.empty());
}

TEST_F(StatusLoad, StageKeysSplitIntoWorldStageAndLevel) {
    struct Case {
        int cur, curElite, last, lastElite;
        int unlock[3], unlockElite[3], lastPos[3], lastElitePos[3];
    };
    // A key packs world * 10000 + stage * 100 + level: 10203 gives 1, 2, 3 and 30599 gives 3, 5,
    // 99. A negative key is not split by division but sets all three parts to -1, so -7 gives the
    // same result as -1. Zero gives three zeros.
    const Case cases[] = {
        {10203, -1, 0, 20105, {1, 2, 3}, {-1, -1, -1}, {0, 0, 0}, {2, 1, 5}},
        {0, 0, 30599, -7, {0, 0, 0}, {0, 0, 0}, {3, 5, 99}, {-1, -1, -1}},
    };
    // Both cases load into the same manager, so the second also shows that values left by the
    // first are overwritten, such as the elite position going from -1 to 0.
    for (const Case& c : cases) {
        VariantMap reply = fullReply();
        reply["curstage"] = c.cur;
        reply["curelitestage"] = c.curElite;
        reply["laststage"] = c.last;
        reply["lastelitestage"] = c.lastElite;
        load(reply);
        const PlayerManager& p = pm();
        SCOPED_TRACE(c.cur);
        // The casts bring the getter results to int, so that a -1 compares equal to the expected
        // -1.
        EXPECT_EQ(static_cast<int>(p.getUnlockWorld()), c.unlock[0]);
        EXPECT_EQ(static_cast<int>(p.getUnlockStage()), c.unlock[1]);
        EXPECT_EQ(static_cast<int>(p.getUnlockLevel()), c.unlock[2]);
        EXPECT_EQ(static_cast<int>(p.getUnlockEliteWorld()), c.unlockElite[0]);
        EXPECT_EQ(static_cast<int>(p.getUnlockEliteStage()), c.unlockElite[1]);
        EXPECT_EQ(static_cast<int>(p.getUnlockEliteLevel()), c.unlockElite[2]);
        EXPECT_EQ(static_cast<int>(p.getLastWorld()), c.lastPos[0]);
        EXPECT_EQ(static_cast<int>(p.getLastStage()), c.lastPos[1]);
        EXPECT_EQ(static_cast<int>(p.getLastLevel()), c.lastPos[2]);
        EXPECT_EQ(static_cast<int>(p.getLastEliteWorld()), c.lastElitePos[0]);
        EXPECT_EQ(static_cast<int>(p.getLastEliteStage()), c.lastElitePos[1]);
        EXPECT_EQ(static_cast<int>(p.getLastEliteLevel()), c.lastElitePos[2]);
        // The plain signed forms read the same fields.
        EXPECT_EQ(pm().getUnlockEliteWorld(), c.unlockElite[0]);
    }
}

TEST_F(StatusLoad, MissingOptionalMembersTakeTheirDefaults) {
    VariantMap reply = fullReply();
    reply.erase("facebook");
    reply.erase("facebookname");
    load(reply);
    // A missing id becomes the string "0", which is not the value a manager holds before its first
    // load.
    EXPECT_EQ(pm().getFacebookID(), "0");
    EXPECT_EQ(pm().getFacebookName(), "");
    EXPECT_EQ(pm().getTutorialMode(), 0);
    EXPECT_TRUE(pm().monthlyCardEnabled);

    struct Card {
        Variant value;  // null: key absent
        bool enabled;
    };
    // Only 1 or an absent key enables the card. Any other number here, 2 included, turns it off.
    const Card cards[] = {{Variant(), true}, {1, true}, {2, false}, {0, false}};
    for (const Card& c : cards) {
        VariantMap r = fullReply();
        if (!c.value.isNull()) r["monthlycard_enable"] = c.value;
        // Starts from the opposite value, so the check fails if load does not write the flag, even
        // when the key is absent.
        pm().monthlyCardEnabled = !c.enabled;
        load(r);
        EXPECT_EQ(pm().monthlyCardEnabled, c.enabled) << c.value.asInt();
    }
}

TEST_F(StatusLoad, EventTimesAreTruncatedTowardZero) {
    struct Case {
        VariantList times;
        bool market, level, summon, purchase;
    };
    // The order is market, level, summon, purchase, and an event is on when its truncated time is
    // above zero. 10.9 becomes 10 and is on. 0.9 and -0.5 become 0 and are off, and so is -3.7,
    // which becomes -3.
    const Case cases[] = {
        {VariantList{10.9, -0.5, 0, 3}, true, false, false, true},
        {VariantList{0.9, 1, -3.7, 0.0}, false, true, false, false},
    };
    for (const Case& c : cases) {
        VariantMap reply = fullReply();
        reply["eventtime"] = c.times;
        load(reply);
        EXPECT_EQ(pm().isMarketEvent(), c.market);
        EXPECT_EQ(pm().isLevelEvent(), c.level);
        EXPECT_EQ(pm().isSummoneEvent(), c.summon);
        EXPECT_EQ(pm().isIAPEvent(), c.purchase);
    }
}

TEST_F(StatusLoad, AnErrorReplyChangesNothingAndRaisesTheFatalError) {
    // A good load first, so there is state that the failed reply could damage.
    load(fullReply());
    VariantMap failed = fullReply();
    failed["errno"] = 7;
    failed["gold"] = 1;
    failed["nickname"] = "Other";
    failed["petlist"] = VariantList{};
    load(failed);
    // The errno value is passed on as the number of the fatal error, and the reply's other members
    // are not applied.
    ASSERT_EQ(scene.fatals.size(), 1u);
    EXPECT_EQ(scene.fatals[0].first, FATAL_DIALOG_NUMBER);
    EXPECT_EQ(scene.fatals[0].second, 7);
    EXPECT_EQ(pm().getPlayerGold(), 1500);
    EXPECT_EQ(pm().getPlayerName(), "Tamsin");
    EXPECT_EQ(pm().getAnimalCount(), 2);

    VariantMap zero = fullReply();
    // An errno of 0 counts as success: the gold changes to 2, and the list of fatal errors still
    // holds just the earlier one.
    zero["errno"] = 0;
    zero["gold"] = 2;
    load(zero);
    EXPECT_EQ(scene.fatals.size(), 1u);
    EXPECT_EQ(pm().getPlayerGold(), 2);
}

TEST_F(StatusLoad, ASecondLoadReplacesTheListsAndClearsTheDelegate) {
    NoticeCounter page;
    load(fullReply());
    pm().energyChangeDelegate = &page;
    pm().setBlackMarketList(VariantList{1, 2});
    load(fullReply());
    // The counts equal those after a single load. Appending to the old lists would give 4 animals
    // here.
    EXPECT_EQ(pm().getAnimalCount(), 2);
    EXPECT_EQ(pm().getEquipmentCount(), 2);
    EXPECT_EQ(pm().getMaterialList().size(), 2u);
    EXPECT_EQ(pm().getGroupList(0).size(), 3u);
    // The reply has one team. Asking for the second yields an empty list, not a failure.
    EXPECT_EQ(pm().getGroupList(1).size(), 0u);
    EXPECT_EQ(pm().getRefreshTimeArray().size(), 3u);
    EXPECT_EQ(pm().getPlayerTutorialStep(2), 0);
    EXPECT_EQ(pm().getPlayerTutorialStep(3), 0);  // no fourth step: read as 0
    EXPECT_EQ(pm().energyChangeDelegate, nullptr);
    // Not part of the status: left alone.
    EXPECT_EQ(pm().getBlackMarketList().size(), 2u);
}

TEST_F(StatusLoad, ALoadEmptiesTheFriendsAndLeavesWhatOtherMessagesFill) {
    load(fullReply());
    // From here to the second load, state is set through calls other than loadPlayerStatus. The
    // checks after it show which parts the load resets.
    pm().setupFriendList(VariantList{VariantMap{{"userid", 4}}});
    pm().setupMailList(VariantList{VariantMap{{"mailid", 9}}});
    pm().setupRandomFriendList(VariantList{VariantMap{{"userid", 5}}});
    pm().setupFacebookFriendList(VariantList{VariantMap{{"userid", 6}, {"serverid", 1}}});
    pm().setRiftMarketList(VariantList{3});
    pm().setEventDrawInfo(
        VariantMap{{"enable", true}, {"jewel", 90}, {"pictureid", 2}, {"today_list", 1}, {"week_list", 2}});
    pm().setDuelTimes(4);
    pm().setDuelCupCount(120);
    pm().setSeasonID(7);
    pm().setChampionAward(VariantList{1});
    pm().setLevelStar(20101, 1);
    load(fullReply());
    // The friends are emptied although the reply carries no friend rows, only friendmax. They have
    // to be set up again after each status load.
    EXPECT_EQ(pm().getFriendCount(), 0);
    EXPECT_EQ(pm().getLevelStar(20101), 0);  // the star map is replaced
    EXPECT_EQ(pm().getLevelStar(10203), 3);
    EXPECT_EQ(pm().getMailList().size(), 1u);
    EXPECT_EQ(pm().getRandomFriendList().size(), 1u);
    // A Facebook friend is matched by user id and server id together.
    EXPECT_TRUE(pm().isFacebookFriendByFriend(6, 1));
    EXPECT_EQ(pm().getRiftMarketList(), VariantList{3});
    EXPECT_EQ(pm().getEventDrawCost(), 90);
    // week_list was given as the bare number 2 and reads back as a list of one element.
    EXPECT_EQ(pm().getVipDrawWeekList(), VariantList{2});
    EXPECT_EQ(pm().getDuelTimes(), 4);
    EXPECT_EQ(pm().getDuelCupCount(), 120);
    EXPECT_EQ(pm().getSeasonID(), 7);
    EXPECT_EQ(pm().getChampionAward(), VariantList{1});
}

TEST_F(StatusLoad, AFreshManagerHoldsTheStartValues) {
    // No reply has been loaded, so these are the values a caller sees before the first status
    // arrives.
    const PlayerManager& p = pm();
    EXPECT_EQ(p.getNextFreeGoldDrawTime(), 86400);
    EXPECT_EQ(p.getNextFreeDrawTime(), 86400);
    EXPECT_EQ(p.getNextFreeSkillPointTime(), 300);
    EXPECT_EQ(p.getPlayerEnergyTime(), 0);
    EXPECT_EQ(p.getFacebookID(), "");  // "0" only comes with a reply lacking the key
    EXPECT_EQ(p.getFacebookName(), "");
    EXPECT_EQ(p.getTutorialMode(), 0);
    EXPECT_TRUE(p.monthlyCardEnabled);
    EXPECT_EQ(p.energyChangeDelegate, nullptr);
    EXPECT_EQ(p.getPlayerGold() + p.getPlayerDiamond() + p.getPlayerRiftCoin() + p.getRaidCard() + p.rageFruitCount, 0);
    EXPECT_EQ(static_cast<int>(p.getUnlockWorld()) + static_cast<int>(p.getUnlockStage()) +
                  static_cast<int>(p.getUnlockLevel()),
              0);
    EXPECT_EQ(p.getPerfectKill(), 0);
    EXPECT_EQ(p.getAnimalCount() + p.getEquipmentCount() + p.getFriendCount(), 0);
}

TEST_F(StatusLoad, AddAndUseNeitherFloorNorCap) {
    // Pointers to the four member functions let one loop put each currency through the same steps.
    struct Currency {
        const char* name;
        void (PlayerManager::*set)(int);
        void (PlayerManager::*add)(int);
        void (PlayerManager::*use)(int);
        int (PlayerManager::*get)() const;
    };
    const Currency currencies[] = {
        {"gold", &PlayerManager::setGold, &PlayerManager::addGold, &PlayerManager::useGold,
         &PlayerManager::getPlayerGold},
        {"diamond", &PlayerManager::setDiamond, &PlayerManager::addDiamond, &PlayerManager::useDiamond,
         &PlayerManager::getPlayerDiamond},
        {"feat", &PlayerManager::setFeat, &PlayerManager::addFeat, &PlayerManager::useFeat,
         &PlayerManager::getPlayerFeat},
        {"rift coin", &PlayerManager::setRiftCoin, &PlayerManager::addRiftCoin, &PlayerManager::useRiftCoin,
         &PlayerManager::getPlayerRiftCoin},
    };
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.name);
        (pm().*c.set)(10);
        (pm().*c.add)(5);
        // 10 + 5 = 15, and using 20 then leaves -5. The manager does not refuse an overdraft, so a
        // caller has to compare the balance before it spends.
        EXPECT_EQ((pm().*c.get)(), 15);
        (pm().*c.use)(20);
        EXPECT_EQ((pm().*c.get)(), -5);
    }
    pm().setRaidCard(2);
    pm().addRaidCard(3);
    EXPECT_EQ(pm().getRaidCard(), 5);
    pm().setSkillPoint(0);
    // Takes one point per call without checking the balance, so 0 becomes -1.
    pm().useSkillPoint();
    EXPECT_EQ(pm().getSkillPoint(), -1);
}

TEST_F(StatusLoad, PerfectKillsOfAWonAdventureAddToTheTotal) {
    load(fullReply());  // a total of 9
    // More than a setter: it stores the number and adds it to the total at once, 9 + 4 = 13.
    pm().setPerfectKillToAdd(4);
    EXPECT_EQ(pm().getPerfectKillToAdd(), 4);
    EXPECT_EQ(pm().getPerfectKill(), 13);
    // The second call replaces the stored number but adds to the running total, 13 + 2 = 15.
    // Calling it twice for one adventure would count the kills twice.
    pm().setPerfectKillToAdd(2);
    EXPECT_EQ(pm().getPerfectKillToAdd(), 2);
    EXPECT_EQ(pm().getPerfectKill(), 15);
}

TEST_F(StatusLoad, FeatureTutorialStepsSkipElementFive) {
    load(fullReply());
    EXPECT_EQ(pm().getDuelTutorialStep(), 1);
    EXPECT_EQ(pm().getRiftTutorialStep(), 2);
    EXPECT_EQ(pm().getMaterialTutorialStep(), 3);
    EXPECT_EQ(pm().getEliteTutorialStep(), 4);
    // The first five getters read elements 0 to 4 in this order.
    EXPECT_EQ(pm().getBlackMarketTutorialStep(), 5);
    // Reads element 6, whose value is 7. The 6 at element 5 is returned by none of these getters.
    EXPECT_EQ(pm().getExploreTutorialStep(), 7);
}

TEST_F(StatusLoad, RowsThatDoNotFitAreSkippedWithALogLine) {
    // Gives the fields known values, so that the second load can show which of them are kept.
    load(fullReply());
    VariantMap reply = fullReply();
    VariantList shortDesc = desc(0, 30);
    // One value short of a full description is enough for the row to be skipped.
    shortDesc.pop_back();
    // Bad rows do not end the list: the third animal is still taken and moves up to list position
    // 0.
    reply["petlist"] = VariantList{shortDesc, "junk", desc(2, 31)};
    reply["equiplist"] = VariantList{VariantList{1}, VariantList{950, 3}};
    reply["materiallist"] = VariantList{VariantList{}, 5, VariantList{6, 1}};
    // A short cdlist is applied as far as it goes: the gold draw becomes 5 and the other draw
    // keeps its 1200.
    reply["cdlist"] = VariantList{5};
    // Two of seven steps: the first two are replaced and the rest stay as they were.
    reply["tutorialsteplist"] = VariantList{9, 8};
    // A value of the wrong type leaves all the event times from the first load in place.
    reply["eventtime"] = "not a list";
    engine::LogCapture log;
    load(reply);
    ASSERT_EQ(pm().getAnimalCount(), 1);
    EXPECT_EQ(pm().getAnimalUniqueIDByListID(0), 31);
    ASSERT_EQ(pm().getEquipmentCount(), 1);
    EXPECT_EQ(pm().getEquipmentUniqueIDByListID(0), 950);
    ASSERT_EQ(pm().getMaterialList().size(), 1u);
    EXPECT_EQ(pm().getMaterialIDByListID(0), 6);
    EXPECT_EQ(pm().getNextFreeGoldDrawTime(), 5);
    EXPECT_EQ(pm().getNextFreeDrawTime(), 1200);  // kept
    EXPECT_EQ(pm().getDuelTutorialStep(), 9);
    EXPECT_EQ(pm().getRiftTutorialStep(), 8);
    EXPECT_EQ(pm().getExploreTutorialStep(), 7);  // kept
    EXPECT_TRUE(pm().isMarketEvent());            // kept
    EXPECT_GE(log.count("skipped"), 4u);
    EXPECT_TRUE(log.contains("cdlist"));
    EXPECT_TRUE(log.contains("eventtime"));
}

TEST_F(StatusLoad, TheTutorialModeSelectsTheConstantsAndIsKeptWhenAbsent) {
    VariantMap reply = fullReply();
    load(reply);
    EXPECT_EQ(DataManager::getInstance()->getConstantParam("STAMINA_ADD_CYCLE").asInt(), 360);
    // Mode 1 switches constant lookups to GLOBAL_PARAMETER_B.plist, so the cycle changes from 360
    // to 120.
    reply["tutorial_mode"] = 1;
    load(reply);
    EXPECT_EQ(pm().getTutorialMode(), 1);
    EXPECT_EQ(DataManager::getInstance()->getConstantParam("STAMINA_ADD_CYCLE").asInt(), 120);
    // An absent key means no change, not mode 0, so the second constants table stays in use.
    reply.erase("tutorial_mode");
    load(reply);
    EXPECT_EQ(pm().getTutorialMode(), 1);
    EXPECT_EQ(DataManager::getInstance()->getConstantParam("STAMINA_ADD_CYCLE").asInt(), 120);
}

TEST_F(StatusLoad, ALowLevelPlayerLosesTheStoredAutoBattleChoices) {
    AccountManager* settings = AccountManager::sharedAccountManager();
    // Both values are nonzero, so a reset to 0 can be seen. One key is for an elite world and one
    // for a normal world.
    settings->setObjectForKey(5, "AdvEliteWorld0");
    settings->setObjectForKey(7, "AdvWorld2");
    VariantMap reply = fullReply();
    // Experience 0 is level 0, below the unlock level of 8 that SetUp wrote.
    reply["exp"] = 0;
    load(reply);
    EXPECT_EQ(settings->getObjectForKey("AdvEliteWorld0").asInt(), 0);
    EXPECT_EQ(settings->getObjectForKey("AdvWorld2").asInt(), 0);
}

TEST_F(StatusLoad, TheChallengeScheduleIsHandedOnOnlyWhenPresent) {
    int calls = 0;
    VariantList received;
    // The loader captures this test's locals by reference, so it may only be called while the test
    // runs. The list is copied out because the parameter is just a reference to it.
    pm().setChallengeInfoLoader([&](const VariantList& list) {
        ++calls;
        received = list;
    });
    load(fullReply());
    // Without the key the loader is not called at all, not even with an empty list.
    EXPECT_EQ(calls, 0);
    VariantMap reply = fullReply();
    reply["challengeschedule"] = VariantList{4, 2};
    load(reply);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, (VariantList{4, 2}));
}

TEST_F(StatusLoad, ResetPlistFollowsAReloadOfTheTables) {
    // Read once with the old rows, so the later result is known to come from the new ones.
    EXPECT_EQ(pm().getPlayerLevelByExp(150), 1);
    writeTable("PlayerExpList.plist",
               VariantList{row({{"PlayerExp", 0}}), row({{"PlayerExp", 100}}), row({{"PlayerExp", 120}})});
    // The rewritten file takes effect through these two calls: DataManager resets its tables
    // first, then the manager resets its own view of them. With the last threshold lowered to 120,
    // the same 150 now reaches level 2.
    DataManager::getInstance()->resetDefaultConfigFiles();
    pm().resetPlist();
    EXPECT_EQ(pm().getPlayerLevelByExp(150), 2);
}

TEST_F(StatusLoad, TutorialStepIndexesAreChecked) {
    load(fullReply());
    engine::LogCapture log;
    // The value comes first and the index second. The reply has three steps, so index 1 is valid,
    // while 3 and -1 are refused.
    pm().setPlayerTutorialStep(9, 1);
    pm().setPlayerTutorialStep(9, 3);
    pm().setPlayerTutorialStep(9, -1);
    EXPECT_EQ(pm().getPlayerTutorialStep(1), 9);
    EXPECT_EQ(pm().getPlayerTutorialStep(-1), 0);
    // Two refused writes and one refused read, each with its own log line. The valid calls add
    // none.
    EXPECT_EQ(log.count("Step"), 3u);
}

}  // namespace
