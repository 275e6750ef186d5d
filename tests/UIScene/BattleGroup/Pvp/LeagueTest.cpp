// The league page: rankings, champion seasons, row presses and the scroll
// thumb.

#include "PvpFixture.h"
#include "UIScene/BattleGroup/ChampionPad.h"
#include "UIScene/BattleGroup/DuelBar.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/BattleGroup/DuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/DuelScroll.h"
#include "UIScene/BattleGroup/FacebookDuelBar.h"
#include "UIScene/BattleGroup/FacebookDuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/LeagueInfoLayer.h"
#include "UIScene/BattleGroup/LeagueLayer.h"
#include "engine/ui/MenuItem.h"

namespace {

using engine::lookup;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// The page sends a request for its ranking when it opens and ignores tab, information and back
// presses until the answer arrives, so tests drain and answer that request first. The league
// ranking is shown in the short list, the top players and friends in the long one.
class LeagueTest : public PvpTest {
protected:
    // Users count up while cups count down from 1000, so the entries are already in ranking order.
    // ranking(3) gives 800 with 1000 cups, 801 with 999 and 802 with 998.
    static VariantList ranking(int count, int firstUser = 800) {
        VariantList list;
        for (int i = 0; i < count; ++i)
            list.push_back(Variant(rankingEntry(firstUser + i, "P" + std::to_string(i), 2, 1000 - i)));
        return list;
    }
    LeagueLayer* openLeague() {
        hub->showLeagueLayer();
        return page<LeagueLayer>();
    }
    // Tag 0 is the league, 1 the top players, 2 the friends and 3 the champions. The menu must
    // exist, as it is not checked here.
    static engine::Node* tab(LeagueLayer* league, int tag) {
        return league->getChildByTag(LeagueLayer::kTabMenuTag)->getChildByTag(tag);
    }
    static engine::Node* arrow(LeagueLayer* league, int child) {
        return league->getChildByTag(LeagueLayer::kArrowMenuTag)->getChildByTag(child);
    }
    // Counts the children of the scroll container; a missing list or container counts as 0 rows,
    // so an emptied list and an absent one look the same to a test.
    static int rows(DuelScroll* list) {
        return list && list->getContainer() ? static_cast<int>(list->getContainer()->getChildrenCount()) : 0;
    }
    // Serves both as an entry of the champion history and as the answer to a player request. It
    // carries no "userid", which a test adds where it matters.
    static VariantMap champion(const std::string& name) {
        return VariantMap{{"nickname", name},
                          {"userexp", 0},
                          {"pvpgroup", 4},
                          {"cup", 2000},
                          {"petlist", VariantList{Variant(animal(0, 1, true))}}};
    }
};

TEST_F(LeagueTest, OpeningShowsTheLeagueRankingOfThePlayersTier) {
    // Set before opening; the tier returns below as the icon's timeline "arrange_3" once the
    // ranking has arrived. Until then the icon stays hidden.
    player()->setDuelGroup(3);
    LeagueLayer* league = openLeague();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->getPage(), LeagueLayer::kLeaguePage);
    EXPECT_EQ(lastTimeline(league), "arrange_league");
    EXPECT_FALSE(league->getChildByTag(LeagueLayer::kLeagueIconTag)->isVisible());
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_LEAGUE_LIST});
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", ranking(4)}});
    EXPECT_EQ(rows(league->getShortList()), 4);
    EXPECT_TRUE(league->getChildByTag(LeagueLayer::kLeagueIconTag)->isVisible());
    EXPECT_EQ(lastTimeline(league->getChildByTag(LeagueLayer::kLeagueIconTag)), "arrange_3");
    // The enabled state of the tabs is checked after a step of the main loop.
    app.step();
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(tab(league, 0))->isEnabled()) << "the current page's tab";
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(tab(league, 1))->isEnabled());
}

TEST_F(LeagueTest, ThePublisherEditionOpensOnTheTopPlayersAndHidesTheLeagueTab) {
    // Has to be set before the page opens, because it decides both the first page and the first
    // request.
    ThirdPartySDKManager::setVarnokVersionForTest(true);
    LeagueLayer* league = openLeague();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->getPage(), LeagueLayer::kTopPlayerPage);
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_LEAGUE_TOP_PLAYERS});
    reply(MSG_LEAGUE_TOP_PLAYERS, VariantMap{{"list", ranking(3)}});
    EXPECT_EQ(rows(league->getLongList()), 3);
    EXPECT_FALSE(tab(league, 0)->isVisible());
    EXPECT_TRUE(tab(league, 2)->isVisible());
}

TEST_F(LeagueTest, ATabChangeEmptiesBothListsAndAsksForItsRanking) {
    LeagueLayer* league = openLeague();
    sent();
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", ranking(4)}});
    // The short list held four league rows. It must be empty straight after the press, before the
    // new ranking is answered.
    league->pagePress(tab(league, 1));
    EXPECT_EQ(rows(league->getShortList()), 0);
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_LEAGUE_TOP_PLAYERS});
    reply(MSG_LEAGUE_TOP_PLAYERS, VariantMap{{"list", ranking(6)}});
    EXPECT_EQ(rows(league->getLongList()), 6);

    league->pagePress(tab(league, 2));
    EXPECT_EQ(rows(league->getLongList()), 0);
    EXPECT_EQ(rows(league->getShortList()), 0);
    EXPECT_EQ(sentIds(), std::vector<uint32_t>{MSG_LEAGUE_FRIEND_LIST});
    // The friend request is still open, so the page must stay where it is, and the reply queued
    // next still belongs to it.
    league->pagePress(tab(league, 0));
    EXPECT_EQ(league->getPage(), LeagueLayer::kFriendPage) << "ignored while the friend list waits";

    reply(MSG_LEAGUE_FRIEND_LIST, VariantMap{{"list", ranking(2)}});
    ASSERT_EQ(rows(league->getLongList()), 2);
    EXPECT_NE(dynamic_cast<FacebookDuelBar*>(league->getLongList()->getItemByTag(0)), nullptr);
    league->pagePress(tab(league, 3));
    EXPECT_EQ(rows(league->getLongList()), 0);
    EXPECT_TRUE(sent().empty()) << "the champion page asks nothing";
}

TEST_F(LeagueTest, AFriendOnTheSocialNetworkIsAskedForWithItsServerOtherRowsByUserAndAChampionPadAsksNothing) {
    // Puts user 801 alone on the friend list, with server 4. Of the ranking rows 800 to 802 that
    // makes row 1 the one known as a friend.
    player()->setupFacebookFriendList(VariantList{Variant(VariantMap{
        {"userid", 801}, {"serverid", 4}, {"facebook", "1234"}, {"facebookname", "Ann"}, {"expiretime", 0}})});
    LeagueLayer* league = openLeague();
    sent();
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", ranking(2)}});
    league->pagePress(tab(league, 2));
    sent();
    VariantList friends = ranking(3);
    // Each row gets the same server, so the server number cannot be what separates the friend's
    // row from the others; membership of the friend list is.
    for (int i = 0; i < 3; ++i) friends[static_cast<std::size_t>(i)].asMutableMap()["serverid"] = 4;
    reply(MSG_LEAGUE_FRIEND_LIST, VariantMap{{"list", friends}});

    auto* socialFriend = dynamic_cast<IconTouchItem*>(league->getLongList()->getItemByTag(1));
    league->itemPressed(socialFriend);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MSG_DUEL_FACEBOOK_PLAYER_INFO);
    EXPECT_EQ(lookup(requests[0].second, "userid").asInt(), 801);
    EXPECT_EQ(lookup(requests[0].second, "serverid").asInt(), 4);
    VariantMap described = champion("Ann");
    described["userid"] = 801;
    described["serverid"] = 4;
    reply(MSG_DUEL_FACEBOOK_PLAYER_INFO, described);
    ASSERT_NE(dialog<FacebookDuelPlayerInfoLayer>(), nullptr);
    // Closed before the next press, as the later check that no such dialog is open would otherwise
    // find this one.
    dialog<AlertDialog>()->okPress(nullptr);

    // Row 0 is user 800, who is missing from the friend list, so the plain player request is used
    // although the row sits on the friend page.
    league->itemPressed(dynamic_cast<IconTouchItem*>(league->getLongList()->getItemByTag(0)));
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MSG_DUEL_PLAYER_INFO) << "a friend row whose friend is not on the network";
    reply(MSG_DUEL_PLAYER_INFO, champion("Bo"));
    ASSERT_NE(dialog<DuelPlayerInfoLayer>(), nullptr);
    EXPECT_EQ(dialog<FacebookDuelPlayerInfoLayer>(), nullptr);
    dialog<AlertDialog>()->okPress(nullptr);

    // "list1" is the season before the running one, which is why one step back is needed before
    // the first pad shows "Cy".
    duel()->setLeagueHistory(VariantMap{{"list1", VariantList{Variant(champion("Cy"))}}});
    league->pagePress(tab(league, 3));
    league->lastLeaguePress(nullptr);
    auto* pad = dynamic_cast<ChampionPad*>(league->getChildByTag(LeagueLayer::kFirstChampionTag));
    ASSERT_TRUE(pad->isVisible());
    // The history already holds the champion's full description, so the press copies it to the
    // duel information and opens the dialog without a request.
    league->itemPressed(pad);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(lookup(duel()->getDuelInfoDesc(), "nickname").asString(), "Cy");
    EXPECT_NE(dialog<DuelPlayerInfoLayer>(), nullptr);
}

TEST_F(LeagueTest, TheNewerArrowShowsAtOffsetOneEvenWithoutNewerHistoryAndNeverAtZero) {
    player()->setSeasonID(12);
    // Two seasons of history: "list1" with two champions is one step back, "list2" with one is two
    // steps back. With season 12 running, offset 0 shows 12 and offset 1 shows 11.
    duel()->setLeagueHistory(VariantMap{{"list1", VariantList{Variant(champion("A")), Variant(champion("B"))}},
                                        {"list2", VariantList{Variant(champion("C"))}}});
    LeagueLayer* league = openLeague();
    sent();
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", ranking(1)}});
    league->pagePress(tab(league, 3));
    EXPECT_EQ(league->getSeasonOffset(), 0);
    EXPECT_EQ(text(league, LeagueLayer::kSeasonTag), "12");
    EXPECT_FALSE(arrow(league, LeagueLayer::kNewerArrow)->isVisible());
    EXPECT_TRUE(arrow(league, LeagueLayer::kOlderArrow)->isVisible());
    EXPECT_EQ(lastTimeline(league), "arrange_champion");

    league->lastLeaguePress(nullptr);
    EXPECT_EQ(text(league, LeagueLayer::kSeasonTag), "11");
    EXPECT_EQ(lastTimeline(league), "arrange_history");
    EXPECT_TRUE(arrow(league, LeagueLayer::kNewerArrow)->isVisible()) << "back to the running season";
    EXPECT_TRUE(arrow(league, LeagueLayer::kOlderArrow)->isVisible());
    EXPECT_EQ(text(league->getChildByTag(LeagueLayer::kFirstChampionTag), ChampionPad::kNameTag), "A");
    EXPECT_TRUE(league->getChildByTag(LeagueLayer::kFirstChampionTag + 1)->isVisible());
    EXPECT_FALSE(league->getChildByTag(LeagueLayer::kFirstChampionTag + 2)->isVisible()) << "no third place";

    // Now at offset 2, the end of the history, so the older arrow goes while the newer one stays.
    league->lastLeaguePress(nullptr);
    EXPECT_TRUE(arrow(league, LeagueLayer::kNewerArrow)->isVisible());
    EXPECT_FALSE(arrow(league, LeagueLayer::kOlderArrow)->isVisible()) << "no third season back";
    // Two steps forward undo the two steps back and end at offset 0, where the newer arrow must
    // disappear again.
    league->nextLeaguePress(nullptr);
    league->nextLeaguePress(nullptr);
    EXPECT_EQ(league->getSeasonOffset(), 0);
    EXPECT_FALSE(arrow(league, LeagueLayer::kNewerArrow)->isVisible());

    // Offset 1 without any newer history: only the running season lies ahead.
    duel()->setLeagueHistory(VariantMap{{"list1", VariantList{Variant(champion("A"))}}});
    // With "list1" alone, offset 1 is also the oldest season, so the newer arrow shows and the
    // older one does not.
    league->lastLeaguePress(nullptr);
    EXPECT_TRUE(arrow(league, LeagueLayer::kNewerArrow)->isVisible());
    EXPECT_FALSE(arrow(league, LeagueLayer::kOlderArrow)->isVisible());
}

TEST_F(LeagueTest, AThumbDraggedPastEitherEndStaysThereAndTheListIsExactlyAtItsTopOrBottom) {
    LeagueLayer* league = openLeague();
    sent();
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", ranking(12)}});
    const PvpScrollBar& bar = league->getScrollBar();
    engine::Node* thumb = bar.getThumb();
    ASSERT_NE(bar.getBar(), nullptr);
    // The thumb's travel equals the full height of the bar, so its end positions can be compared
    // exactly below.
    EXPECT_FLOAT_EQ(bar.getTop() - bar.getBottom(), bar.getBar()->getContentSize().height) << "no indent here";
    const engine::Vec2 middle = bar.getBar()->convertToWorldSpace(
        engine::Vec2(bar.getBar()->getContentSize().width / 2, bar.getBar()->getContentSize().height / 2));

    // A touch on the bar itself moves the thumb there; halfway up means midway between top and
    // bottom, within one unit.
    app.touchBegan(middle);
    EXPECT_NEAR(thumb->getPositionY(), (bar.getTop() + bar.getBottom()) / 2, 1.0f);
    // 500 below the middle lies beyond the end of the bar. The thumb stops at the bottom and the
    // list stands at exactly 1, not past it.
    app.touchMoved(engine::Vec2(middle.x, middle.y - 500));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), bar.getBottom());
    EXPECT_FLOAT_EQ(league->getShortList()->getContentPercent(), 1.0f);
    // Moves 200 sideways as well, so the drag must go on after the finger has left the bar. The
    // top end corresponds to 0.
    app.touchMoved(engine::Vec2(middle.x + 200, middle.y + 500));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), bar.getTop());
    EXPECT_FLOAT_EQ(league->getShortList()->getContentPercent(), 0.0f);
    app.touchEnded(engine::Vec2(middle.x + 200, middle.y + 500));
    // Runs a frame after the release, when the list could move the thumb again; it must still be
    // at the top.
    app.step();
    EXPECT_FLOAT_EQ(thumb->getPositionY(), bar.getTop()) << "the list keeps the thumb where it was left";
}

TEST_F(LeagueTest, BackLeadsToTheHubAndTheInformationButtonToTheLeagueInformation) {
    LeagueLayer* league = openLeague();
    // Pressed while the opening request is unanswered, so the league page must remain.
    league->leagueInfoPressed(nullptr);
    EXPECT_EQ(page<LeagueLayer>(), league) << "ignored while the ranking waits";
    sent();
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", ranking(1)}});
    league->leagueInfoPressed(nullptr);
    EXPECT_NE(page<LeagueInfoLayer>(), nullptr);
    // The information page has replaced the league, so the page is opened again and the pointer
    // fetched anew. Its new request must also be answered before the back button works.
    hub->showLeagueLayer();
    league = page<LeagueLayer>();
    sent();
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", ranking(1)}});
    league->backButtonPressed(nullptr);
    EXPECT_NE(basePage<DuelLayer>(), nullptr);
}

}  // namespace
