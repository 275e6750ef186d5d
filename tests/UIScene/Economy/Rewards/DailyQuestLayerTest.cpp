/*
 * Tests the daily quest page: the order and look of its pads, the shortcut buttons, claims with
 * their credits and level-up pad, and the list refresh. Each test opens the page through the hub
 * scene and feeds it a list of quests, then presses buttons and answers the requests. Screens
 * reached by shortcuts are replaced by small recording classes, which the fixture registers with
 * the layout loader by class name. They write to the opened() journal, which a test clears before
 * the action it wants to observe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "UIScene/Economy/AchievementLayer.h"
#include "UIScene/Economy/DailyQuestLayer.h"
#include "UIScene/Economy/DailyQuestPad.h"

namespace rewardtest {

// Stand-ins for the go targets built elsewhere, recording how they opened.
class SummonDiamondLayer : public UILayer, public SummonLayerSetup {
public:
    static SummonDiamondLayer* create() { return engine::createAndInit<SummonDiamondLayer>(); }
    void setupWithScene(HubScene* scene) override { UILayer::setupWithScene(scene); }
    // Only this overload records the opening, with the kind it was given, so "summon page 0" in
    // the journal proves that the page was opened with a kind and not through the plain setup
    // above.
    void setupWithScene(HubScene* scene, int kind) override {
        UILayer::setupWithScene(scene);
        opened().push_back("summon page " + std::to_string(kind));
    }
    // Recorded as an entry of its own, so the journal also shows that the message follows the
    // setup.
    void sendSummonMessage() override { opened().push_back("summon message"); }
};
class GoldExchangeDialog : public AlertDialog {
public:
    static GoldExchangeDialog* create() { return engine::createAndInit<GoldExchangeDialog>(); }
    void setupWithScene(HubScene* scene) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("gold exchange");
    }
};
class FeatExchangeDialog : public AlertDialog {
public:
    static FeatExchangeDialog* create() { return engine::createAndInit<FeatExchangeDialog>(); }
    void setupWithScene(HubScene* scene) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("feat exchange");
    }
};

namespace {

// Each entry is quest id, progress and state. State 0 is in progress, 1 completed but not claimed,
// 2 claimed: quest 3 can be claimed, 7 stands at 2 of 4, and 9 is done with.
constexpr const char* kDay = "{\"list\": [[3, 5, 1], [7, 2, 0], [12, 0, 0], [9, 10, 2]]}";

class DailyQuestLayerTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The first argument is the quest id, the second the amount required and the last the
        // shortcut, where -1 means none. Quest 20 requires 0, which gives the bar test its
        // division by zero.
        writeTable("DailyQuestList.plist",
                   VariantList{questRow(3, 5, 0, 100, -1), questRow(7, 4, 2, 5, 0), questRow(12, 1, 10, 10, -1),
                               questRow(9, 10, 6, 1, 2), questRow(20, 0, 11, 1, -1)});
        writeTable("AchievementList.plist", VariantList{});
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        // The loaders are found by these names, so each string has to match the class name a
        // layout or the hub asks for.
        library->registerNodeLoader("SummonDiamondLayer", Loader<SummonDiamondLayer>::loader());
        library->registerNodeLoader("GoldExchangeDialog", Loader<GoldExchangeDialog>::loader());
        library->registerNodeLoader("FeatExchangeDialog", Loader<FeatExchangeDialog>::loader());
    }
    DailyQuestLayer* openPage(const std::string& list = kDay) {
        scene->showDailyQuestLayer();
        auto* screen = page<DailyQuestLayer>();
        if (!screen) return nullptr;
        EXPECT_EQ(sent(MSG_QUEST_LIST).size(), 1u);
        reply(MSG_QUEST_LIST, list);
        return screen;
    }
    // Null both when the row has no pad for the quest, as for a hidden quest 12, and when the node
    // there is of another class.
    static DailyQuestPad* pad(DailyQuestLayer* screen, int quest) {
        return dynamic_cast<DailyQuestPad*>(screen->getList()->getPad(quest));
    }
};

TEST_F(DailyQuestLayerTest, CompletedQuestsComeFirstAndTheMonthlyCardQuestOnlyWithTheCard) {
    // Set before the page opens, because the row is built when the list reply arrives.
    PlayerManager::getInstance()->monthlyCardEnabled = false;
    DailyQuestLayer* screen = openPage();
    ASSERT_NE(screen, nullptr);
    AchievementScroll* row = screen->getList();
    EXPECT_EQ(positionOf(row, 3), 0);
    EXPECT_EQ(positionOf(row, 7), 1);
    EXPECT_EQ(positionOf(row, 9), 2);
    EXPECT_EQ(row->getPad(12), nullptr);
    // The width counts the entries of the reply, not the pads shown: three pads stand here, but
    // there is room for three gaps, as four pads would need.
    EXPECT_EQ(row->getContentSize().width, 2 * row->getPadPosX() + 3 * row->getPadGap()) << "sized for four";
    EXPECT_EQ(timeline(pad(screen, 3)), "arrange_get");
    EXPECT_EQ(timeline(pad(screen, 7)), "arrange_normal_go");
    EXPECT_EQ(timeline(pad(screen, 9)), "arrange_finish");

    PlayerManager::getInstance()->monthlyCardEnabled = true;
    // Opened afresh so that the row is built with the card on. Quest 12 now takes place 2 and
    // pushes the claimed quest 9 to place 3.
    screen = openPage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(positionOf(screen->getList(), 12), 2);
    EXPECT_EQ(timeline(pad(screen, 12)), "arrange_moon");
    EXPECT_EQ(positionOf(screen->getList(), 9), 3);
}

TEST_F(DailyQuestLayerTest, AQuestInProgressShowsItsBarLabelsAndLookByItsShortcut) {
    struct Case {
        int quest, progress;
        const char* look;
        float bar;
        std::string progressText, requirementText;
    };
    // Quest 7 has shortcut 0 and so gets the look with a go button; 3 and 20 have -1 and get the
    // plain one. The bars are 3 / 4 = 0.75 and 2 / 5 = 0.4.
    const Case cases[] = {
        {7, 3, "arrange_normal_go", 0.75f, "3", "4"},
        {3, 2, "arrange_normal", 0.4f, "2", "5"},
        {20, 0, "arrange_normal", 1.0f, "0", "0"},  // nothing required: full, never NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        DailyQuestLayer* screen =
            openPage("{\"list\": [[" + std::to_string(c.quest) + ", " + std::to_string(c.progress) + ", 0]]}");
        ASSERT_NE(screen, nullptr);
        DailyQuestPad* quest = pad(screen, c.quest);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(timeline(quest), c.look);
        EXPECT_NEAR(barRate(quest, DailyQuestPad::kBar), c.bar, 1e-4);
        EXPECT_EQ(text(quest, DailyQuestPad::kProgress), c.progressText);
        EXPECT_EQ(text(quest, DailyQuestPad::kRequirement), c.requirementText);
    }
}

TEST_F(DailyQuestLayerTest, GoButtonsOpenTheirScreensThroughTheHubAndUnknownIdsOnlyPlayTheSound) {
    struct Case {
        int go;
        std::vector<std::string> opened;
        bool pageStays;
    };
    // The summon page takes the place of the quest page, while the two exchanges are dialogs that
    // open over it. Ids 9 and -1 lead nowhere and leave the page as it is.
    const Case cases[] = {
        {0, {"summon page 0", "summon message"}, false},
        {6, {"gold exchange"}, true},
        {7, {"feat exchange"}, true},
        {9, {}, true},
        {-1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.go);
        DailyQuestLayer* screen = openPage();
        ASSERT_NE(screen, nullptr);
        // Both journals are cleared after the page has opened, so that its own opening adds
        // nothing to the single sound and the entries expected from the press.
        opened().clear();
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        screen->goPress(c.go);
        EXPECT_EQ(opened(), c.opened);
        EXPECT_EQ(soundsHeard().size(), 1u) << "the OK sound";
        EXPECT_EQ(page<DailyQuestLayer>() == screen, c.pageStays);
    }
    // The quest page was opened four more times after case 0, so this also shows that opening it
    // leaves the base layer in place.
    EXPECT_NE(page<SummonDiamondLayer>(UI_TAG_BASE_LAYER), nullptr) << "after go 0 the summon page is the base";
}

TEST_F(DailyQuestLayerTest, AClaimCreditsTheRepliesFieldsAndPlaysThePadIntoItsClaimedLook) {
    DailyQuestLayer* screen = openPage();
    ASSERT_NE(screen, nullptr);
    PlayerManager* player = PlayerManager::getInstance();
    // Gold, diamonds, raid cards, fruit, experience and equipment are added to what the player
    // has, so their starting values are needed. Energy and its time are not read here: the reply
    // carries their new values, which replace the old ones.
    const int gold = player->getPlayerGold(), diamond = player->getPlayerDiamond(), cards = player->getRaidCard();
    const int fruit = player->rageFruitCount, exp = player->getPlayerExp();
    const std::size_t equipment = player->getEquipmentList().size();
    // Started after the list reply, so that the list's own triggers stay out of the recorded
    // checks.
    tutorial.setRunning(true);
    tutorial.expect({{14, 0}});
    screen->getPress(3);
    reply(MSG_QUEST_REWARD,
          "{\"id\": 3, \"equiplist\": [[9001, 12], [9002]], \"gold\": 300, \"jewel\": 7, \"exp\": 20, \"raidcard\": 2,"
          " \"energy\": 35, \"energytime\": 300, \"rage_fruit\": 1}");
    EXPECT_EQ(player->getEquipmentList().size(), equipment + 1) << "the short pair is skipped";
    EXPECT_EQ(player->getPlayerGold(), gold + 300);
    EXPECT_EQ(player->getPlayerDiamond(), diamond + 7);
    EXPECT_EQ(player->getPlayerExp(), exp + 20);
    EXPECT_EQ(player->getRaidCard(), cards + 2);
    EXPECT_EQ(player->getPlayerEnergy(), 35);
    EXPECT_EQ(player->getPlayerEnergyTime(), 300);
    EXPECT_EQ(player->rageFruitCount, fruit + 1);
    EXPECT_EQ(screen->getChildByTag(DailyQuestLayer::kLevelUp), nullptr) << "no level crossed";
    EXPECT_FALSE(shown(screen, DailyQuestLayer::kQuestBadge)) << "the only completed quest is claimed";

    DailyQuestPad* quest = pad(screen, 3);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(timeline(quest), "play_finish");
    EXPECT_TRUE(quest->isBusy());
    // The claimed look comes only with the end of the timeline; until then the pad is busy.
    finishTimeline(quest);
    EXPECT_EQ(timeline(quest), "arrange_finish");
    EXPECT_FALSE(quest->isBusy());
    EXPECT_EQ(tutorial.checks(), (std::vector<TutorialTrigger>{{14, 0}}));
}

TEST_F(DailyQuestLayerTest, ALevelCrossedOpensTheLevelUpPadWhichBlocksEveryButtonUntilItsOk) {
    DailyQuestLayer* screen = openPage();
    ASSERT_NE(screen, nullptr);
    const int exp = PlayerManager::getInstance()->getPlayerExp();
    opened().clear();
    screen->getPress(3);
    // 150 experience is enough to cross a level, where the 20 of the claim test is not. The
    // level-up pad records the total experience it opened with.
    reply(MSG_QUEST_REWARD, "{\"id\": 3, \"exp\": 150}");
    auto* levelUp = dynamic_cast<BaseLevelup*>(screen->getChildByTag(DailyQuestLayer::kLevelUp));
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(opened(), std::vector<std::string>{"level up at " + std::to_string(exp + 150)});
    EXPECT_TRUE(screen->isLevelUpOpen());

    // Takes the request of the first claim off the queue; otherwise the check for an empty queue
    // below would find it.
    sent(MSG_QUEST_REWARD);
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    // Four different buttons are tried while the level-up pad is open: claim, go, achievements and
    // back. None may send, make a sound or leave the page.
    screen->getPress(7);
    screen->goPress(6);
    screen->achievementPress(nullptr);
    screen->backButtonPressed(nullptr);
    EXPECT_TRUE(sent(MSG_QUEST_REWARD).empty());
    EXPECT_TRUE(soundsHeard().empty());
    EXPECT_EQ(page<DailyQuestLayer>(), screen);

    levelUp->okPress();
    EXPECT_EQ(screen->getChildByTag(DailyQuestLayer::kLevelUp), nullptr);
    // The same button that was ignored above now opens its page, which shows that closing the pad
    // lifts the block.
    screen->achievementPress(nullptr);
    EXPECT_NE(page<AchievementLayer>(), nullptr);
}

TEST_F(DailyQuestLayerTest, TheListReplyRaisesItsTriggersTheHubRefreshAsksAgainAndAnyErrnoStopsThePage) {
    tutorial.setRunning(true);
    tutorial.expect({{16, 0}, {3, 1}, {2, 3}, {1, 5}});
    DailyQuestLayer* screen = openPage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(tutorial.checks(), (std::vector<TutorialTrigger>{{16, 0}, {3, 1}, {2, 3}, {1, 5}}));
    tutorial.setRunning(false);

    scene->checkDailyQuestLayer();
    // openPage already used up the first list request, so the one counted here is the refresh.
    EXPECT_EQ(sent(MSG_QUEST_LIST).size(), 1u);
    // The presence of the errno key decides, not its value. The reply carries no list, so a page
    // that took it as a success would have nothing to rebuild its row from.
    reply(MSG_QUEST_LIST, "{\"errno\": 0}");
    EXPECT_EQ(screen->getNetState(), NET_LAYER_RECEIVED) << "an errno of 0 is a failure here too";
    EXPECT_NE(pad(screen, 3), nullptr) << "the row stays as it was";
}

}  // namespace
}  // namespace rewardtest
