// The hub's refreshes, its questions about the page stack, its start-of-hub
// page and the store overlay's pause bookkeeping.

#include "UIScene/BattleGroup/BattleBaseLayer.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/Economy/EconomyFixture.h"

using namespace economy_test;

using HubRefreshesTest = EconomyTest;

// Index 4 stands both for an empty base and for the store page, so it can't be used to tell
// whether a store is open.
TEST_F(HubRefreshesTest, TheBaseLayerIndexNamesTheBasePageByItsClass) {
    runHub();
    EXPECT_EQ(hub->getCurrentBaseLayerIndex(), 4) << "no base page";
    hub->showHomeLayer();
    EXPECT_EQ(hub->getCurrentBaseLayerIndex(), 0);
    const struct {
        std::function<void()> open;
        int index;
    } cases[] = {
        {[&] { hub->showBattleBaseLayer(); }, 1},
        {[&] { put<DuelLayer>(UI_TAG_BASE_LAYER); }, 2},
        {[&] { put<SummonGoldLayer>(UI_TAG_BASE_LAYER); }, 3},
        {[&] { put<SoicalLayer>(UI_TAG_BASE_LAYER); }, 5},
        {[&] { put<TestStore>(UI_TAG_BASE_LAYER); }, 4},
    };
    for (const auto& c : cases) {
        // Clears the way before each case, so that the index is read from this case's page and not
        // from the one before.
        hub->prepareShowBaseLayer();
        c.open();
        EXPECT_EQ(hub->getCurrentBaseLayerIndex(), c.index);
    }
}

TEST_F(HubRefreshesTest, AMailPushReopensTheMailboxOnlyWhenItIsIdleAndRunning) {
    runHub();
    hub->showHomeLayer();
    hub->showMailLayer(false);
    auto* mailbox = dynamic_cast<MailLayer*>(hub->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(mailbox, nullptr);

    // Waiting and pausing are tried one at a time: the state goes back to idle before the pause,
    // so each condition alone has to keep the mailbox from being replaced.
    mailbox->setNetState(NET_LAYER_WAITING);
    hub->playMailNotify();
    EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), mailbox) << "waiting";
    mailbox->setNetState(NET_LAYER_IDLE);
    mailbox->pauseLayer();
    hub->playMailNotify();
    EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), mailbox) << "paused";
    mailbox->resumeLayer();

    // The push also has to refresh the bar: the unread mail added here shows on the mail badge
    // without a frame being stepped.
    player->setupMailList(engine::VariantList{engine::VariantMap{{"mailid", 1}, {"isread", false}}});
    hub->playMailNotify();
    auto* reopened = dynamic_cast<MailLayer*>(hub->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, mailbox);
    EXPECT_TRUE(visible(nav, NavigatorLayer::kMailBadge));

    hub->showDailyQuestLayer();
    hub->playMailNotify();
    EXPECT_EQ(screenAt(UI_TAG_LAYER), "quests") << "another page stays";
}

TEST_F(HubRefreshesTest, RefreshesReachThePagesThatImplementThemAndNothingElse) {
    runHub();
    put<SoicalLayer>(UI_TAG_BASE_LAYER);
    put<DailyQuestLayer>(UI_TAG_LAYER);
    hub->checkNewMailIcon();
    hub->checkDailyQuestLayer();
    hub->playFriendNotify();
    EXPECT_EQ(hubCalls(), (std::vector<std::string>{"social mail", "quests refreshed", "quest icons"}));

    hubCalls().clear();
    hub->removeChildByTag(UI_TAG_LAYER);
    // The social page is still the base page here, yet the log ends up with only the friend page's
    // line, so neither call reaches it.
    put<FriendPage>(UI_TAG_LAYER);
    hub->playFriendNotify();
    hub->checkDailyQuestLayer();
    EXPECT_EQ(hubCalls(), std::vector<std::string>{"friends refreshed"});
}

TEST_F(HubRefreshesTest, AnAchievementRefreshRebuildsAnOpenAchievementsPageOnlyWhenAsked) {
    runHub();
    hub->showHomeLayer();
    hub->showAchievementLayer();
    engine::Node* first = hub->getChildByTag(UI_TAG_LAYER);
    ASSERT_NE(dynamic_cast<AchievementLayer*>(first), nullptr);
    // The argument asks for a rebuild: false leaves the same node in place, true puts a new page
    // of the same class at the tag.
    hub->checkNewAchievementIcon(false);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), first);
    hub->checkNewAchievementIcon(true);
    EXPECT_NE(hub->getChildByTag(UI_TAG_LAYER), first);
    EXPECT_NE(dynamic_cast<AchievementLayer*>(hub->getChildByTag(UI_TAG_LAYER)), nullptr);
}

TEST_F(HubRefreshesTest, CloseAnimalDetailDialogClosesOnlyTheAnimalDetail) {
    runHub();
    put<TestNetDialog>(UI_TAG_DIALOG);
    // The dialog tag can hold other dialogs, so the class decides. The empty log shows that this
    // one got no close call.
    hub->closeAnimalDetailDialog();
    EXPECT_TRUE(hubCalls().empty());
    hub->removeChildByTag(UI_TAG_DIALOG);
    put<AnimalDetailLayer>(UI_TAG_DIALOG);
    hub->closeAnimalDetailDialog();
    EXPECT_EQ(hubCalls(), std::vector<std::string>{"detail closed"});
}

TEST_F(HubRefreshesTest, RemovingTheStoreOverlayResumesExactlyWhatItPaused) {
    runHub();
    hub->showHomeLayer();
    auto* home = dynamic_cast<UILayer*>(hub->getChildByTag(UI_TAG_BASE_LAYER));
    auto* page = put<TestNetPage>(UI_TAG_LAYER, "market");
    // Home is paused before the store opens, while the market page and the bar still run. The hub
    // has to remember which of them it paused: resuming them all would wake the home page under
    // the market page.
    home->pauseLayer();  // as a page over it does
    nav->detailPress(nullptr);
    hub->showInstantShop(page);
    EXPECT_FALSE(nav->isDetailOpen());
    EXPECT_TRUE(nav->isPaused());
    EXPECT_TRUE(page->isPaused());
    EXPECT_TRUE(home->isPaused());
    hub->removeInstantShop();
    EXPECT_EQ(hub->getChildByTag(UI_TAG_STORE), nullptr);
    EXPECT_FALSE(nav->isPaused());
    EXPECT_FALSE(page->isPaused());
    EXPECT_TRUE(home->isPaused()) << "it was paused before the store opened";
}

TEST_F(HubRefreshesTest, TheHubStartsTheTutorialPageWhenItRunsElseTheNoticeBoardOnce) {
    tutorial.setRunning(true);
    tutorial.makeCurrent(0, 2);
    // The running tutorial wins over the notice board, and the flag is left set, so the next hub
    // without a tutorial shows the board.
    scenes->setNeedShowNotice(true);
    runHub();
    EXPECT_EQ(TutorialManager::getInstance()->getPageIndex(), 2u) << "the page at the index was started";
    EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_TRUE(scenes->getNeedShowNotice()) << "kept for later";

    tutorial.setRunning(false);
    runHub();
    EXPECT_EQ(screenAt(UI_TAG_DIALOG), "notice");
    EXPECT_FALSE(scenes->getNeedShowNotice());
    EXPECT_EQ(TutorialManager::getInstance()->getPageIndex(), 2u);
    // The second hub used up the flag. The third opens neither the board nor a base page, unlike
    // the next test, where the flag is set but the board can't be built.
    runHub();
    EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr) << "once";
    EXPECT_EQ(hub->getChildByTag(UI_TAG_BASE_LAYER), nullptr);
}

TEST_F(HubRefreshesTest, WithNoNoticeBoardToShowTheHubStartsOnTheHomePage) {
    LayoutManager::getInstance()->getNodeLoaderLibrary()->unregisterNodeLoader("NoticeLayer");
    scenes->setNeedShowNotice(true);
    runHub();
    EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_NE(dynamic_cast<HomeLayer*>(hub->getChildByTag(UI_TAG_BASE_LAYER)), nullptr);
    // Opening a dialog pauses the bar, so a board that fails to load must not leave it paused.
    EXPECT_FALSE(nav->isPaused());
    EXPECT_EQ(hub->getCurrentBaseLayerIndex(), 0);
}

TEST_F(HubRefreshesTest, TheTutorialsUndimmingReachesOnlyTheWorldMap) {
    runHub();
    hub->showHomeLayer();
    hub->showDailyQuestLayer();
    hub->unDarkBattleLayer();  // another page: nothing
    hub->showBattleLayer(0);
    auto* map = dynamic_cast<BattleLayer*>(hub->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(map, nullptr);
    hub->unDarkBattleLayer();
    // The undimming is a timeline, so the name of the last one run tells whether the map was
    // reached.
    EXPECT_EQ(engine::TimelineManager::fromNode(map)->getLastRunTimelineName(), "arrange_undark");
}
