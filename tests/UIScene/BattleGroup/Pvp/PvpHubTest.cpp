// The PvP hub and the duel-attempts dialog.

#include "PvpFixture.h"
#include "UIScene/BattleGroup/ArenaLayer.h"
#include "UIScene/BattleGroup/DuelAlertDialog.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/LeagueInfoLayer.h"
#include "UIScene/BattleGroup/LeagueLayer.h"

namespace {

using engine::lookup;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Drives two screens through the hub scene with scripted replies and checks what reaches the
// player state, the labels and the next page. openHub and openAlert share one pattern: show the
// screen, check the single request it sends, then deliver the reply that makes it usable. Because
// sent() and sentIds() hand over the waiting messages and empty the queue, a test that opens a
// screen twice has to drain leftovers first. Presses are made by calling the handlers directly
// with a null sender.
class PvpHubTest : public PvpTest {
protected:
    // Holds all nine values the hub reads from its reply. The group and the report flag are
    // parameters because tests vary them. The award list nests three deep: a list of places, each
    // a list of rewards, each a list such as {0, 500}.
    static VariantMap duelInfo(int group = 2, bool newReport = true) {
        return VariantMap{
            {"isnewreport", newReport},
            {"cup", 345},
            {"pvpgroup", group},
            {"gold", 120},
            {"curtimes", 3},
            {"cd", 7200},
            {"seasonid", 9},
            {"season_awards_list", VariantList{Variant(VariantList{Variant(VariantList{0, 500})})}},
            {"leaguehistory", VariantMap{{"list1", VariantList{Variant(VariantMap{{"nickname", "Kit"}})}}}}};
    }
    // Returns null when the page did not open, so callers assert on the result before using it.
    // The request check is exact: any other message still queued from earlier steps fails it.
    DuelLayer* openHub(const VariantMap& info) {
        hub->showDuelLayer();
        DuelLayer* layer = basePage<DuelLayer>();
        if (!layer) return nullptr;
        EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_DUEL_INFO});
        reply(MSG_DUEL_INFO, info);
        return layer;
    }
};

// The values are all different from each other, so a value stored in the wrong field shows up. The
// reply's "gold" of 120 has to land in the search cost while the player's own gold stays at 1000.
TEST_F(PvpHubTest, TheNineDuelInfoValuesReachThePlayerStateTheRecordAndThePage) {
    DuelLayer* layer = openHub(duelInfo());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(player()->hasNewDuelReport());
    EXPECT_EQ(player()->getDuelCupCount(), 345);
    EXPECT_EQ(player()->getDuelGroup(), 2);
    EXPECT_EQ(player()->getDuelSearchCost(), 120) << "the search price, not the player's gold";
    EXPECT_EQ(player()->getPlayerGold(), 1000);
    EXPECT_EQ(player()->getDuelTimes(), 3);
    EXPECT_EQ(player()->getLeagueTime(), 7200);
    EXPECT_EQ(player()->getSeasonID(), 9);
    EXPECT_EQ(player()->getChampionAward().size(), 1u);
    EXPECT_EQ(lookup(duel()->getLeagueHistory(1, 0), "nickname").asString(), "Kit");
    EXPECT_EQ(text(layer, DuelLayer::kCupTag), "345");
    // The league icon's timeline carries the group number: group 2 plays "arrange_2".
    EXPECT_EQ(lastTimeline(layer->getChildByTag(DuelLayer::kLeagueTag)), "arrange_2");
    EXPECT_TRUE(layer->getChildByTag(DuelLayer::kBadgeTag)->isVisible());
    EXPECT_EQ(layer->getNetState(), NET_LAYER_IDLE);

    // A second opening with the report flag off has to hide the badge again. The page is fetched
    // anew after showDuelLayer instead of reusing the earlier pointer.
    hub->showDuelLayer();
    layer = basePage<DuelLayer>();
    reply(MSG_DUEL_INFO, duelInfo(2, false));
    EXPECT_FALSE(layer->getChildByTag(DuelLayer::kBadgeTag)->isVisible());
}

// Steps -1 and 0 give two tutorial pages for two openings, steps 1 and 4 give none. Opening the
// hub does not advance the step by itself, otherwise the second opening would not count.
TEST_F(PvpHubTest, TheDuelTutorialIsAskedOnEveryOpeningWhileItsStepIsZeroOrLess) {
    struct Case {
        int step;
        int pages;
    };
    for (const Case& c : {Case{-1, 2}, Case{0, 2}, Case{1, 0}, Case{4, 0}}) {
        // The counter belongs to the fixture and runs on across the cases, so it starts again from
        // zero for each step.
        tutorial.duelPages = 0;
        player()->setDuelTutorialStep(c.step);
        openHub(duelInfo());
        openHub(duelInfo());
        EXPECT_EQ(tutorial.duelPages, c.pages) << "step " << c.step;
    }
}

// A group of 0 or more counts as placed and leads to the leagues in both editions; the publisher
// flag matters only for negative groups. So group -1 opens the information page without the flag
// and the arena with it.
TEST_F(PvpHubTest, TheLeagueEntryOpensTheLeaguesForAPlacedPlayerAndTheInformationOrTheArenaOtherwise) {
    struct Case {
        int group;
        bool publisher;
        const char* opened;
    };
    for (const Case& c : {Case{-1, false, "info"}, Case{-3, false, "info"}, Case{0, false, "league"},
                          Case{4, false, "league"}, Case{-1, true, "arena"}, Case{3, true, "league"}}) {
        ThirdPartySDKManager::setVarnokVersionForTest(c.publisher);
        DuelLayer* layer = openHub(duelInfo(c.group));
        ASSERT_NE(layer, nullptr);
        layer->leaguePressed(nullptr);
        // Reduces the opened page to one word, so a failure names the page that came up, or
        // "none", instead of a null pointer.
        std::string opened = page<LeagueInfoLayer>() ? "info"
                             : page<LeagueLayer>()   ? "league"
                             : page<ArenaLayer>()    ? "arena"
                                                     : "none";
        EXPECT_EQ(opened, c.opened) << "group " << c.group << " publisher " << c.publisher;
        // The page just opened may have sent its own request; it is drained here because openHub
        // expects exactly MSG_DUEL_INFO on the next pass.
        sent();
    }
}

// The same recordPressed call is made before and after the reply, so the reply alone explains why
// the second one opens a page.
TEST_F(PvpHubTest, EntriesWaitForTheStateReplyAndTheEmptyHubSendsNothing) {
    hub->showDuelLayer();
    auto* layer = basePage<DuelLayer>();
    ASSERT_NE(layer, nullptr);
    layer->arenaPressed(nullptr);
    layer->recordPressed(nullptr);
    EXPECT_EQ(page<UILayer>(), nullptr) << "ignored while MSG_DUEL_INFO waits";
    reply(MSG_DUEL_INFO, duelInfo());
    layer->recordPressed(nullptr);
    EXPECT_NE(page<UILayer>(), nullptr);
    // Clears what the record page asked for, so the final check sees messages of the empty hub
    // alone.
    sent();

    hub->showEmptyDuelLayer();
    ASSERT_NE(basePage<DuelLayer>(), nullptr);
    // Two frames pass so that a request sent from an update, not just from the opening call, would
    // be caught too.
    app.step(2);
    EXPECT_TRUE(sent().empty());
}

// The cup count is set to 7 beforehand so that an overwrite by a missing or default value would be
// noticed. The page also stays out of the idle state, unlike after a normal reply.
TEST_F(PvpHubTest, AnErrnoReplyGoesToTheFatalPathAndChangesNothing) {
    player()->setDuelCupCount(7);
    DuelLayer* layer = openHub(VariantMap{{"errno", 1301}});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(player()->getDuelCupCount(), 7);
    EXPECT_NE(layer->getNetState(), NET_LAYER_IDLE);
}

// Opens the attempts dialog and completes its price query, leaving it ready for a purchase press.
// The flag given to showDuelAlertDialog is true here; the refused-purchase test passes false
// itself.
class DuelAlertTest : public PvpTest {
protected:
    // VIP level 0 allows one refill a day ("PvPResetTimes" of row 0).
    DuelAlertDialog* openAlert(int uses, int price = 50) {
        hub->showDuelAlertDialog(true);
        auto* alert = dialog<DuelAlertDialog>();
        if (!alert) return nullptr;
        // Kept in a local because a second sent() would come back empty. The size is guarded by an
        // if as well as an expectation, since a failed EXPECT does not stop the helper and
        // indexing an empty list would be out of range.
        auto requests = sent();
        EXPECT_EQ(requests.size(), 1u);
        if (requests.size() == 1) {
            EXPECT_EQ(requests[0].first, MSG_VIP_EXCHANGE_INFO);
            EXPECT_EQ(lookup(requests[0].second, "type").asInt(), 3);
        }
        // In this reply "curtimes" is the number of refills already used and "jewel" is the price
        // of the next one.
        reply(MSG_VIP_EXCHANGE_INFO, VariantMap{{"curtimes", uses}, {"jewel", price}});
        return alert;
    }
};

// One refill used out of one allowed shows "1/1", with the price of 50 and the player's 200
// diamonds beside it. The press still plays the confirm sound, but no request leaves.
TEST_F(DuelAlertTest, AtThePurchaseLimitNothingIsSentAndTheLimitAlertShowsNothingYet) {
    DuelAlertDialog* alert = openAlert(1);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getLimit(), 1);
    EXPECT_EQ(text(alert, 0), "1/1");
    EXPECT_EQ(text(alert, 1), "50");
    EXPECT_EQ(text(alert, DuelAlertDialog::kDiamondTag), "200");
    // Forgets the sounds played while opening, so okSounds() counts the press alone.
    engine::SimpleAudioEngine::getInstance()->reset();
    alert->normalExchangePress(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(okSounds(), 1);
    EXPECT_EQ(dialog<DuelAlertDialog>(), alert) << "nothing opened over it, nothing paused";
    EXPECT_FALSE(alert->isPaused());
    EXPECT_EQ(hub->getParkedDialogCount(), 0u);
}

TEST_F(DuelAlertTest, WithOneRefillLeftThePurchaseIsSentSilentlyAndFillsTheAttemptsToTheMaximum) {
    // The navigator stands in for the top bar and counts its redraws, which shows that the new
    // diamond total was drawn once. It is both registered with the hub and added as a child.
    auto* navigator = CountingNavigator::create();
    hub->setNavLayer(navigator);
    hub->addChild(navigator, UIScene::kNavigatorZ, UI_TAG_NAVIGATOR);
    player()->setDuelTimes(0);
    DuelAlertDialog* alert = openAlert(0);
    ASSERT_NE(alert, nullptr);
    engine::SimpleAudioEngine::getInstance()->reset();
    alert->normalExchangePress(nullptr);
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_DUEL_RESET_TIMES});
    EXPECT_EQ(okSounds(), 0);
    // With the purchase still unanswered, a close press is ignored, so the dialog is there to take
    // the reply.
    alert->closePress(nullptr);
    EXPECT_EQ(dialog<DuelAlertDialog>(), alert) << "closing waits for the reply";

    // Here "jewel" is the balance after the purchase, not a price: 200 diamonds less 50 leaves
    // 150.
    reply(MSG_DUEL_RESET_TIMES, VariantMap{{"jewel", 150}});
    // The first check ties the refill to the configured limit, the second pins that limit to 5, so
    // a change in the data file is noticed here.
    EXPECT_EQ(player()->getDuelTimes(), DataManager::getInstance()->getConstantParam("PVP_MAX_BATTLE_LIMIT").asInt());
    EXPECT_EQ(player()->getDuelTimes(), 5);
    EXPECT_EQ(player()->getPlayerDiamond(), 150);
    EXPECT_EQ(okSounds(), 1);
    EXPECT_EQ(navigator->redraws, 1);
    EXPECT_EQ(dialog<DuelAlertDialog>(), nullptr);
}

// An errno reply leaves 2 attempts and 200 diamonds as they were, and the dialog stays open.
TEST_F(DuelAlertTest, ARefusedPurchaseChangesNeitherTheAttemptsNorTheDiamondsAndTheHubWithoutTopBarIsFine) {
    player()->setDuelTimes(2);
    DuelAlertDialog* alert = openAlert(0);
    ASSERT_NE(alert, nullptr);
    alert->normalExchangePress(nullptr);
    sent();
    reply(MSG_DUEL_RESET_TIMES, VariantMap{{"errno", 1302}});
    EXPECT_EQ(player()->getDuelTimes(), 2);
    EXPECT_EQ(player()->getPlayerDiamond(), 200);
    EXPECT_EQ(dialog<DuelAlertDialog>(), alert);

    // Without a top bar the purchase still closes the dialog.
    hub->showDuelAlertDialog(false);
    alert = dialog<DuelAlertDialog>();
    sent();
    // A price of 500 against the 200 diamonds still held selects the lack-of-diamonds timeline.
    reply(MSG_VIP_EXCHANGE_INFO, VariantMap{{"curtimes", 0}, {"jewel", 500}});
    EXPECT_EQ(lastTimeline(alert), "arrange_diamond_lack");
    alert->normalExchangePress(nullptr);
    reply(MSG_DUEL_RESET_TIMES, VariantMap{{"jewel", 0}});
    EXPECT_EQ(player()->getDuelTimes(), 5);
    EXPECT_EQ(dialog<DuelAlertDialog>(), nullptr);
}

}  // namespace
