// The arena: the opponent search, its price, the attempts and the fight.

#include "PvpFixture.h"
#include "UIScene/BattleGroup/ArenaLayer.h"
#include "UIScene/BattleGroup/DuelAlertDialog.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/BattleGroup/DuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/DuelSearchBar.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "engine/ui/MenuItem.h"

namespace {

using engine::lookup;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Opening the arena sends a search at once, and the page ignores presses while one waits. Tests
// therefore drain that request with sent() and answer it with reply() before they press anything
// that should work.
class ArenaTest : public PvpTest {
protected:
    // Opponents get consecutive users from 700 and cups from 100. For searchReply(3, 500, 100)
    // they are 700 to 702, "Rival 0" to "Rival 2", with cups 100 to 102, and the player has 2
    // attempts left. The outer "cup" of 321 is the player's own record and differs from those of
    // the rows, so a mix-up would show.
    static VariantMap searchReply(int opponents, int gold, int cost, int times = 2) {
        VariantList list;
        for (int i = 0; i < opponents; ++i)
            list.push_back(Variant(rankingEntry(700 + i, "Rival " + std::to_string(i), i % 5, 100 + i)));
        return VariantMap{{"list", list}, {"searchcost", cost}, {"cup", 321}, {"gold", gold}, {"curtimes", times}};
    }
    ArenaLayer* openArena() {
        hub->showArenaLayer();
        return page<ArenaLayer>();
    }
    // Gives null when the menu or the button is absent, so a test asserts on it before asking for
    // its state.
    static engine::MenuItem* searchButton(ArenaLayer* arena) {
        engine::Node* menu = arena->getChildByTag(ArenaLayer::kMenuTag);
        return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(ArenaLayer::kSearchButtonTag)) : nullptr;
    }
    // The rows are direct children of the page tagged 0 to 2; anything else under the tag gives
    // null.
    static DuelSearchBar* row(ArenaLayer* arena, int i) {
        return dynamic_cast<DuelSearchBar*>(arena->getChildByTag(i));
    }
};

TEST_F(ArenaTest, OpeningShowsNoAttemptsOfTheMaximumAndMakesTheFreeSearch) {
    // Set before opening, because the page shows the stored price until a reply brings a new one.
    player()->setDuelSearchCost(80);
    ArenaLayer* arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(text(arena, ArenaLayer::kTimesTag), "0/5");
    EXPECT_EQ(text(arena, ArenaLayer::kCostTag), "80");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(row(arena, i)->isVisible());
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MSG_DUEL_SEARCH);
    // A refresh of 0 marks the free search made on opening; the button sends 1.
    EXPECT_EQ(lookup(requests[0].second, "refresh").asInt(), 0);
}

TEST_F(ArenaTest, TheReplyFillsOneRowPerOpponentAndTheCountersAndTheRecord) {
    // Covers no rows, some, exactly the three available, and more opponents than rows. The page is
    // opened anew for each count, which gives each reply a request of its own to answer.
    for (int opponents : {0, 2, 3, 5}) {
        ArenaLayer* arena = openArena();
        sent();
        reply(MSG_DUEL_SEARCH, searchReply(opponents, 900, 100, 4));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row(arena, i)->isVisible(), i < opponents) << opponents << " opponents, row " << i;
        EXPECT_EQ(text(arena, ArenaLayer::kTimesTag), "4/5");
        EXPECT_EQ(text(arena, ArenaLayer::kCupTag), "321");
        EXPECT_EQ(player()->getPlayerGold(), 900);
        EXPECT_EQ(player()->getDuelTimes(), 4);
        if (opponents > 0) {
            EXPECT_EQ(row(arena, 0)->getUserID(), 700);
            EXPECT_EQ(text(row(arena, 0), DuelSearchBar::kNameTag), "Rival 0");
            EXPECT_EQ(text(row(arena, 0), DuelSearchBar::kCupTag), "100");
            // With 5 opponents this looks up user 704, who has no row, since the three rows end at
            // 702.
            EXPECT_EQ(lookup(duel()->getDuelTargetByUserID(700 + opponents - 1), "userid").asInt(), 700 + opponents - 1)
                << "the whole list is kept";
        }
    }
}

TEST_F(ArenaTest, TheNewSearchButtonIsEnabledExactlyWhenTheGoldCoversThePrice) {
    struct Case {
        int gold;
        int cost;
        bool enabled;
    };
    // The edge is equality: 100 gold for a price of 100 enables the button, 99 does not, and a
    // price of 0 is covered by no gold at all.
    for (const Case& c : {Case{100, 100, true}, Case{99, 100, false}, Case{0, 0, true}, Case{500, 100, true}}) {
        ArenaLayer* arena = openArena();
        sent();
        reply(MSG_DUEL_SEARCH, searchReply(3, c.gold, c.cost));
        ASSERT_NE(searchButton(arena), nullptr);
        EXPECT_EQ(searchButton(arena)->isEnabled(), c.enabled) << c.gold << " gold for " << c.cost;
        EXPECT_EQ(text(arena, ArenaLayer::kCostTag), std::to_string(c.cost));
    }
}

TEST_F(ArenaTest, ANewSearchHidesTheRowsUntilItsReplyAndIsPaid) {
    ArenaLayer* arena = openArena();
    sent();
    reply(MSG_DUEL_SEARCH, searchReply(3, 500, 100));
    arena->refreshPress(nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(row(arena, i)->isVisible());
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(lookup(requests[0].second, "refresh").asInt(), 1);
    // The first paid search is still unanswered, so this press must send nothing.
    arena->refreshPress(nullptr);
    EXPECT_TRUE(sent().empty()) << "one request at a time";
    // The gold drops from 500 to 400 because the reply says so, and the same reply sets the next
    // price to 150.
    reply(MSG_DUEL_SEARCH, searchReply(1, 400, 150));
    EXPECT_TRUE(row(arena, 0)->isVisible());
    EXPECT_EQ(player()->getPlayerGold(), 400);
    EXPECT_EQ(player()->getDuelSearchCost(), 150);
}

TEST_F(ArenaTest, ARowPressShowsTheOpponentsTeamButSendsNothingWhileASearchWaits) {
    ArenaLayer* arena = openArena();
    sent();
    reply(MSG_DUEL_SEARCH, searchReply(3, 500, 100));
    arena->refreshPress(nullptr);
    sent();
    // The rows are hidden during a search, but the handler is called directly here, so its own
    // check for a waiting request is what gets tested.
    arena->itemPressed(row(arena, 1));
    EXPECT_TRUE(sent().empty());

    reply(MSG_DUEL_SEARCH, searchReply(3, 500, 100));
    arena->itemPressed(row(arena, 1));
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MSG_DUEL_PLAYER_INFO);
    EXPECT_EQ(lookup(requests[0].second, "userid").asInt(), 701);
    // Describes the same user as row 1 of the search reply, 701 with 101 cups, now with a team of
    // one animal.
    VariantMap opponent{{"userid", 701}, {"nickname", "Rival 1"},
                        {"userexp", 0},  {"pvpgroup", 1},
                        {"cup", 101},    {"petlist", VariantList{Variant(animal(0, 11, true))}}};
    reply(MSG_DUEL_PLAYER_INFO, opponent);
    EXPECT_EQ(lookup(duel()->getDuelInfoDesc(), "nickname").asString(), "Rival 1");
    EXPECT_NE(dialog<DuelPlayerInfoLayer>(), nullptr);
}

TEST_F(ArenaTest, FightingWithoutAttemptsOpensTheAttemptsDialogInsteadOfTheTeamBuilder) {
    struct Case {
        int times;
        bool builder;
    };
    // One attempt is enough for the team builder, and zero leads to the dialog. Exactly one of the
    // two must appear in each case.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{5, true}}) {
        ArenaLayer* arena = openArena();
        sent();
        reply(MSG_DUEL_SEARCH, searchReply(3, 500, 100, c.times));
        row(arena, 2)->fightPress(nullptr);
        auto* builder = page<TeamBuilderLayer>();
        EXPECT_EQ(builder != nullptr, c.builder) << c.times << " attempts";
        EXPECT_EQ(dialog<DuelAlertDialog>() != nullptr, !c.builder) << c.times << " attempts";
        // Row 2 holds the third opponent, 700 + 2, and the builder must carry that user on to the
        // fight.
        if (builder) EXPECT_EQ(builder->getDuelUserID(), 702);
        sent();
    }
}

TEST_F(ArenaTest, ChargingAtTheMaximumOpensTheAttemptsFullDialogAndAResumeShowsNewAttempts) {
    ArenaLayer* arena = openArena();
    sent();
    reply(MSG_DUEL_SEARCH, searchReply(3, 500, 100, 5));
    arena->chargeDuelPress(nullptr);
    // Checked together with the next line: an alert is open, but it is not the dialog that offers
    // attempts.
    EXPECT_EQ(dialog<DuelAlertDialog>(), nullptr);
    ASSERT_NE(dialog<AlertDialog>(), nullptr) << "the attempts-full alert";
    dialog<AlertDialog>()->okPress(nullptr);

    player()->setDuelTimes(4);
    arena->chargeDuelPress(nullptr);
    ASSERT_NE(dialog<DuelAlertDialog>(), nullptr);
    EXPECT_TRUE(arena->isPaused());
    // Changed while the page is paused, so the "5/5" below shows that resuming reads the attempts
    // again and does not keep the 4.
    player()->setDuelTimes(5);
    dialog<DuelAlertDialog>()->cancelPress(nullptr);
    EXPECT_FALSE(arena->isPaused());
    EXPECT_EQ(text(arena, ArenaLayer::kTimesTag), "5/5");
}

TEST_F(ArenaTest, BackLeadsToThePvpHubOnceNoRequestWaits) {
    ArenaLayer* arena = openArena();
    // The opening search is still unanswered, so the arena must stay the current page.
    arena->backButtonPressed(nullptr);
    EXPECT_EQ(page<ArenaLayer>(), arena);
    sent();
    reply(MSG_DUEL_SEARCH, searchReply(1, 500, 100));
    arena->backButtonPressed(nullptr);
    EXPECT_NE(basePage<DuelLayer>(), nullptr);
    EXPECT_EQ(page<ArenaLayer>(), nullptr);
}

}  // namespace
