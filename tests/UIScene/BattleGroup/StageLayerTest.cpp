// The stage pop-up: what it shows for each stage kind, its hold panels, the
// battle button's checks and record, the auto-battle switch, its two
// replies and the way back.

#include "Core/LabelText.h"
#include "Core/Widgets/HoldTouchItem.h"
#include "HubScreenFixture.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/StageItem.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "engine/layout/TimelineManager.h"

using namespace hubtest;

namespace {

// The group picks a row of GroupList.plist: 0 has three enemies, 1 has a single one. The boss flag
// decides whether the stage's auto-battle switch is stored.
VariantMap stageRow(int cost, int group, bool boss = false) {
    return VariantMap{{"LevelName", "STAGE_NAME"}, {"LevelCost", cost}, {"GroupID", group}, {"IsBossLevel", boss}};
}

// The loot row of one stage or level. An empty list stands for a stage that shows no loot.
VariantMap loot(const VariantList& items) { return VariantMap{{"LevelResultArray", items}}; }

// The brain level counts from zero while the page prints it one higher, so brain 4 reads "LV 5".
VariantMap enemy(int id, int brain) {
    return VariantMap{{"AnimalID", id}, {"RareLevel", 0}, {"StarLevel", 1}, {"BrainLevel", brain}};
}

// Heart material 6, an equipment of the same id, plain material 1.
const VariantList kLoot = {VariantMap{{"TypeID", 5}, {"ItemID", 6}}, VariantMap{{"TypeID", 4}, {"ItemID", 6}},
                           VariantMap{{"TypeID", 5}, {"ItemID", 1}}};

// Writes a small set of tables in which costs, teams and groups differ by stage kind, so a page
// that read the wrong table would show a wrong number. The helpers open a page through the scene,
// as the game does, and read its nodes by tag.
class StageLayerTest : public HubScreenTest {
protected:
    // The tables are in place before a page is opened, because the page takes its cost, loot and
    // enemies from them. Tests that need another player state call status() again before
    // openStage().
    void SetUp() override {
        HubScreenTest::SetUp();
        // World 0: stage 1 is a boss; stage 2 costs 8.
        writeTable("AdvIndex.plist",
                   VariantList{VariantList{VariantList{stageRow(5, 0)}, VariantList{stageRow(5, 1, true)},
                                           VariantList{stageRow(8, 0)}}});
        // The elite cost of 6 differs from the 5 of normal stage 0, and 20 energy covers it, so an
        // elite battle refused at that energy was refused for its attempts.
        writeTable("AdvEliteIndex.plist", VariantList{VariantList{VariantList{stageRow(6, 1)}}});
        // One loot row for each of the three stages above, in the same order. Stage 0 alone has
        // items.
        writeTable("LootResultList.plist",
                   VariantList{VariantList{VariantList{loot(kLoot)}, VariantList{loot({})}, VariantList{loot({})}}});
        writeTable("EliteLootResultList.plist", VariantList{VariantList{VariantList{loot(kLoot)}}});
        // Six material kinds, each with two levels at cost 3. Limit 2 and condition 1 are the
        // values the tests expect back from the page and from the battle record.
        VariantList kinds;
        for (int kind = 0; kind < 6; ++kind)
            kinds.push_back(VariantMap{{"StageLimitID", 2},
                                       {"AdvConditionID", 1},
                                       {"LevelSchemeArray", VariantList{stageRow(3, 0), stageRow(3, 1)}}});
        writeTable("QuestIndex.plist", kinds);
        // Six kinds with two empty loot rows each, to match the two levels per kind in
        // QuestIndex.plist.
        writeTable("QuestLootResultList.plist", VariantList(6, VariantList{loot({}), loot({})}));
        writeTable("EventIndex.plist", VariantList{VariantMap{{"LevelSchemeArray", VariantList{stageRow(4, 0)}}}});
        writeTable("EventLootResultList.plist", VariantList{VariantList{loot({})}});
        // Group 0 fills three of the five enemy slots and leaves two empty, which the portrait
        // test relies on. The ids 0 to 2 all have a row in Animal_ID.plist below.
        writeTable("GroupList.plist",
                   VariantList{VariantMap{{"GroupArray", VariantList{enemy(0, 0), enemy(1, 4), enemy(2, 1)}}},
                               VariantMap{{"GroupArray", VariantList{enemy(1, 2)}}}});
        // A player with 0 experience stays on the first row, without the ten-run sweep; 100
        // reaches the second row, which has it.
        writeTable("VipList.plist", VariantList{VariantMap{{"VipExp", 0}, {"SweepTenOn", false}},
                                                VariantMap{{"VipExp", 100}, {"SweepTenOn", true}}});
        // Eight rows, so that the loot ids 1 and 6 both exist. Id 6 is the single heart material,
        // and a fuse takes 5 pieces.
        VariantList materials;
        for (int id = 0; id < 8; ++id)
            materials.push_back(VariantMap{{"Name", "mat_" + std::to_string(id)},
                                           {"Desc", "MAT_DESC"},
                                           {"TipsDesc_Line1", "MAT_TIPS"},
                                           {"IsHeart", id == 6},
                                           {"FuseNum", 5},
                                           {"Rare", 1}});
        writeTable("MaterialList.plist", materials);
        writeTable(
            "Animal_ID.plist",
            VariantList(3, VariantMap{{"AnimalName", VariantList{"ANIMAL_NAME"}},
                                      {"Name", "fox"},
                                      {"AnimalTipsArray", VariantList{VariantList{"TIP_1", "TIP_2", "TIP_3"}}}}));
        VariantMap tip;
        // The same text goes in for each language, so the check of the tip does not depend on the
        // language the test runs in.
        for (const char* language : {"zh-Hans", "en", "de", "fr", "zh-Hant", "th"}) tip[language] = "First tip";
        writeTable("LocalizationList.plist", VariantMap{{"TIP_1", tip}});
        // 20 energy pays for any stage in these tables, the dearest being 8, so a test that wants
        // a refusal has to lower it.
        status({{"energy", 20}});
    }

    // Opens a stage the way its list or map would and hands back the page now in the layer slot.
    // The level counts for material and event stages; normal and elite stages take their world
    // from the account, which is set to 0 first. A failed lookup is reported here but still
    // returns null, so callers assert before they use the page.
    StageLayer* openStage(StageType type, int stage, int level = 0) {
        switch (type) {
            case STAGE_TYPE_NORMAL:
                AccountManager::sharedAccountManager()->setCurrentWorld(0);
                scene->showAdvStageLayer(stage);
                break;
            case STAGE_TYPE_ELITE:
                AccountManager::sharedAccountManager()->setCurrentElitWorld(0);
                scene->showEliteStageLayer(stage);
                break;
            case STAGE_TYPE_MATERIAL:
                scene->showMaterialStageLayer(stage, level);
                break;
            default:
                scene->showEventStageLayer(stage, level);
                break;
        }
        // The cast gives null when the slot holds some other page, so a wrong page is caught as
        // well as an empty slot.
        auto* page = dynamic_cast<StageLayer*>(scene->getChildByTag(UI_TAG_LAYER));
        EXPECT_NE(page, nullptr);
        return page;
    }
    static std::string timeline(StageLayer* page) {
        return engine::TimelineManager::fromNode(page)->getLastRunTimelineName();
    }
    // A missing child counts as not shown, so a false result does not tell a hidden node from an
    // absent one.
    static bool shown(engine::Node* parent, int tag) {
        engine::Node* node = parent->getChildByTag(tag);
        return node && node->isVisible();
    }
    // The sweep buttons and the two auto-battle looks are children of this menu, not of the page,
    // and have to be looked up here.
    static engine::Node* menu(StageLayer* page) { return page->getChildByTag(StageLayer::kMenuTag); }
    // A sentinel adventure record, to see that nothing was written.
    static void markRecord() {
        AdventureManager* adv = AdventureManager::getInstance();
        // No stage of these tables has world or team -7, so reading it back later proves that the
        // field was left alone.
        adv->setupAdvWorldID(-7);
        adv->setupAdvGroupID(-7);
        adv->setEnableAutoBattle(true);
    }
};

}  // namespace

// Two separate conditions meet here. The third star switches to the raid timeline, while the
// ten-run button and its cost also need a VIP row with SweepTenOn. The second case has the stars
// without the VIP row, so neither condition can stand in for the other.
TEST_F(StageLayerTest, ThreeStarsOfferSweepsAndTheTenRunSweepOnlyWhereTheVipRowAllowsIt) {
    struct Case {
        const char* name;
        StageType type;
        int stars, vipExp;
        const char* timeline;
        bool tenRun;
    };
    const Case cases[] = {
        {"two stars", STAGE_TYPE_NORMAL, 2, 0, "arrange_normal", false},
        {"three stars, no ten-run sweep", STAGE_TYPE_NORMAL, 3, 0, "arrange_normal_raid", false},
        {"three stars, ten-run sweep", STAGE_TYPE_NORMAL, 3, 100, "arrange_normal_raid", true},
        {"elite, two stars", STAGE_TYPE_ELITE, 2, 0, "arrange_elite", false},
        {"elite, three stars", STAGE_TYPE_ELITE, 3, 100, "arrange_elite_raid", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent again for each case, so that the 100 VIP experience of the third case does not
        // carry over into the elite case that expects 0.
        status({{"energy", 20}, {"vipexp", c.vipExp}, {"raidcard", 4}});
        // Normal and elite stars are kept apart, and both are written under key 0, which is stage
        // 0 of world 0. They have to be set before the page opens.
        if (c.type == STAGE_TYPE_ELITE)
            PlayerManager::getInstance()->setEliteStar(0, c.stars);
        else
            PlayerManager::getInstance()->setLevelStar(0, c.stars);
        StageLayer* page = openStage(c.type, 0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(timeline(page), c.timeline);
        EXPECT_EQ(shown(menu(page), StageLayer::kSweepTenTag), c.tenRun);
        EXPECT_EQ(shown(menu(page), StageLayer::kSweepTenCostTag), c.tenRun);
        // Star nodes count from zero: with two stars, nodes 0 and 1 are visible and node 2 is not.
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(shown(page, StageLayer::kFirstStarTag + star), c.stars > star) << "star " << star;
        // The number of raid cards is checked on the raid timelines alone, where sweeps are
        // offered.
        if (c.stars == 3) {
            EXPECT_EQ(LabelText::get(page->getChildByTag(StageLayer::kRaidCardTag)), "4");
        }
    }
}

// The team number, limit and condition are what the battle button later hands to the record and
// the team builder. Here they are read straight from the page. Without a limit or condition in the
// table the page answers -1, since 0 could be a real id.
TEST_F(StageLayerTest, TheTeamNumberLimitAndConditionFollowTheStageKind) {
    struct Case {
        const char* name;
        StageType type;
        int stage, team, limit, condition;
    };
    const Case cases[] = {
        {"normal", STAGE_TYPE_NORMAL, 0, 0, -1, -1},
        {"elite", STAGE_TYPE_ELITE, 0, 0, -1, -1},
        {"material kind 4", STAGE_TYPE_MATERIAL, 4, 7, 2, 1},
        {"event", STAGE_TYPE_EVENT, 0, 9, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageLayer* page = openStage(c.type, c.stage);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTeamNumber(), c.team);
        EXPECT_EQ(page->getStageLimitID(), c.limit);
        EXPECT_EQ(page->getCondition(), c.condition);
        // Takes in material and event stages together, which holds as long as the event type comes
        // after the material type in the enum.
        if (c.type >= STAGE_TYPE_MATERIAL) {
            EXPECT_EQ(timeline(page), "arrange_material");
        }
        // The four costs come from four tables and all differ, so a lookup in the wrong table
        // cannot pass.
        EXPECT_EQ(page->getEnergyCost(), c.type == STAGE_TYPE_NORMAL     ? 5
                                         : c.type == STAGE_TYPE_ELITE    ? 6
                                         : c.type == STAGE_TYPE_MATERIAL ? 3
                                                                         : 4);
    }
}

// Follows group 0 from the table to the page: three portraits with levels, two empty slots, and
// hold areas that react on filled slots alone.
TEST_F(StageLayerTest, ThreeEnemiesFillThreePortraitsWithTheirLevelsAndAnEmptySlotHoldsNothing) {
    StageLayer* page = openStage(STAGE_TYPE_NORMAL, 0);
    ASSERT_NE(page, nullptr);
    // The page has five slots and the group three enemies, so slots 0 to 2 are visible and slots 3
    // and 4 are not.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown(page, StageLayer::kFirstAnimalTag + i), i < 3) << i;
        EXPECT_EQ(shown(page, StageLayer::kFirstLevelTag + i), i < 3) << i;
    }
    EXPECT_EQ(LabelText::get(page->getChildByTag(30)), "LV 1") << "brain level 0";
    EXPECT_EQ(LabelText::get(page->getChildByTag(31)), "LV 5");

    // Area 43 belongs to the fourth slot, which is empty here. Holding it must open none of the
    // page's panels.
    page->itemHoldStart(dynamic_cast<HoldTouchItem*>(page->getChildByTag(43)));
    for (int panel : {7, 8, 9}) EXPECT_FALSE(shown(page, panel)) << panel;

    // Area 41 is the second slot. Its animal's first tip key, TIP_1, is looked up in the
    // localization table and appears as "First tip".
    engine::Node* area = page->getChildByTag(41);
    page->itemHoldStart(dynamic_cast<HoldTouchItem*>(area));
    engine::Node* pad = page->getChildByTag(StageLayer::kAnimalPadTag);
    ASSERT_TRUE(pad->isVisible());
    EXPECT_EQ(LabelText::get(pad->getChildByTag(1)), "First tip");
    EXPECT_FLOAT_EQ(pad->getPosition().x, area->getPosition().x);
    // The pad stands right on top of the held area. With centred positions, an area 80 high and a
    // pad 120 high put the pad's centre 40 + 60 = 100 above that of the area, so the edges touch.
    EXPECT_FLOAT_EQ(pad->getPosition().y,
                    area->getPosition().y + area->getContentSize().height / 2 + pad->getContentSize().height / 2);
    // Letting go takes no item: it closes whatever panel the hold has opened.
    page->itemHoldEnd();
    EXPECT_FALSE(pad->isVisible());
}

// Loot items are told apart by type and id together. The first two items share id 6, but one is a
// material and the other an equipment, so code that looked at the id alone would treat both as the
// heart.
TEST_F(StageLayerTest, OnlyMaterialLootShowsTheMaterialPadAndOnlyAHeartMaterialHidesItsBorder) {
    StageLayer* page = openStage(STAGE_TYPE_NORMAL, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getChildByTag(20)->getChildByTag(StageItem::kBorderTag)->isVisible()) << "heart material";
    EXPECT_TRUE(page->getChildByTag(21)->getChildByTag(StageItem::kBorderTag)->isVisible()) << "equipment 6";
    EXPECT_TRUE(page->getChildByTag(22)->getChildByTag(StageItem::kBorderTag)->isVisible());
    // Three loot items fill slots 20 to 22, and the fourth stays hidden.
    EXPECT_FALSE(shown(page, 23));

    // The equipment is held before the material. In the other order a pad left open by the
    // material could hide what the equipment does.
    page->itemHoldStart(dynamic_cast<HoldTouchItem*>(page->getChildByTag(51)));
    EXPECT_FALSE(shown(page, StageLayer::kMaterialPadTag)) << "an equipment has no material pad";
    page->itemHoldStart(dynamic_cast<HoldTouchItem*>(page->getChildByTag(50)));
    engine::Node* pad = page->getChildByTag(StageLayer::kMaterialPadTag);
    ASSERT_TRUE(pad->isVisible());
    EXPECT_EQ(engine::TimelineManager::fromNode(pad)->getLastRunTimelineName(), "arrange_normal");
    // The fuse number is 5 and the player was given none of material 6, so the whole 5 are still
    // missing.
    EXPECT_EQ(LabelText::get(pad->getChildByTag(3)), "5") << "five more to fuse";
}

// Each case fails exactly one check of the battle button. The press must then open a dialog, leave
// the adventure record and the last stage as they were, and keep the stage page in its slot.
TEST_F(StageLayerTest, MissingEnergyOrEliteAttemptsOpenTheirDialogAndWriteNothing) {
    struct Case {
        const char* name;
        StageType type;
        int energy;
        const char* dialog;
    };
    // Stage 0 costs 5, so 4 energy is the largest amount that is refused. The elite stage costs 6
    // and has 20 to spend, which leaves the attempts as the reason.
    const Case cases[] = {
        {"energy one short", STAGE_TYPE_NORMAL, 4, "energy"},
        {"elite with no attempts, energy enough", STAGE_TYPE_ELITE, 20, "elite count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status({{"energy", c.energy}});
        StageLayer* page = openStage(c.type, 0);
        ASSERT_NE(page, nullptr);
        // An elite page ignores the battle button until its attempts have arrived, so the answer
        // of 0 has to be delivered first. Without it the press would do nothing and no dialog
        // would open.
        if (c.type == STAGE_TYPE_ELITE) {
            queueReply(MSG_CHALLENGE_TIMES, R"({"challengetimes":[0]})");
            app.step();
        }
        // The marks and the emptied list come after the page is open, so any change seen below was
        // made by the press itself.
        markRecord();
        opened().clear();
        AccountManager::sharedAccountManager()->setLastNormalBattleStageID(-3);
        page->battlePress(nullptr);
        AdventureManager* adv = AdventureManager::getInstance();
        EXPECT_EQ(adv->getAdvWorldID(), -7);
        EXPECT_EQ(adv->getAdvGroupID(), -7);
        EXPECT_EQ(AccountManager::sharedAccountManager()->getLastNormalBattleStageID(), -3);
        ASSERT_NE(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
        // The energy dialog leaves an entry in opened(), whereas the elite dialog is seen by its
        // node alone. An empty list in the elite case also shows that the team builder was not
        // asked for.
        if (std::string(c.dialog) == "energy") {
            EXPECT_EQ(opened(), (std::vector<std::string>{"energy dialog from battle"}));
        } else {
            EXPECT_TRUE(opened().empty());
        }
        EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), page) << "no team builder";
        // Closes the dialog before the next case, whose check for a dialog node would otherwise be
        // met by this one.
        scene->returnFromDialog();
    }
}

// An elite page sends its stage key on opening and stays blocked until the reply. A reply with a
// count updates number and label; one without a count ends the wait and changes neither.
TEST_F(StageLayerTest, AnEliteStageAsksForItsAttemptsAndAnEmptyAnswerKeepsWhatIsShown) {
    StageLayer* page = openStage(STAGE_TYPE_ELITE, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(MSG_CHALLENGE_TIMES), (std::vector<std::string>{R"({"stageidlist":[0]})"}));
    // The page is still waiting, so the press is dropped without a battle and without the dialog
    // for missing attempts, even though the count is still 0.
    page->battlePress(nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr) << "inert while the request waits";

    queueReply(MSG_CHALLENGE_TIMES, R"({"challengetimes":[2]})");
    app.step();
    EXPECT_EQ(page->getEliteAttempts(), 2);
    EXPECT_EQ(LabelText::get(page->getChildByTag(StageLayer::kEliteCountTag)), "2");

    // An empty array and a missing key are two different replies and must lead to the same result.
    for (const char* empty : {R"({"challengetimes":[]})", R"({})"}) {
        SCOPED_TRACE(empty);
        StageLayer* again = openStage(STAGE_TYPE_ELITE, 0);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->getEliteAttempts(), 0) << "nothing known before the answer";
        // Sets a count of 1 by hand, so that "kept" can be told from "reset": had it stayed at 0,
        // both would look alike.
        again->setupChanllengeTime(1);
        queueReply(MSG_CHALLENGE_TIMES, empty);
        app.step();
        // The wait has to end on an empty answer too, or the page would go on ignoring its battle
        // button.
        EXPECT_EQ(again->getNetState(), NET_LAYER_IDLE);
        EXPECT_EQ(again->getEliteAttempts(), 1);
        EXPECT_EQ(LabelText::get(again->getChildByTag(StageLayer::kEliteCountTag)), "1");
    }
}

// An accepted press does three things: it fills the adventure record, remembers the stage for the
// map it belongs to, and opens the team builder with the same values. A material stage has no such
// memory, so both remembered stages keep their mark.
TEST_F(StageLayerTest, TheBattleButtonWritesTheRecordRemembersTheStageAndOpensTheTeamBuilder) {
    struct Case {
        const char* name;
        StageType type;
        // In world 0 the key is the stage times 100 plus the level: stage 1 gives 100, and
        // material kind 4 at level 1 gives 401.
        int stage, level, key, team, limit;
        int lastNormal, lastElite;
    };
    const Case cases[] = {
        {"normal", STAGE_TYPE_NORMAL, 1, 0, 100, 0, -1, 100, -5},
        {"elite", STAGE_TYPE_ELITE, 0, 0, 0, 0, -1, -5, 0},
        {"material", STAGE_TYPE_MATERIAL, 4, 1, 401, 7, 2, -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountManager* account = AccountManager::sharedAccountManager();
        // Both are set back to -5 for each case, because the case before has just written one of
        // them.
        account->setLastNormalBattleStageID(-5);
        account->setLastEliteBattleStageID(-5);
        StageLayer* page = openStage(c.type, c.stage, c.level);
        ASSERT_NE(page, nullptr);
        // One attempt is enough to let the press through; before this reply the button would
        // ignore it.
        if (c.type == STAGE_TYPE_ELITE) {
            queueReply(MSG_CHALLENGE_TIMES, R"({"challengetimes":[1]})");
            app.step();
        }
        opened().clear();
        page->battlePress(nullptr);
        AdventureManager* adv = AdventureManager::getInstance();
        EXPECT_EQ(adv->getAdvWorldID(), 0);
        EXPECT_EQ(adv->getAdvStageID(), c.stage);
        EXPECT_EQ(adv->getAdvLevelID(), c.level);
        EXPECT_EQ(adv->getAdvStageType(), c.type);
        EXPECT_EQ(adv->getAdvGroupID(), c.team);
        // Condition 1 comes from the material kind's table row. The other kinds have none and must
        // write -1, so that a condition from an earlier battle does not stay in the record.
        EXPECT_EQ(static_cast<int>(adv->getAdvCondition()), c.type == STAGE_TYPE_MATERIAL ? 1 : -1);
        EXPECT_EQ(account->getLastNormalBattleStageID(), c.lastNormal);
        EXPECT_EQ(account->getLastEliteBattleStageID(), c.lastElite);
        // The order is key, stage type, team, limit. Team and limit have to agree with what the
        // page reports, for example 7 and 2 for material kind 4.
        EXPECT_EQ(opened(),
                  (std::vector<std::string>{"team builder " + std::to_string(c.key) + " " + std::to_string(c.type) +
                                            " " + std::to_string(c.team) + " " + std::to_string(c.limit)}));
    }
}

// The switch passes through three situations: not allowed, allowed on a plain stage, and allowed
// on a stage that stores it. The page is opened anew after a press, since only a new page shows
// whether the choice was kept.
TEST_F(StageLayerTest, TheAutoSwitchIsHiddenWhenNotAllowedAndRememberedOnlyOnBossAndEliteStages) {
    // Not allowed below the unlock level: both looks hidden, the battle runs without.
    setConstants({{"AUTO_BATTLE_DEFAULT_ENABLE", false}, {"AUTO_BATTLE_UNLOCK_PLAYER_LEVEL", 30}});
    // The second argument is the player's level. Level 5 is below the unlock level of 30 and the
    // default is off, so nothing allows auto-battle.
    status({{"energy", 20}}, 5);
    StageLayer* page = openStage(STAGE_TYPE_NORMAL, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(shown(menu(page), StageLayer::kAutoOnTag));
    EXPECT_FALSE(shown(menu(page), StageLayer::kAutoOffTag));
    // The press must be ignored here, not just hidden, and the battle record must then say false.
    page->autoBattlePress(nullptr);
    EXPECT_FALSE(page->getAutoBattle());
    page->battlePress(nullptr);
    EXPECT_FALSE(AdventureManager::getInstance()->getEnableAutoBattle());

    // Allowed: a plain stage's switch lasts only while the page is open.
    status({{"energy", 20}}, 30);
    AccountManager* account = AccountManager::sharedAccountManager();
    // Stage 0 could be mistaken for boss 0, as both have index 0. The bit is read first to show
    // that a plain stage leaves it alone.
    const bool bossBefore = account->getAdvAuotBattle(0, 0);
    page = openStage(STAGE_TYPE_NORMAL, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getAutoBattle()) << "a plain stage starts from the default";
    page->autoBattlePress(nullptr);
    EXPECT_TRUE(page->getAutoBattle());
    EXPECT_TRUE(shown(menu(page), StageLayer::kAutoOnTag));
    EXPECT_FALSE(shown(menu(page), StageLayer::kAutoOffTag));
    EXPECT_EQ(account->getAdvAuotBattle(0, 0), bossBefore);
    // A second page starts from the default again, so the press above was forgotten with its page.
    page = openStage(STAGE_TYPE_NORMAL, 0);
    EXPECT_FALSE(page->getAutoBattle());

    // The boss stage (boss 0 of world 0) stores its bit.
    page = openStage(STAGE_TYPE_NORMAL, 1);
    ASSERT_NE(page, nullptr);
    // The stored value is read and not assumed, and the checks ask for its opposite, so they hold
    // whatever the account started with.
    const bool before = page->getAutoBattle();
    page->autoBattlePress(nullptr);
    // The bit is filed by the boss's place among the bosses of its world. This is stage 1, yet its
    // index is 0.
    EXPECT_EQ(account->getAdvAuotBattle(0, 0), !before);
    page = openStage(STAGE_TYPE_NORMAL, 1);
    EXPECT_EQ(page->getAutoBattle(), !before);

    // Elite stages store by stage.
    page = openStage(STAGE_TYPE_ELITE, 0);
    const bool eliteBefore = page->getAutoBattle();
    page->autoBattlePress(nullptr);
    EXPECT_EQ(account->getAdvAuotEliteBattle(0, 0), !eliteBefore);
}

// Opening the one stage named by the LevelPad constant sends a tutorial step. The reply moves the
// player's step on, and the page then has the tutorial choose its branch again and start it.
TEST_F(StageLayerTest, TheLevelPadsStageReportsItsTutorialStepAndTheAnswerStartsThePage) {
    // Branch 2 has 9 steps and rests only before it begins; its step 7
    // shows "StageTalk". Branches 0 and 1 have no steps.
    setConstants({{"LEVELPAD_ENTER_LEVEL", 100}, {"MAX_BRANCH_2_TEACH_STEP", 9}, {"REST_BRANCH_2_TEACH_STEP", -1}});
    status({{"energy", 20}, {"tutoriallist", VariantList{0, 0, 0}}});
    // Eight entries make index 7 exist. The first seven stay empty, since the test reaches the
    // step by its reply and does not walk through them.
    VariantList branch2(8, Variant(VariantList{}));
    branch2[7] = VariantList{VariantMap{{"QelName", "StageTalk"}, {"NeedContinue", false}}};
    TutorialManager::getInstance()->setMainStepTable(VariantList{VariantList{}, VariantList{}, branch2});
    // Stage 0 has key 0, not the 100 of the constant, so opening it must send nothing.
    openStage(STAGE_TYPE_NORMAL, 0);
    EXPECT_TRUE(sent(MSG_TUTORIAL_STEP).empty()) << "another stage";

    // Stage 1 of world 0 has key 100, which matches LEVELPAD_ENTER_LEVEL.
    StageLayer* page = openStage(STAGE_TYPE_NORMAL, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(MSG_TUTORIAL_STEP), (std::vector<std::string>{R"({"tutorialsteptype":5})"}));
    // The pair is branch and step: branch 2 goes to step 7, the one with a page to show.
    queueReply(MSG_TUTORIAL_STEP, R"({"tutorialsteparray":[2,7]})");
    app.step();
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(2), 7);
    EXPECT_TRUE(TutorialManager::getInstance()->getIsTutorialRunning()) << "the branch was chosen again";
    EXPECT_EQ(TutorialManager::getInstance()->getCurrentBranch(), 2);
    EXPECT_NE(dynamic_cast<TutorialLayer*>(scene->getChildByTag(TutorialManager::kPageTag)), nullptr)
        << "and its page started";
}

// Follows a sweep from the button to the result page. The page waits after its request, and the
// reply then updates the player's diamonds and raid cards, stores the stage as the last one fought
// and switches to the sweep scene.
TEST_F(StageLayerTest, ThePopUpTakesItsSweepReplyCreditsItRemembersTheStageAndLeavesForTheSweepPage) {
    std::vector<std::string> sweeps;
    // Takes the place of the real result page and notes the number of runs, the stage type and the
    // key, so the hand-over can be checked as one string.
    scenes->setRaidResultSceneFactory([&sweeps](const VariantList& runs, int type, int key) -> engine::Scene* {
        sweeps.push_back(std::to_string(runs.size()) + " " + std::to_string(type) + " " + std::to_string(key));
        return engine::Scene::create();
    });
    // The factory holds a reference to the local list, so it must be gone before the list is. This
    // object is declared after the list and is therefore destroyed first, also when an ASSERT
    // leaves the test early.
    struct Forget {
        SceneManager* scenes;
        ~Forget() { scenes->setRaidResultSceneFactory({}); }
    } forget{scenes};
    status({{"energy", 20}, {"raidcard", 3}, {"jewel", 90}});
    // Key 200 is stage 2 of world 0. Three stars open its sweeps, and the 20 energy covers its
    // cost of 8.
    PlayerManager::getInstance()->setLevelStar(200, 3);
    AccountManager::sharedAccountManager()->setLastNormalBattleStageID(-5);
    // The reply changes the scene, which may drop the page. The reference keeps it alive for the
    // state check afterwards.
    engine::RefPtr<StageLayer> page(openStage(STAGE_TYPE_NORMAL, 2));
    ASSERT_NE(page.get(), nullptr);
    page->raidPress(nullptr);
    ASSERT_EQ(sent(MSG_RAID).size(), 1u);
    EXPECT_EQ(page->getNetState(), NET_LAYER_WAITING);

    // Diamonds fall from 90 to 40 and cards from 3 to 2. Both differ from the status sent above,
    // so the check shows that the reply was taken over.
    queueReply(MSG_RAID, R"({"jewel":40,"raidcard":2,"raidlist":[{"exp":1}]})");
    app.step();
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 40);
    EXPECT_EQ(PlayerManager::getInstance()->getRaidCard(), 2);
    EXPECT_EQ(AccountManager::sharedAccountManager()->getLastNormalBattleStageID(), 200);
    // One run, type 0 for a normal stage, key 200.
    EXPECT_EQ(sweeps, std::vector<std::string>{"1 0 200"});
}

// The way back depends on the stage kind: event stages go to list 100, material stages to the list
// of their kind, and normal stages to the world map.
TEST_F(StageLayerTest, BackGoesToTheStagesMapOrList) {
    StageLayer* page = openStage(STAGE_TYPE_EVENT, 0);
    ASSERT_NE(page, nullptr);
    // A stage to go back to is set beforehand, to show that the event page does not go there and
    // that leaving clears it to -1.
    AdventureManager::getInstance()->setAdvBackStageID(4);
    page->backPress(nullptr);
    EXPECT_EQ(opened(), (std::vector<std::string>{"material list 100"}));
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackStageID(), -1);

    opened().clear();
    openStage(STAGE_TYPE_MATERIAL, 3)->backPress(nullptr);
    EXPECT_EQ(opened(), (std::vector<std::string>{"material list 3"}));

    // Here the real map is built, so it is checked as a node. It must be the normal map, and the
    // stage just left, 2 of world 0, must be the player's last one.
    openStage(STAGE_TYPE_NORMAL, 2)->backPress(nullptr);
    auto* map = dynamic_cast<BattleLayer*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->getIsElitType());
    EXPECT_EQ(PlayerManager::getInstance()->getLastWorld(), 0u);
    EXPECT_EQ(PlayerManager::getInstance()->getLastStage(), 2u);
}
