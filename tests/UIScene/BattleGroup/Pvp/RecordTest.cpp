// The duel records: rows, tabs and the indented scroll thumb.

#include "PvpFixture.h"
#include "UIScene/BattleGroup/DuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/DuelRecordLayer.h"
#include "UIScene/BattleGroup/DuelScroll.h"
#include "UIScene/BattleGroup/RecordBar.h"

namespace {

using engine::lookup;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Opens the record page, feeds it lists of duels and checks the rows, the two tabs, the opponent
// dialog and the scroll bar. The page starts on the defence tab and sends a request with
// "isattack" false; changing to the attack tab sends the same message with the flag set to true.
// Presses on a tab take effect only once the pending reply has arrived. Each test therefore opens
// the page, drains or checks its request, and then replies.
class RecordTest : public PvpTest {
protected:
    // Extends a ranking entry with the three values a record row adds. The name is built from the
    // ID, so user 42 is called "R42".
    static VariantMap record(int userID, int addcup, bool isread, bool iswin) {
        VariantMap entry = rankingEntry(userID, "R" + std::to_string(userID), 1, 50);
        entry["addcup"] = addcup;
        entry["isread"] = isread;
        entry["iswin"] = iswin;
        return entry;
    }
    DuelRecordLayer* openRecords() {
        hub->showRecordLayer();
        return page<DuelRecordLayer>();
    }
    // Tabs are children of the tab menu, not of the page itself, so the lookup takes two steps.
    static engine::Node* tab(DuelRecordLayer* records, int tag) {
        return records->getChildByTag(DuelRecordLayer::kTabMenuTag)->getChildByTag(tag);
    }
};

TEST_F(RecordTest, RowsShowTheCupChangeTheUnreadMarkAndTheOutcomeInTheOrderReceived) {
    // The page first shows the cup count from the player state, 77, and then the one the reply
    // brings, 90. Two different numbers keep the sources apart.
    player()->setDuelCupCount(77);
    DuelRecordLayer* records = openRecords();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(text(records, DuelRecordLayer::kCupTag), "77");
    EXPECT_EQ(lastTimeline(records), "arrange_defend");
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MSG_DUEL_RECORD);
    EXPECT_FALSE(lookup(requests[0].second, "isattack").asBool());

    reply(MSG_DUEL_RECORD,
          VariantMap{{"cup", 90},
                     {"list", VariantList{Variant(record(1, 5, false, true)), Variant(record(2, 0, true, false)),
                                          Variant(record(3, -3, true, false))}}});
    EXPECT_EQ(text(records, DuelRecordLayer::kCupTag), "90");
    struct Row {
        const char* cups;
        bool unread;
        const char* timeline;
    };
    // A gain gets a plus sign, zero gets none and a loss shows its own minus. The unread mark is
    // the inverse of "isread", and the timeline follows "iswin" rather than the sign of the cup
    // change.
    const Row expected[] = {{"+5", true, "arrange_win"}, {"0", false, "arrange_lose"}, {"-3", false, "arrange_lose"}};
    for (int i = 0; i < 3; ++i) {
        auto* row = dynamic_cast<RecordBar*>(records->getList()->getItemByTag(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getUserID(), i + 1);
        EXPECT_EQ(text(row, RecordBar::kCupChangeTag), expected[i].cups);
        EXPECT_EQ(row->getChildByTag(RecordBar::kUnreadTag)->isVisible(), expected[i].unread);
        EXPECT_EQ(lastTimeline(row), expected[i].timeline);
    }
    // The y axis points up, so the first record received has the larger y and stands at the top.
    EXPECT_GT(records->getList()->getItemByTag(0)->getPositionY(), records->getList()->getItemByTag(2)->getPositionY());
}

TEST_F(RecordTest, TheAttackTabWaitsForTheDefenceRequestThenAsksForTheAttacks) {
    DuelRecordLayer* records = openRecords();
    sent();
    // Pressed while the defence list is still awaited: the page stays where it is and sends
    // nothing.
    records->pagePress(tab(records, 1));
    EXPECT_EQ(records->getPage(), DuelRecordLayer::kDefendPage);
    EXPECT_TRUE(sent().empty());
    reply(MSG_DUEL_RECORD, VariantMap{{"cup", 1}, {"list", VariantList{Variant(record(1, 2, true, true))}}});
    records->pagePress(tab(records, 1));
    EXPECT_EQ(records->getPage(), DuelRecordLayer::kAttackPage);
    EXPECT_EQ(lastTimeline(records), "arrange_attack");
    // The old rows go at the press, before the attack list arrives, so defence records are not
    // shown under the attack tab.
    EXPECT_EQ(records->getList()->getItemByTag(0), nullptr) << "emptied at once";
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(lookup(requests[0].second, "isattack").asBool());
}

// The row hands its user ID, 42, to the request, and the opponent dialog is found once the reply
// with that player's data has been delivered.
TEST_F(RecordTest, ARowPressAsksForThatPlayerAndOpensTheOpponentDialog) {
    DuelRecordLayer* records = openRecords();
    sent();
    reply(MSG_DUEL_RECORD, VariantMap{{"cup", 1}, {"list", VariantList{Variant(record(42, 2, true, true))}}});
    records->itemPressed(dynamic_cast<IconTouchItem*>(records->getList()->getItemByTag(0)));
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, MSG_DUEL_PLAYER_INFO);
    EXPECT_EQ(lookup(requests[0].second, "userid").asInt(), 42);
    reply(MSG_DUEL_PLAYER_INFO,
          VariantMap{{"nickname", "R42"}, {"userexp", 0}, {"pvpgroup", 1}, {"cup", 3}, {"petlist", VariantList{}}});
    EXPECT_NE(dialog<DuelPlayerInfoLayer>(), nullptr);
}

TEST_F(RecordTest, TheLayoutsIndentKeepsTheThumbThatFarInsideEachEndOfTheBar) {
    DuelRecordLayer* records = openRecords();
    sent();
    VariantList many;
    // Twelve rows give the page a long list to scroll.
    for (int i = 0; i < 12; ++i) many.push_back(Variant(record(i, 1, true, true)));
    reply(MSG_DUEL_RECORD, VariantMap{{"cup", 1}, {"list", many}});
    // The two checks below use 10 as a literal, so the layout's value is asserted first.
    ASSERT_EQ(records->getScrollBarIndent(), 10);
    const PvpScrollBar& bar = records->getScrollBar();
    // The bar's position is taken as its middle, so half the height leads to either end. A bar 200
    // high at y 100 would give a top of 190 and a bottom of 10.
    const float half = bar.getBar()->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(bar.getTop(), bar.getBar()->getPositionY() + half - 10);
    EXPECT_FLOAT_EQ(bar.getBottom(), bar.getBar()->getPositionY() - half + 10);
    records->setScrollPercent(1.0f);
    EXPECT_FLOAT_EQ(bar.getThumb()->getPositionY(), bar.getBottom());
    // A percent below zero is held at the top end; the thumb does not leave its range.
    records->setScrollPercent(-0.5f);
    EXPECT_FLOAT_EQ(bar.getThumb()->getPositionY(), bar.getTop());
}

}  // namespace
