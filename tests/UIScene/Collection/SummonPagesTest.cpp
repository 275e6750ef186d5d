// The four summon pages: their set-up from the player state, the countdown
// and free draw, the price tests before a draw, the draw and event-info
// replies, and entering while the tutorial runs.

#include "Core/Frame/SceneManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "SummonFixture.h"
#include "UIScene/Collection/MagicLayer.h"
#include "UIScene/Collection/SummonDiamondLayer.h"
#include "UIScene/Collection/SummonEventLayer.h"
#include "UIScene/Collection/SummonGoldLayer.h"
#include "UIScene/Collection/SummonVipLayer.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "engine/base/Log.h"

using namespace summontest;

namespace {

// Presses the pages' own handlers and feeds them queued replies, with no server behind them.
class SummonPagesTest : public SummonTest {
protected:
    // Fails if the page does not bind the selector. The assertions leave only this helper, so the
    // calling test goes on after a failure.
    void press(SummonLayerBase* summon, const char* selector) {
        ASSERT_NE(summon, nullptr);
        engine::MenuHandler handler = summon->onResolveMenuItemSelector(summon, selector);
        ASSERT_TRUE(handler) << selector;
        handler(nullptr);
    }
    void setMoney(int diamonds, int gold) {
        PlayerManager::getInstance()->setDiamond(diamonds);
        PlayerManager::getInstance()->setGold(gold);
    }
};

}  // namespace

TEST_F(SummonPagesTest, TheHubOpensEveryKindFromItsLayoutAndOnlyTheSummonEntryAsksTheServer) {
    // The index is the kind, so the same number is checked against the class, getKind() and the
    // disabled tab.
    const char* classes[] = {"SummonDiamondLayer", "SummonGoldLayer", "SummonVipLayer", "SummonEventLayer"};
    for (int kind = 0; kind < 4; ++kind) {
        SummonLayerBase* summon = enter(kind);
        ASSERT_NE(summon, nullptr) << kind;
        EXPECT_EQ(UIScene::classNameOf(*summon), classes[kind]);
        EXPECT_EQ(summon->getKind(), kind);
        ASSERT_NE(summon->getCommonLayer(), nullptr);
        // The page's own tab is the one disabled.
        for (int tab = 0; tab < 4; ++tab) {
            auto* item = dynamic_cast<engine::MenuItem*>(summon->getCommonLayer()->getTab(tab));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->isEnabled(), tab != kind) << kind << " " << tab;
        }
        // All four kinds share one base layer index, 3, and it is not the page's kind.
        EXPECT_EQ(scene->getCurrentBaseLayerIndex(), 3);
    }
    // Checked before showMagicLayer(), since that is the call that asks for the event info.
    EXPECT_TRUE(sent(MSG_EVENT_DRAW_INFO).empty());
    scene->showMagicLayer();
    EXPECT_EQ(UIScene::classNameOf(*page()), "SummonDiamondLayer");
    EXPECT_EQ(sent(MSG_EVENT_DRAW_INFO).size(), 1u);
}

TEST_F(SummonPagesTest, TheCountdownShowsHoursMinutesSecondsAndTheFreeDrawReplacesThePaidOneBelowOneSecond) {
    struct Case {
        int seconds;
        const char* text;
        bool free;
    };
    // 3661 is one hour, one minute and one second. 1 is the smallest value that still has to wait.
    // 360000 is 100 hours, which shows that the hours neither wrap at a day nor stop at two
    // digits.
    const Case cases[] = {
        {3661, "01:01:01", false}, {1, "00:00:01", false}, {0, "00:00:00", true}, {360000, "100:00:00", false}};
    PlayerManager* player = PlayerManager::getInstance();
    for (int kind : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(kind) + " " + c.text);
            // The other page's countdown says the opposite, so a page that
            // read the wrong one shows it.
            player->setNextFreeDrawTime(kind == 0 ? c.seconds : (c.free ? 500 : 0));
            player->setNextFreeGoldDrawTime(kind == 1 ? c.seconds : (c.free ? 500 : 0));
            SummonLayerBase* summon = enter(kind);
            // The page takes the countdown over while frames run, so one has to pass before labels
            // and buttons are read.
            frames(1);
            EXPECT_EQ(LabelText::get(summon->getChildByTag(11)), c.text);
            // Paid and free exclude each other: under tag 10 child 0 is the paid button and child
            // 1 the free one. Tags 1 and 2 go with the paid state and tag 12 with the free one.
            EXPECT_EQ(visible(child(summon, 10, 0)), !c.free);
            EXPECT_EQ(visible(summon->getChildByTag(1)), !c.free);
            EXPECT_EQ(visible(summon->getChildByTag(2)), !c.free);
            EXPECT_EQ(visible(child(summon, 10, 1)), c.free);
            EXPECT_EQ(visible(summon->getChildByTag(12)), c.free);
            // The strip's marks: 12 diamond, 11 gold.
            EXPECT_EQ(visible(summon->getCommonLayer()->getChildByTag(12)), player->getNextFreeDrawTime() < 1);
            // The strip shows both marks on either page, so each is checked against its own
            // countdown and not against the page's kind.
            EXPECT_EQ(visible(summon->getCommonLayer()->getChildByTag(11)), player->getNextFreeGoldDrawTime() < 1);
        }
    // Counting down on the open page swaps the buttons without a rebuild.
    player->setNextFreeDrawTime(5);
    SummonLayerBase* summon = enter(0);
    frames(1);
    EXPECT_TRUE(visible(child(summon, 10, 0)));
    // Only the player's value changes here. The open page has to notice it by itself in the next
    // frame.
    player->setNextFreeDrawTime(0);
    frames(1);
    EXPECT_TRUE(visible(child(summon, 10, 1)));
    EXPECT_FALSE(visible(child(summon, 10, 0)));
}

TEST_F(SummonPagesTest, ADrawTheMoneyDoesNotCoverOpensTheAlertOrExchangeAndSendsNothing) {
    // Enough diamonds for one draw, not for ten.
    setMoney(300, 0);
    SummonLayerBase* diamond = enter(0);
    EXPECT_EQ(LabelText::get(diamond->getChildByTag(2)), "280");
    EXPECT_EQ(LabelText::get(diamond->getChildByTag(3)), "2520");
    press(diamond, "summon10Press");
    EXPECT_EQ(dialogClass(), "DiamondAlertDialog");
    EXPECT_TRUE(sent(MSG_SUMMON).empty());
    // Closes the alert. Nothing was sent, so the page is still idle and takes the next press.
    scene->returnFromDialog();
    press(diamond, "summon1Press");
    // A paid draw sends its type alone, and istutorial goes only with a free one.
    EXPECT_EQ(sent(MSG_SUMMON), std::vector<std::string>{R"({"type":1})"});
    EXPECT_EQ(diamond->getDrawType(), 1);
    // Nothing is deducted before the reply, and a waiting page ignores presses.
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 300);
    // Empties the sound record so that the ignored press can be shown to make no sound either.
    sounds();
    press(diamond, "summon1Press");
    EXPECT_TRUE(sent(MSG_SUMMON).empty());
    EXPECT_TRUE(sounds().empty());

    struct Case {
        int kind;
        const char* selector;
        int diamonds, gold;
        const char* dialog;
        const char* body;
    };
    // The event price is not a constant: it is read from this info, here 150.
    PlayerManager::getInstance()->setEventDrawInfo({{"enable", true}, {"jewel", 150}, {"pictureid", 1}});
    // The amounts lie at the edge of each price. 9999 is one short of 10000 and is refused, while
    // exactly 90000 is enough. In the first two rows 5000 diamonds do not help, since a gold draw
    // looks at gold alone.
    const Case cases[] = {
        {1, "summon1Press", 5000, 9999, "GoldExchangeDialog", nullptr},
        {1, "summon10Press", 5000, 89999, "GoldExchangeDialog", nullptr},
        {1, "summon10Press", 0, 90000, nullptr, R"({"type":5})"},
        {2, "summonVipPress", 499, 0, "DiamondAlertDialog", nullptr},
        {2, "summonVipPress", 500, 0, nullptr, R"({"type":7})"},
        {3, "summonEventPress", 149, 0, "DiamondAlertDialog", nullptr},
        {3, "summonEventPress", 150, 0, nullptr, R"({"type":8})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + " " + std::to_string(c.kind));
        setMoney(c.diamonds, c.gold);
        opened().clear();
        // A fresh page for each case, because the one that has just sent waits for its reply and
        // would ignore the press.
        press(enter(c.kind), c.selector);
        EXPECT_EQ(dialogClass(), c.dialog ? c.dialog : "");
        // Reading also empties the record, so no request carries over into the next case.
        EXPECT_EQ(sent(MSG_SUMMON), c.body ? std::vector<std::string>{c.body} : std::vector<std::string>{});
        scene->returnFromDialog();
    }
    EXPECT_EQ(LabelText::get(enter(2)->getChildByTag(1)), "500");
    EXPECT_EQ(LabelText::get(enter(3)->getChildByTag(1)), "150");
}

TEST_F(SummonPagesTest, AMissingPriceKeyReadsZeroAndIsAlwaysAffordable) {
    // With no constants both the prices and the draw types read 0. A price of 0 is covered by 0
    // diamonds, so the draw goes out as type 0.
    setConstants({});
    setMoney(0, 0);
    SummonLayerBase* diamond = enter(0);
    EXPECT_EQ(LabelText::get(diamond->getChildByTag(2)), "0");
    EXPECT_EQ(LabelText::get(diamond->getChildByTag(3)), "0");
    press(diamond, "summon10Press");
    EXPECT_EQ(dialogClass(), "");
    EXPECT_EQ(sent(MSG_SUMMON), std::vector<std::string>{R"({"type":0})"});
}

TEST_F(SummonPagesTest, TheDrawReplyStoresTotalsAndCountdownsGoldFirstThenOpensTheEffectOfItsDrawType) {
    setMoney(1000, 50);
    PlayerManager* player = PlayerManager::getInstance();
    // A diamond countdown of 0 makes the free button available, while gold still has 40 seconds to
    // go.
    player->setNextFreeDrawTime(0);
    player->setNextFreeGoldDrawTime(40);
    SummonLayerBase* diamond = enter(0);
    frames(1);
    press(diamond, "summonFreePress");
    EXPECT_EQ(sent(MSG_SUMMON), std::vector<std::string>{R"({"istutorial":false,"type":3})"});
    // The reply's totals are stored as they come: 1000 diamonds become 990 although the draw was
    // free. Of the countdowns 300 goes to gold and 86400 to diamond.
    queueReply(MSG_SUMMON, drawReply("[8]", "[[4]]", 990, 60, "[300,86400]"));
    frames();
    EXPECT_EQ(player->getPlayerDiamond(), 990);
    EXPECT_EQ(player->getPlayerGold(), 60);
    EXPECT_EQ(player->getNextFreeGoldDrawTime(), 300);
    EXPECT_EQ(player->getNextFreeDrawTime(), 86400);
    ASSERT_NE(effect(), nullptr);
    // The name carries the type of the draw that was sent, 3, while getSummonType() is the kind of
    // the page, 0 for diamond.
    EXPECT_EQ(effect()->getName(), "summon effect 3");
    EXPECT_EQ(effect()->getSummonType(), 0);
    // Credited by the result page only.
    EXPECT_EQ(player->getPlayerFeat(), 0);
    // Checked only when the hub has a navigator of this class. Its gold label must then show the
    // new total without a page change.
    if (auto* navigator = dynamic_cast<NavigatorLayer*>(scene->getNavLayer())) {
        EXPECT_EQ(LabelText::get(navigator->getChildByTag(NavigatorLayer::kGoldLabel)), "60");
    }
    EXPECT_EQ(diamond->getNetState(), NET_LAYER_IDLE);
}

TEST_F(SummonPagesTest, ARepliesMissingPartsKeepWhatTheyDoNotCarryAndAnErrnoChangesNothing) {
    PlayerManager* player = PlayerManager::getInstance();
    setMoney(1000, 20000);
    // Two different values, so that a countdown stored in the wrong place shows up.
    player->setNextFreeDrawTime(70);
    player->setNextFreeGoldDrawTime(80);
    SummonLayerBase* gold = enter(1);
    press(gold, "summon1Press");
    // No jewel key and only one countdown: diamonds stay at 1000, the 77 goes to gold, and the
    // diamond countdown keeps its 70.
    queueReply(MSG_SUMMON, R"({"typelist":[],"goodslist":[],"gold":10000,"cdlist":[77]})");
    frames();
    EXPECT_EQ(player->getPlayerDiamond(), 1000);
    EXPECT_EQ(player->getPlayerGold(), 10000);
    EXPECT_EQ(player->getNextFreeGoldDrawTime(), 77);
    EXPECT_EQ(player->getNextFreeDrawTime(), 70);
    EXPECT_EQ(effect()->getName(), "summon effect 4");
    EXPECT_EQ(effect()->getSummonType(), 1);

    scene->returnFromDialog();
    press(gold, "summon1Press");
    // Each total and countdown here would change something if it were read. With an errno none is
    // stored and no effect opens.
    queueReply(MSG_SUMMON, R"({"errno":3,"jewel":1,"gold":1,"cdlist":[1,1],"typelist":[8],"goodslist":[[1]]})");
    frames();
    EXPECT_EQ(player->getPlayerGold(), 10000);
    EXPECT_EQ(player->getNextFreeGoldDrawTime(), 77);
    EXPECT_EQ(dialogClass(), "");
    // After an errno the page stays in the received state, whereas a good reply puts it back to
    // idle.
    EXPECT_EQ(gold->getNetState(), NET_LAYER_RECEIVED);
}

TEST_F(SummonPagesTest, TabsBuildAFreshPageOfTheirKindAndSendNothing) {
    SummonLayerBase* diamond = enter(0);
    // Drops the sounds so far, leaving only the one of the tab press.
    sounds();
    engine::MenuHandler gold =
        diamond->getCommonLayer()->onResolveMenuItemSelector(diamond->getCommonLayer(), "goldButtonPress");
    ASSERT_TRUE(gold);
    gold(nullptr);
    // The tab press put a new page in the scene, so page() is asked again and diamond is no longer
    // used.
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*page()), "SummonGoldLayer");
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_confirm.mp3"});
    // page() is evaluated for each selector, because each press replaces the page together with
    // its strip.
    for (const char* selector : {"vipButtonPress", "eventButtonPress", "diamondButtonPress"})
        page()->getCommonLayer()->onResolveMenuItemSelector(page()->getCommonLayer(), selector)(nullptr);
    EXPECT_EQ(UIScene::classNameOf(*page()), "SummonDiamondLayer");
    // Lets frames pass first, so that a request made late would be seen as well.
    frames();
    EXPECT_TRUE(sent(MSG_EVENT_DRAW_INFO).empty());
    EXPECT_TRUE(sent(MSG_SUMMON).empty());
}

TEST_F(SummonPagesTest, WhileTheTutorialRunsEnteringRaisesItsTriggersAndAFreeDrawSaysSo) {
    // Has to be set before the page is entered, since entering is what raises the triggers. They
    // are compared in order.
    tutorial.setRunning(true);
    scene->showMagicLayer();
    EXPECT_EQ(tutorial.checks(), (std::vector<TutorialTrigger>{TutorialTriggerId::kSummonPageEntered,
                                                               TutorialTriggerId::kB3SummonPageEntered}));
    // While the tutorial runs, entering skips the event info request.
    EXPECT_TRUE(sent(MSG_EVENT_DRAW_INFO).empty());
    PlayerManager::getInstance()->setNextFreeGoldDrawTime(0);
    SummonLayerBase* gold = enter(1);
    frames(1);
    press(gold, "summonFreePress");
    // Type 6 is the free gold draw, and the flag is true because the tutorial is running.
    EXPECT_EQ(sent(MSG_SUMMON), std::vector<std::string>{R"({"istutorial":true,"type":6})"});
}

TEST_F(SummonPagesTest, TheEventInfoReplySetsTheEventTabAndTheVipPageShowsItsFeaturedGoods) {
    scene->showMagicLayer();
    // Empties the record of the request that entering made, before the reply is queued.
    sent(MSG_EVENT_DRAW_INFO);
    // The event is switched off, so its price and picture read 0 although the reply names 5 and 3.
    // The day's goods are stored all the same and appear on the VIP page below.
    queueReply(MSG_EVENT_DRAW_INFO,
               R"({"enable":false,"jewel":5,"pictureid":3,"today_list":[[0,8],[0,9]],"week_list":[]})");
    frames();
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_FALSE(visible(page()->getCommonLayer()->getTab(3)));
    EXPECT_EQ(player->getEventDrawCost(), 0);
    EXPECT_EQ(player->getEventDrawPictureID(), 0);
    EXPECT_EQ(page()->getNetState(), NET_LAYER_IDLE);

    // Tags 3 to 5 are the day's goods and tag 2 the animal of the week. Two entries fill tags 3
    // and 4, and the empty week list hides tag 2.
    SummonLayerBase* vip = enter(2);
    EXPECT_TRUE(visible(vip->getChildByTag(3)));
    EXPECT_TRUE(visible(vip->getChildByTag(4)));
    EXPECT_FALSE(visible(vip->getChildByTag(5)));
    EXPECT_EQ(dynamic_cast<StackMaterialIconItem*>(vip->getChildByTag(4))->getMaterialID(), 9);
    EXPECT_FALSE(visible(vip->getChildByTag(2)));

    // A full description of 17 values, which the week's icon needs in order to show.
    const std::string week = "[" + animalText(1, 77) + "]";
    scene->showMagicLayer();
    queueReply(MSG_EVENT_DRAW_INFO, R"({"enable":true,"jewel":150,"pictureid":3,)"
                                    R"("today_list":[[0,8],[0,9],[1],[0,11],[0,12]],"week_list":)" +
                                        week + "}");
    frames();
    EXPECT_TRUE(visible(page()->getCommonLayer()->getTab(3)));
    EXPECT_EQ(player->getEventDrawCost(), 150);
    // The page is built anew, so its icons come from the reply just taken in. The entry [1] has no
    // id and leaves tag 5 empty; the entries behind it do not move up.
    vip = enter(2);
    // Five entries: the first three, the one without a material id hidden.
    EXPECT_TRUE(visible(vip->getChildByTag(3)));
    EXPECT_TRUE(visible(vip->getChildByTag(4)));
    EXPECT_FALSE(visible(vip->getChildByTag(5)));
    EXPECT_TRUE(visible(vip->getChildByTag(2)));

    // An animal description cut short hides the week's icon.
    player->setEventDrawInfo({{"enable", true}, {"week_list", VariantList{VariantList{1, 0, 0}}}});
    // The description set above has 3 values instead of 17. The page is entered again to pick it
    // up.
    EXPECT_FALSE(visible(enter(2)->getChildByTag(2)));
}

TEST_F(SummonPagesTest, TheVipTabFollowsTheVipLevelsLuckyDrawSwitch) {
    // Off to begin with, so the change below is what brings the tab out. Row 0 is the one that
    // applies to this player.
    EXPECT_FALSE(visible(enter(0)->getCommonLayer()->getTab(2)));
    patchRow("VipList.plist", 0, {{"VipLuckyDrawOn", true}});
    // The switch is read when a page is set up, hence the new enter().
    EXPECT_TRUE(visible(enter(0)->getCommonLayer()->getTab(2)));
}

TEST_F(SummonPagesTest, BackgroundsComeFromPictureFilesAndAMissingOneKeepsTheLaidOutFrame) {
    // Only the gold page's picture and event picture 4 exist. The usual pages name theirs by kind,
    // the event page by the picture id of the event info.
    savePicture("Summon_frame_1.png");
    savePicture("Summon_event_frame_4.png");
    const std::string laidOut = background(enter(0));
    EXPECT_EQ(laidOut.find("Summon_frame"), std::string::npos);
    // The file that was looked for is named in the log, which proves that the page tried it before
    // keeping its own frame.
    EXPECT_TRUE(app.log().contains("Summon_frame_0.png"));
    const std::string gold = background(enter(1));
    EXPECT_NE(gold.find("Summon_frame_1.png"), std::string::npos) << gold;
    // Picture id 4 selects the second saved file, though the page's kind is 3.
    PlayerManager::getInstance()->setEventDrawInfo({{"enable", true}, {"jewel", 1}, {"pictureid", 4}});
    const std::string event = background(enter(3));
    EXPECT_NE(event.find("Summon_event_frame_4.png"), std::string::npos) << event;
}

TEST_F(SummonPagesTest, TheMagicPageBindsItsButtonsAsksTheEventInfoAndOpensTheFuseBook) {
    // Built from its layout by hand, because showMagicLayer() opens the diamond summon page
    // instead.
    auto* magic = dynamic_cast<MagicLayer*>(LayoutManager::readNodeGraph("Layer_MagicLayer_iphone5.uilx", scene));
    ASSERT_NE(magic, nullptr);
    scene->prepareShowBaseLayer();
    magic->setupWithScene(scene);
    // Under the base layer tag, the place the hub's own pages take, so that the reply and the icon
    // checks below run with this page in the scene.
    scene->addChild(magic, 0, UI_TAG_BASE_LAYER);
    EXPECT_EQ(lastTimeline(magic), "arrange_normal");
    EXPECT_EQ(sent(MSG_EVENT_DRAW_INFO).size(), 1u);
    queueReply(MSG_EVENT_DRAW_INFO, R"({"enable":true,"jewel":120,"pictureid":2,"today_list":[],"week_list":[]})");
    frames();
    EXPECT_EQ(PlayerManager::getInstance()->getEventDrawCost(), 120);
    // Nothing is asserted on these two: they only have to run through with this page as the base
    // layer.
    scene->checkFreeSummonIcon();
    scene->checkFuseAvailableIcon();
    sounds();
    // These buttons are bound as call functions and not as menu items, so the menu lookup of the
    // same name must find nothing. The handler takes the node itself as its argument.
    engine::CallFuncHandler book = magic->onResolveCallFuncSelector(magic, "bookPress");
    ASSERT_TRUE(book);
    EXPECT_TRUE(magic->onResolveCallFuncSelector(magic, "summonPress"));
    EXPECT_FALSE(magic->onResolveMenuItemSelector(magic, "bookPress"));
    book(magic);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_confirm.mp3"});
    // The book goes under the layer tag, not the base layer tag that the magic page has.
    ASSERT_NE(scene->getChildByTag(UI_TAG_LAYER), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*scene->getChildByTag(UI_TAG_LAYER)), "PlainPageLayer");
}
