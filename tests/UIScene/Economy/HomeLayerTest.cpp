// The home page: its shortcuts, the adventure button by the current world,
// the challenge marks, the per-frame and refreshed badges, the tutorial
// trigger and the customer-service panel.

#include "UIScene/Economy/CustomServiceDialog.h"
#include "UIScene/Economy/EconomyFixture.h"

using namespace economy_test;

namespace {

// Keeps the world maps the home page asks for.
class MapRecordingHub : public UIScene {
public:
    static MapRecordingHub* create() { return engine::createAndInit<MapRecordingHub>(); }
    // Neither override calls the base class, so a press opens no map page and leaves only a line
    // that tells which function ran and with what number.
    void showBattleLayer(int world) override { maps.push_back("world " + std::to_string(world)); }
    void showEliteBattleLayer(int world) override { maps.push_back("elite " + std::to_string(world)); }
    std::vector<std::string> maps;
};

// Looks the handler up by name, as a loaded layout would, so a selector the page does not resolve
// fails here. The ASSERT lines end only this helper, and the test goes on after a failed press.
// The handler gets a null sender.
void press(engine::Node* page, const std::string& selector) {
    auto* resolver = dynamic_cast<engine::LayoutSelectorResolver*>(page);
    ASSERT_NE(resolver, nullptr);
    engine::MenuHandler handler = resolver->onResolveMenuItemSelector(page, selector);
    ASSERT_TRUE(handler) << selector;
    handler(nullptr);
}

}  // namespace

class HomeLayerTest : public EconomyTest {
protected:
    // Starts a hub only if the test has not set one, so a test can put its own hub in place first.
    // The page is looked up again by tag on each call, and a failed cast comes back as null.
    // ASSERT can't be used in a function that returns a value, hence the EXPECT.
    HomeLayer* openHome() {
        if (!hub) runHub();
        hub->showHomeLayer();
        home = dynamic_cast<HomeLayer*>(hub->getChildByTag(UI_TAG_BASE_LAYER));
        EXPECT_NE(home, nullptr);
        return home;
    }
    engine::Node* menuChild(int tag) const { return home->getChildByTag(HomeLayer::kMenu)->getChildByTag(tag); }

    HomeLayer* home = nullptr;
};

// World 99 is the last normal world and 100 the first elite one. The elite map gets the number
// less 100, so 103 is recorded as "elite 3".
TEST_F(HomeLayerTest, TheAdventureButtonOpensTheNormalMapBelowWorldHundredAndTheEliteMapFromIt) {
    auto* recording = app.runScene(MapRecordingHub::create());
    // openHome would start an ordinary hub if this were still null, and the recording overrides
    // would then not be reached.
    hub = recording;
    openHome();
    for (int world : {0, 99, 100, 103}) {
        // The page stays open while the world changes, so the button has to read the current world
        // at the press, not when the page was built.
        AccountManager::sharedAccountManager()->setCurrentWorld(world);
        press(home, "adventureBattlePress");
    }
    EXPECT_EQ(recording->maps, (std::vector<std::string>{"world 0", "world 99", "elite 0", "elite 3"}));
}

TEST_F(HomeLayerTest, EachShortcutOpensItsScreenWithTheOkSound) {
    const struct {
        const char* selector;
        int tag;
        const char* screen;
    } cases[] = {
        {"wareHousePressed", UI_TAG_LAYER, "warehouse"},   {"dailyQuestPressed", UI_TAG_LAYER, "quests"},
        {"challengePressed", UI_TAG_LAYER, "challenge"},   {"noticePressed", UI_TAG_DIALOG, "notice"},
        {"loginBonusPress", UI_TAG_DIALOG, "login-bonus"},
    };
    for (const auto& c : cases) {
        openHome();
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        press(home, c.selector);
        EXPECT_EQ(screenAt(c.tag), c.screen) << c.selector;
        EXPECT_EQ(soundsHeard(), std::vector<std::string>{"SE_button_confirm.mp3"}) << c.selector;
    }
    openHome();
    press(home, "customServicePress");
    EXPECT_NE(dynamic_cast<CustomServiceDialog*>(hub->getChildByTag(UI_TAG_DIALOG)), nullptr);
}

TEST_F(HomeLayerTest, LockedChallengesHideTheButtonTheMarksAndTheNewBadgeEvenWithANewLevel) {
    // The second and fourth rows differ only in their middle number: -1 locks the challenges and 0
    // unlocks them. A last number of 1 is a new level, which lights the badge only in the unlocked
    // row.
    const struct {
        const char* name;
        engine::VariantList entries;
        bool unlocked;
        bool badge;
    } cases[] = {
        {"no entries", {}, false, false},
        {"locked with a new level", {engine::VariantList{0, -1, 1}}, false, false},
        {"unlocked, nothing new", {engine::VariantList{0, 0, 0}}, true, false},
        {"unlocked with a new level", {engine::VariantList{0, 0, 1}}, true, true},
    };
    for (const auto& c : cases) {
        // Loaded before the page opens, and no frame is stepped before the checks, so opening the
        // page has to be enough to bring it into line with the entries.
        ChallengeManager::getInstance()->loadChallengeInfo(c.entries);
        openHome();
        EXPECT_EQ(menuChild(HomeLayer::kChallengeButton)->isVisible(), c.unlocked) << c.name;
        EXPECT_EQ(visible(home, HomeLayer::kChallengeMarkA), c.unlocked) << c.name;
        EXPECT_EQ(visible(home, HomeLayer::kChallengeMarkB), c.unlocked) << c.name;
        EXPECT_EQ(visible(home, HomeLayer::kChallengeBadge), c.badge) << c.name;
    }
}

TEST_F(HomeLayerTest, NoticeLoginAndInventoryBadgesFollowTheirManagersEveryFrame) {
    openHome();
    app.step();
    EXPECT_FALSE(visible(home, HomeLayer::kNoticeBadge)) << "an empty notice list counts as read";
    EXPECT_FALSE(visible(home, HomeLayer::kLoginBonusBadge));
    EXPECT_FALSE(visible(home, HomeLayer::kInventoryBadge));

    NetManager::getInstance()->setupGameNoticeList(engine::VariantList{engine::VariantMap{{"content", "x"}}});
    // The flag is set before loadPlayer and still has to light the badge afterwards, so loading a
    // status must leave it alone.
    player->setIsFirstLogin(true);
    engine::VariantMap status = baseStatus();
    status["materiallist"] = engine::VariantList{engine::VariantList{11, 20}};
    loadPlayer(status);
    app.step();
    EXPECT_TRUE(visible(home, HomeLayer::kNoticeBadge));
    EXPECT_TRUE(visible(home, HomeLayer::kLoginBonusBadge));
    EXPECT_TRUE(visible(home, HomeLayer::kInventoryBadge));

    NetManager::getInstance()->setNoticeReadAt(0);
    player->setIsFirstLogin(false);
    app.step();
    EXPECT_FALSE(visible(home, HomeLayer::kNoticeBadge));
    EXPECT_FALSE(visible(home, HomeLayer::kLoginBonusBadge)) << "the frame after the claim";
}

TEST_F(HomeLayerTest, TheQuestBadgeChangesOnlyAtSetUpAndOnTheHubsRefreshes) {
    openHome();
    EXPECT_FALSE(visible(home, HomeLayer::kQuestBadge));
    DailyQuestManager::getInstance()->setupQuestInfoList(
        engine::VariantList{engine::VariantList{1, 5, DailyQuestManager::kStateCompleted}});
    // Three frames pass with a completed quest waiting; a per-frame check like the one behind the
    // notice badge would light this one.
    app.step(3);
    EXPECT_FALSE(visible(home, HomeLayer::kQuestBadge)) << "not per frame";
    hub->checkDailyQuestLayer();
    EXPECT_TRUE(visible(home, HomeLayer::kQuestBadge));

    // With the quest list empty, the badge now has to come from the achievement, whose step is 10
    // and reward step 0.
    DailyQuestManager::getInstance()->setupQuestInfoList({});
    AchievementManager::getInstance()->setupAchievementStep(engine::VariantList{10});
    AchievementManager::getInstance()->setupRewardStep(engine::VariantList{0});
    hub->checkNewAchievementIcon(false);
    EXPECT_TRUE(visible(home, HomeLayer::kQuestBadge));
    AchievementManager::getInstance()->setupAchievementStep({});
    hub->checkNewAchievementIcon(false);
    EXPECT_FALSE(visible(home, HomeLayer::kQuestBadge));
}

TEST_F(HomeLayerTest, TheHomeTriggerIsRaisedOnlyWhileTheTutorialRuns) {
    // The trigger is expected while the tutorial stands still, yet opening the page must not ask
    // for it: the list of checks stays empty.
    tutorial.expect({TutorialTriggerId::kHomeSetUp});
    openHome();
    EXPECT_TRUE(tutorial.checks().empty());
    tutorial.setRunning(true);
    tutorial.expect({TutorialTriggerId::kHomeSetUp});
    openHome();
    EXPECT_TRUE(tutorial.allCame()) << "(3, 0)";
}

TEST_F(HomeLayerTest, TheCustomerServicePanelDisablesItsFirstItemSwallowsTouchesAndClosesOnOk) {
    openHome();
    hub->showCustomServiceDialog();
    auto* panel = dynamic_cast<CustomServiceDialog*>(hub->getChildByTag(UI_TAG_DIALOG));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), UIScene::kDialogZ);
    EXPECT_EQ(panel->getServiceType(), 0);
    auto* first = dynamic_cast<engine::MenuItem*>(panel->getChildByTag(CustomServiceDialog::kMenu)->getChildByTag(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isEnabled());
    // Item 0 is disabled while type 0 is current. Choosing type 2 enables it, and returning to 0
    // disables it again.
    panel->setupCurrentType(2);
    EXPECT_TRUE(first->isEnabled());
    panel->setupCurrentType(0);
    EXPECT_FALSE(first->isEnabled());

    ASSERT_NE(panel->getOwnTouchListener(), nullptr);
    EXPECT_TRUE(panel->getOwnTouchListener()->isSwallowTouches());
    // The panel pauses the bar but not the home page, so swallowing touches is what keeps the home
    // buttons from reacting.
    EXPECT_FALSE(home->isPaused()) << "the home page runs under the panel";
    EXPECT_TRUE(nav->isPaused());

    // A touch on the inventory button under the panel reaches nothing.
    engine::Node* warehouse = menuChild(0);
    const engine::Vec2 at = warehouse->getParent()->convertToWorldSpace(warehouse->getPosition());
    app.touchBegan(at);
    app.touchEnded(at);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), nullptr);

    press(panel, "serviceTypeChanged:");
    EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), panel);
    EXPECT_FALSE(first->isEnabled());

    engine::SimpleAudioEngine::getInstance()->clearJournal();
    press(panel, "okPress");
    EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_EQ(soundsHeard(), std::vector<std::string>{"SE_button_confirm.mp3"});
    EXPECT_FALSE(nav->isPaused());
    EXPECT_FALSE(home->isPaused());
    app.step();
    // The repeat at the same point shows that it does lie on the button, so it was the panel that
    // stopped the earlier touch.
    app.touchBegan(at);
    app.touchEnded(at);
    EXPECT_EQ(screenAt(UI_TAG_LAYER), "warehouse") << "the same touch works once the panel is gone";
}
