// The top bar: its labels and number rules, energy countdown, badges, VIP
// marks, tabs and locks, the busy rule of the screen stack and its buttons.

#include "UIScene/BattleGroup/BattleBaseLayer.h"
#include "UIScene/Economy/EconomyFixture.h"

using namespace economy_test;

// A plain TEST is enough, as these are static functions that need no hub. Below a million the
// number is printed whole; from there on the last three digits are cut and not rounded, so 1999999
// gives "1999K" and not "2000K".
TEST(NavigatorRules, GoldAndFeatDropTheLastThreeDigitsFromAMillionOnAndCountdownsKeepTheirMinutes) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {999999, "999999"}, {1000000, "1000K"}, {1234567, "1234K"}, {1999999, "1999K"}};
    for (const auto& c : cases) EXPECT_EQ(NavigatorLayer::thousandsText(c.value), c.text) << c.value;
    // 125 seconds are 2 minutes and 5 seconds. Minutes are not carried into hours, so 3600 reads
    // "60:00".
    EXPECT_EQ(NavigatorLayer::countdownText(125), "02:05");
    EXPECT_EQ(NavigatorLayer::countdownText(3600), "60:00");
    EXPECT_EQ(NavigatorLayer::countdownText(0), "00:00");
}

TEST_F(EconomyTest, TheHubBuildsItsTopBarTransparentAtTagOneAboveThePagesAndDrawsThePlayer) {
    engine::VariantMap status = baseStatus();
    // Gold is over the limit and is shortened, feat is one below it and is not, and diamonds are
    // printed whole even at 5000000. The status key for diamonds is "jewel".
    status["gold"] = 1234567;
    status["feat"] = 999999;
    status["jewel"] = 5000000;
    loadPlayer(status);
    AccountManager::sharedAccountManager()->setPlayerID(4242);
    runHub();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_NAVIGATOR), nav);
    EXPECT_EQ(nav->getLocalZOrder(), UIScene::kNavigatorZ);
    EXPECT_EQ(nav->getOpacity(), 0);

    // The test asks for no redraw, so these values have to be on the labels once the hub runs.
    // What is not set above comes from baseStatus.
    EXPECT_EQ(label(nav, NavigatorLayer::kExpLabel), "50/220");
    EXPECT_EQ(label(nav, NavigatorLayer::kEnergyLabel), "20/31");
    EXPECT_EQ(label(nav, NavigatorLayer::kLevelLabel), "2");
    EXPECT_EQ(label(nav, NavigatorLayer::kNameLabel), "Mira");
    EXPECT_EQ(label(nav, NavigatorLayer::kGoldLabel), "1234K");
    EXPECT_EQ(label(nav, NavigatorLayer::kFeatLabel), "999999");
    EXPECT_EQ(label(nav, NavigatorLayer::kDiamondLabel), "5000000");
    EXPECT_EQ(label(nav, NavigatorLayer::kPlayerIdLabel), "4242");
    EXPECT_EQ(label(nav, NavigatorLayer::kAnimalLevelLabel), "12");
}

TEST_F(EconomyTest, TheEnergyCountdownShowsBelowTheMaximumAndHidesAtIt) {
    runHub();
    app.step();
    EXPECT_EQ(label(nav, NavigatorLayer::kEnergyTimeLabel), "02:05");
    EXPECT_TRUE(visible(nav, NavigatorLayer::kEnergyTimeLabel));
    EXPECT_TRUE(visible(nav, NavigatorLayer::kEnergyTimeDecorationA));
    EXPECT_TRUE(visible(nav, NavigatorLayer::kEnergyTimeDecorationB));

    player->setPlayerEnergyTime(3600);
    app.step();
    EXPECT_EQ(label(nav, NavigatorLayer::kEnergyTimeLabel), "60:00");

    // Only the energy is set here, not the seconds, so it is the full 31 of 31 that hides the
    // countdown and its two decorations. The energy label follows on the same frame without a
    // requested redraw.
    player->setPlayerEnergy(31);
    app.step();
    EXPECT_EQ(label(nav, NavigatorLayer::kEnergyLabel), "31/31");
    EXPECT_FALSE(visible(nav, NavigatorLayer::kEnergyTimeLabel));
    EXPECT_FALSE(visible(nav, NavigatorLayer::kEnergyTimeDecorationA));
    EXPECT_FALSE(visible(nav, NavigatorLayer::kEnergyTimeDecorationB));
}

TEST_F(EconomyTest, EachBadgeConditionLightsItsBadgeAlone) {
    runHub();
    const int badges[] = {NavigatorLayer::kMailBadge, NavigatorLayer::kHomeBadge, NavigatorLayer::kSummonBadge};
    // Gives one digit per badge in the order of the array: mail, home, summon. Comparing the whole
    // string checks at once that the right badge is lit and the other two are dark.
    auto lit = [&] {
        nav->checkNewIcon();
        std::string shown;
        for (int tag : badges) shown += visible(nav, tag) ? "1" : "0";
        return shown;
    };
    EXPECT_EQ(lit(), "000");

    // Each case can bring about its condition and undo it. The home badge, the middle digit, has
    // six sources here: achievement, quest, reform, fuse, first login and notice, and each must
    // light it without help from the others.
    const struct {
        const char* name;
        std::function<void(bool)> set;
        const char* expected;
    } cases[] = {
        {"unread mail",
         [&](bool on) {
             player->setupMailList(on ? engine::VariantList{engine::VariantMap{{"mailid", 1}, {"isread", false}}}
                                      : engine::VariantList{});
         },
         "100"},
        {"achievement",
         [&](bool on) {
             AchievementManager::getInstance()->setupAchievementStep(on ? engine::VariantList{10}
                                                                        : engine::VariantList{});
             AchievementManager::getInstance()->setupRewardStep(on ? engine::VariantList{0} : engine::VariantList{});
         },
         "010"},
        {"daily quest",
         [&](bool on) {
             DailyQuestManager::getInstance()->setupQuestInfoList(
                 on ? engine::VariantList{engine::VariantList{1, 5, DailyQuestManager::kStateCompleted}}
                    : engine::VariantList{});
         },
         "010"},
        {"animal reform",
         [&](bool on) {
             engine::VariantMap status = baseStatus();
             if (on) {
                 status["petlist"] =
                     engine::VariantList{engine::VariantList{0, 0, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7}};
                 status["materiallist"] = engine::VariantList{engine::VariantList{0, 1}};
             }
             loadPlayer(status);
             // The list of reformable animals is refreshed by hand after loading, both when
             // setting and when clearing, so that it matches the status just loaded.
             player->refreshReformableAnimalArray();
         },
         "010"},
        {"equipment fuse",
         [&](bool on) {
             engine::VariantMap status = baseStatus();
             if (on) status["materiallist"] = engine::VariantList{engine::VariantList{11, 20}};
             loadPlayer(status);
         },
         "010"},
        {"first login", [&](bool on) { player->setIsFirstLogin(on); }, "010"},
        {"unread notice",
         [&](bool on) {
             NetManager::getInstance()->setupGameNoticeList(
                 on ? engine::VariantList{engine::VariantMap{{"content", "x"}}} : engine::VariantList{});
         },
         "010"},
        {"free diamond draw", [&](bool on) { player->setNextFreeDrawTime(on ? 0 : 100); }, "001"},
        {"free gold draw", [&](bool on) { player->setNextFreeGoldDrawTime(on ? 0 : 100); }, "001"},
    };
    for (const auto& c : cases) {
        c.set(true);
        EXPECT_EQ(lit(), c.expected) << c.name;
        // Undone and checked dark again before the next case, because several cases share a badge
        // and one left on would hide a failure of the next.
        c.set(false);
        EXPECT_EQ(lit(), "000") << c.name << " cleared";
    }
}

TEST_F(EconomyTest, AFreeDrawIsDueAtZeroSecondsNotAtOneAndTheDuelMarkShowsAtStepZeroNotAtOne) {
    engine::VariantMap status = baseStatus();
    // The duel mark is checked with duels unlocked, hence the experience; the ASSERT further down
    // makes sure of it.
    status["exp"] = kExpPvp;
    loadPlayer(status);
    runHub();
    const struct {
        const char* name;
        std::function<void(int)> set;
    } draws[] = {
        {"diamond draw", [&](int seconds) { player->setNextFreeDrawTime(seconds); }},
        {"gold draw", [&](int seconds) { player->setNextFreeGoldDrawTime(seconds); }},
    };
    for (const auto& draw : draws) {
        // Both draws light the same badge, so the other one is kept far from due, at 100 seconds,
        // while one is tested.
        player->setNextFreeDrawTime(100);
        player->setNextFreeGoldDrawTime(100);
        for (int seconds : {1, 0, 1}) {
            SCOPED_TRACE(std::string(draw.name) + " in " + std::to_string(seconds) + " s");
            draw.set(seconds);
            nav->checkNewIcon();
            EXPECT_EQ(visible(nav, NavigatorLayer::kSummonBadge), seconds == 0);
        }
    }

    ASSERT_TRUE(player->isPVPUnlock());
    for (int step : {1, 0, 1}) {
        SCOPED_TRACE("duel step " + std::to_string(step));
        player->setDuelTutorialStep(step);
        // The duel mark is brought up to date by the frame update, while the summon badge above is
        // read after a direct checkNewIcon.
        app.step();
        EXPECT_EQ(visible(nav, NavigatorLayer::kDuelNew), step == 0);
    }
}

TEST_F(EconomyTest, VipMarksFollowTheVipLevel) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    runHub();
    auto* star = dynamic_cast<engine::Sprite*>(nav->getChildByTag(NavigatorLayer::kExpStar));
    auto* badge = dynamic_cast<engine::Sprite*>(nav->getChildByTag(NavigatorLayer::kVipBadge));
    ASSERT_NE(star, nullptr);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(frames->findSpriteFrameByName("Navigator_vip_3.png"), nullptr) << "the sample sheet lacks the frame";
    EXPECT_TRUE(star->isFrameDisplayed(frames->findSpriteFrameByName("exp_star.png")));
    EXPECT_FALSE(visible(nav, NavigatorLayer::kVipBadge));
    EXPECT_FALSE(visible(nav, NavigatorLayer::kVipDecoration));

    // The level picks the badge's frame by name, so level 3 has to show Navigator_vip_3.png.
    // updateAllState then brings the star, badge and decoration up to date together.
    player->setVipExp(150);  // VIP 3
    nav->updateAllState();
    EXPECT_TRUE(star->isFrameDisplayed(frames->findSpriteFrameByName("exp_star_vip.png")));
    EXPECT_TRUE(badge->isFrameDisplayed(frames->findSpriteFrameByName("Navigator_vip_3.png")));
    EXPECT_TRUE(visible(nav, NavigatorLayer::kVipBadge));
    EXPECT_TRUE(visible(nav, NavigatorLayer::kVipDecoration));

    player->setVipExp(0);
    nav->updateAllState();
    EXPECT_TRUE(star->isFrameDisplayed(frames->findSpriteFrameByName("exp_star.png")));
    EXPECT_FALSE(visible(nav, NavigatorLayer::kVipBadge));
}

TEST_F(EconomyTest, LockedFeaturesHideTheirTabsAndShowTheLocks) {
    runHub();
    app.step();
    EXPECT_FALSE(navTab(NavigatorLayer::kTabBattle)->isVisible());
    EXPECT_FALSE(navTab(NavigatorLayer::kTabDuel)->isVisible());
    // 49 and 50 go out once duels are unlocked further down, 52 and 53 once the battle tab shows.
    // 51, 54 and 13 are marks that must stay dark while their features are locked.
    for (int tag : {49, 50, 52, 53}) EXPECT_TRUE(visible(nav, tag)) << tag;
    for (int tag : {51, 54, 13}) EXPECT_FALSE(visible(nav, tag)) << tag;

    engine::VariantMap status = baseStatus();
    status["exp"] = kExpBlackMarket;
    status["eventtime"] = engine::VariantList{50, 0, 0, 0};  // a market event
    status["tutorialsteplist"] = engine::VariantList{1, 1, 1, 1, 1, 0, 0};
    loadPlayer(status);
    app.step();
    EXPECT_TRUE(navTab(NavigatorLayer::kTabBattle)->isVisible());
    EXPECT_FALSE(navTab(NavigatorLayer::kTabDuel)->isVisible());
    EXPECT_FALSE(visible(nav, 52));
    EXPECT_FALSE(visible(nav, 53));
    EXPECT_TRUE(visible(nav, 54)) << "exploration is new until its tutorial step";
    EXPECT_TRUE(visible(nav, 13)) << "the market event marks the battle tab";
    EXPECT_TRUE(visible(nav, 49));

    // The same map is reused with new values. In the event list the first number alone was the
    // market event; the last two together light marks 14 and 15. In the step list the first number
    // is now 0 and mark 51 shows, while the last is now 1 and the exploration mark 54 goes out.
    status["exp"] = kExpPvp;
    status["eventtime"] = engine::VariantList{0, 0, 9, 9};
    status["tutorialsteplist"] = engine::VariantList{0, 1, 1, 1, 1, 0, 1};
    loadPlayer(status);
    app.step();
    EXPECT_TRUE(navTab(NavigatorLayer::kTabDuel)->isVisible());
    EXPECT_FALSE(visible(nav, 49));
    EXPECT_FALSE(visible(nav, 50));
    EXPECT_TRUE(visible(nav, 51));
    EXPECT_FALSE(visible(nav, 54));
    EXPECT_FALSE(visible(nav, 13));
    EXPECT_TRUE(visible(nav, 14)) << "summon event";
    EXPECT_TRUE(visible(nav, 15)) << "store event";
}

TEST_F(EconomyTest, TheCurrentBasePagesTabIsDisabledAndItsSelectedButtonShown) {
    engine::VariantMap status = baseStatus();
    status["exp"] = kExpPvp;
    loadPlayer(status);
    runHub();
    // Steps a frame, then builds one digit per tab, with 1 for a shown selected button. On the way
    // it checks for each tab that this button is visible exactly when the tab itself is disabled.
    auto selected = [&] {
        app.step();
        std::string shown;
        for (int i = 0; i < NavigatorLayer::kTabCount; ++i) {
            const bool blank = navChild(NavigatorLayer::kSelectedTabs, i)->isVisible();
            EXPECT_EQ(blank, !navTab(i)->isEnabled()) << "tab " << i;
            shown += blank ? "1" : "0";
        }
        return shown;
    };
    // Digit 4, counted from 0, is the store, the index the hub also reports when it has no base
    // page.
    EXPECT_EQ(selected(), "000010") << "no base page counts as the store";
    hub->showHomeLayer();
    EXPECT_EQ(hub->getCurrentBaseLayerIndex(), 0);
    EXPECT_EQ(selected(), "100000");
    put<TestStore>(UI_TAG_BASE_LAYER, "shop");
    // put adds the store beside the home page, so for a moment two children share the tag; the
    // lookup finds the one added first.
    hub->removeChild(hub->getChildByTag(UI_TAG_BASE_LAYER));  // the home page goes
    EXPECT_EQ(selected(), "000010");
}

TEST_F(EconomyTest, SelectedTabButtonsReturnToTheirBasePageAndTheSummonAndStoreOnesDoNothing) {
    runHub();
    hub->showHomeLayer();
    // Home is the base page throughout, yet tabs 1, 2 and 5 close the market page too, so the
    // handler goes by the sender's tab and not by the current base page. Tabs 3 and 4, summon and
    // store, leave it open.
    const struct {
        int tab;
        bool closes;
    } cases[] = {{0, true}, {1, true}, {2, true}, {5, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        put<TestPage>(UI_TAG_LAYER, "market");
        nav->blankButtonPress(navChild(NavigatorLayer::kSelectedTabs, c.tab));
        EXPECT_EQ(screenAt(UI_TAG_LAYER).empty(), c.closes) << "tab " << c.tab;
        hub->removeChildByTag(UI_TAG_LAYER);
    }
}

TEST_F(EconomyTest, TheDetailPanelTogglesAndAnyRedrawClosesIt) {
    runHub();
    auto* timelines = engine::TimelineManager::fromNode(nav);
    ASSERT_NE(timelines, nullptr);
    nav->detailPress(nullptr);
    EXPECT_TRUE(nav->isDetailOpen());
    EXPECT_EQ(timelines->getLastRunTimelineName(), "arrange_detail");
    // A full redraw also closes the panel and runs the timeline back to normal, so code that calls
    // updateAllState can't count on the panel staying open.
    nav->updateAllState();
    EXPECT_FALSE(nav->isDetailOpen());
    EXPECT_EQ(timelines->getLastRunTimelineName(), "arrange_normal");

    nav->detailPress(nullptr);
    nav->detailPress(nullptr);
    EXPECT_FALSE(nav->isDetailOpen());
    nav->detailPress(nullptr);
    hub->showHomeLayer();
    EXPECT_FALSE(nav->isDetailOpen()) << "a page change closes it";
}

TEST_F(EconomyTest, TheStoreDirtyFlagRedrawsOnceAndIsCleared) {
    runHub();
    // This first frame settles the bar, so that the next one has no redraw pending and the old 56
    // has to stay.
    app.step();
    player->setDiamond(900);
    app.step();
    EXPECT_EQ(label(nav, NavigatorLayer::kDiamondLabel), "56") << "no full redraw every frame";
    // The flag is taken down in the same frame that redraws. Left up, it would cause a full redraw
    // every frame and, with it, close the detail panel each time.
    ShopManager::getInstance()->setShopDirty(true);
    app.step();
    EXPECT_EQ(label(nav, NavigatorLayer::kDiamondLabel), "900");
    EXPECT_FALSE(ShopManager::getInstance()->checkShopDirty());
}

TEST_F(EconomyTest, APausedBarRunsNoFrameUpdateButStillRedrawsOnRequest) {
    runHub();
    app.step();
    hub->showDialogPrepare();
    ASSERT_TRUE(nav->isPaused());
    // 61 seconds would read "01:01" if the frame update ran.
    player->setPlayerEnergyTime(61);
    app.step();
    EXPECT_EQ(label(nav, NavigatorLayer::kEnergyTimeLabel), "02:05");
    player->setGold(77);
    // A direct redraw works despite the pause, which lets labels change under an open dialog.
    hub->updateNavigatorState();
    EXPECT_EQ(label(nav, NavigatorLayer::kGoldLabel), "77");
}

// The busy rule: which screen of the stack is asked, in order.
TEST_F(EconomyTest, TheBusyRuleAsksTheBasePageFirstThenThePageTheDialogAndTheStore) {
    runHub();
    // The screens are asked from the bottom up, and the first net or store screen found gives the
    // answer, idle or busy. The home page is neither, so the question passes to the page above it.
    // An idle net base page therefore hides a waiting market page, while the same market page over
    // home counts as busy.
    const struct {
        const char* name;
        std::function<void()> build;
        bool busy;
    } cases[] = {
        {"idle net base page, waiting market above",
         [&] {
             put<TestNetPage>(UI_TAG_BASE_LAYER);
             put<TestNetPage>(UI_TAG_LAYER)->setNetState(NET_LAYER_WAITING);
         },
         false},
        {"home base page, waiting market above",
         [&] {
             hub->showHomeLayer();
             put<TestNetPage>(UI_TAG_LAYER)->setNetState(NET_LAYER_WAITING);
         },
         true},
        {"waiting net base page", [&] { put<TestNetPage>(UI_TAG_BASE_LAYER)->setNetState(NET_LAYER_WAITING); }, true},
        {"store base page purchasing", [&] { put<TestStore>(UI_TAG_BASE_LAYER)->purchasing = true; }, true},
        {"idle store base page, waiting dialog",
         [&] {
             put<TestStore>(UI_TAG_BASE_LAYER);
             put<TestNetDialog>(UI_TAG_DIALOG)->setNetState(NET_DIALOG_WAITING);
         },
         false},
        {"store overlay purchasing", [&] { put<TestStore>(UI_TAG_STORE)->purchasing = true; }, true},
        {"dialog waiting over home",
         [&] {
             hub->showHomeLayer();
             put<TestNetDialog>(UI_TAG_DIALOG)->setNetState(NET_DIALOG_WAITING);
         },
         true},
        {"idle page over home, purchasing overlay",
         [&] {
             // The idle page answers before the store overlay is reached, so the purchase there
             // does not count.
             hub->showHomeLayer();
             put<TestNetPage>(UI_TAG_LAYER);
             put<TestStore>(UI_TAG_STORE)->purchasing = true;
         },
         false},
        {"nothing busy",
         [&] {
             hub->showHomeLayer();
             put<TestNetPage>(UI_TAG_LAYER);
             put<TestNetDialog>(UI_TAG_DIALOG);
             put<TestStore>(UI_TAG_STORE);
         },
         false},
    };
    for (const auto& c : cases) {
        hub->removeAllLayer();
        c.build();
        EXPECT_EQ(nav->checkIsNetWaiting(), c.busy) << c.name;
    }
}

namespace {

// Presses a button of the bar through the layout binding of its selector.
void press(NavigatorLayer* nav, const std::string& selector, engine::Ref* sender = nullptr) {
    engine::MenuHandler handler = nav->onResolveMenuItemSelector(nav, selector);
    ASSERT_TRUE(handler) << selector;
    handler(sender);
}

}  // namespace

TEST_F(EconomyTest, EachTabAndShortcutOpensItsScreenWithTheOkSound) {
    runHub();
    const struct {
        const char* selector;
        int tag;
        const char* screen;
    } cases[] = {
        {"homePressed", UI_TAG_BASE_LAYER, "home"},    {"battlePressed", UI_TAG_BASE_LAYER, "BattleBaseLayer"},
        {"duelPressed", UI_TAG_BASE_LAYER, "duel"},    {"magicPressed", UI_TAG_BASE_LAYER, "summon"},
        {"shopPressed", UI_TAG_BASE_LAYER, "shop"},    {"socialityPressed", UI_TAG_BASE_LAYER, "social"},
        {"chargeDiamondPress", UI_TAG_STORE, "store"}, {"chargeCoinPress", UI_TAG_DIALOG, "gold"},
        {"chargeFeatPress", UI_TAG_DIALOG, "feat"},    {"chargeEnergyPress", UI_TAG_DIALOG, "energy"},
    };
    for (const auto& c : cases) {
        // Each case starts from a bare hub. A dialog or the store overlay from the case before
        // pauses the bar, so it is resumed by hand.
        hub->removeAllLayer();
        hub->removeInstantShop();
        nav->resumeLayer();
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        press(nav, c.selector);
        ASSERT_NE(hub->getChildByTag(c.tag), nullptr) << c.selector;
        if (std::string(c.screen) == "home")
            EXPECT_NE(dynamic_cast<HomeLayer*>(hub->getChildByTag(c.tag)), nullptr);
        else if (std::string(c.screen) == "BattleBaseLayer")
            EXPECT_NE(dynamic_cast<BattleBaseLayer*>(hub->getChildByTag(c.tag)), nullptr);
        else
            EXPECT_EQ(screenAt(c.tag), c.screen) << c.selector;
        EXPECT_EQ(soundsHeard(), std::vector<std::string>{"SE_button_confirm.mp3"}) << c.selector;
    }
}

TEST_F(EconomyTest, TheEnergyButtonAtFullEnergyOpensTheEnergyFullDialog) {
    // At 31 of 31 there is nothing to refill, so the selector that opens "energy" at 20 leads to
    // another dialog here.
    player->setPlayerEnergy(31);
    runHub();
    press(nav, "chargeEnergyPress");
    EXPECT_EQ(screenAt(UI_TAG_DIALOG), "energy-full");
}

TEST_F(EconomyTest, WhileTheStackIsBusyEveryButtonButTheSelectedTabsIsSilentAndDoesNothing) {
    runHub();
    hub->showHomeLayer();
    put<TestNetPage>(UI_TAG_LAYER, "market")->setNetState(NET_LAYER_WAITING);
    ASSERT_TRUE(nav->checkIsNetWaiting());
    engine::SimpleAudioEngine::getInstance()->clearJournal();
    for (const char* selector :
         {"homePressed", "battlePressed", "duelPressed", "magicPressed", "shopPressed", "socialityPressed",
          "chargeEnergyPress", "chargeDiamondPress", "chargeCoinPress", "chargeFeatPress", "detailPress"})
        press(nav, selector);
    // A press that got through would leave a sound, replace a page, fill an empty tag or open the
    // detail panel, so one set of checks after the loop covers all the selectors in it.
    EXPECT_TRUE(soundsHeard().empty());
    EXPECT_EQ(screenAt(UI_TAG_LAYER), "market");
    EXPECT_NE(dynamic_cast<HomeLayer*>(hub->getChildByTag(UI_TAG_BASE_LAYER)), nullptr);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_EQ(hub->getChildByTag(UI_TAG_STORE), nullptr);
    EXPECT_FALSE(nav->isDetailOpen());

    // This selector skips the busy check. It needs a sender to know the tab, and it closes the
    // waiting page without a sound.
    press(nav, "blankButtonPress", navChild(NavigatorLayer::kSelectedTabs, NavigatorLayer::kTabHome));
    EXPECT_EQ(hub->getChildByTag(UI_TAG_LAYER), nullptr) << "the selected tab still closes the page";
    EXPECT_TRUE(soundsHeard().empty());
}
