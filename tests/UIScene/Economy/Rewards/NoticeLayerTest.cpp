/*
 * Tests the notice board: the rows with title, icon and age, the reporting of unread notices, the
 * scroll thumb, and where closing leads. The notices are handed to the network object first and
 * the board is then opened as a dialog of the hub scene. Opening selects the first notice, and if
 * it is unread a request goes out and blocks rows and closing until the reply. Row badges and the
 * thumb are checked after app.step(), which runs a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/LocalizedBitmapFontLabel.h"
#include "RewardFixture.h"
#include "UIScene/Economy/NoticeItem.h"
#include "UIScene/Economy/NoticeLayer.h"
#include "UIScene/Economy/NoticeScrollView.h"

namespace rewardtest {
namespace {

VariantMap notice(const std::string& title, int time, int read, const std::string& content = "text") {
    return VariantMap{{"title", title},       {"icon", 3},     {"time", time}, {"content", content},
                      {"content_b", "below"}, {"isread", read}};
}

class NoticeLayerTest : public RewardTest {
protected:
    NoticeLayer* openBoard(const VariantList& notices) {
        net->setupGameNoticeList(notices);
        // Drops read requests left by an earlier board, so that a test counts only those of the
        // board it opens.
        sent(MSG_READ_NOTICE);
        scene->showNoticeDialog();
        return page<NoticeLayer>(UI_TAG_DIALOG);
    }
    static NoticeItem* row(NoticeLayer* board, int index) {
        auto* list = dynamic_cast<ContentScrollView*>(board->getChildByTag(NoticeLayer::kListView));
        // Rows are tagged with their index in the notice list; an index without a row gives null.
        return list ? dynamic_cast<NoticeItem*>(list->getItemByTag(index)) : nullptr;
    }
    // The text of the red (first) layer shown.
    static std::string shownText(NoticeLayer* board) {
        engine::Node* container = board->getTextView()->getContainer();
        if (!container || container->getChildren().empty()) return "<none>";
        return LabelText::get(container->getChildren().at(0));
    }
    engine::Vec2 onTrack(NoticeLayer* board, float y) {
        engine::Node* track = board->getChildByTag(NoticeLayer::kTrack);
        // Thumb and range are in the board's coordinates while touches are given in world
        // coordinates, so the point is converted. The x is that of the track, to make sure the
        // touch hits it.
        return board->convertToWorldSpace(engine::Vec2(track->getPositionX(), y));
    }
};

TEST_F(NoticeLayerTest, ARowShowsItsTitleIconAndAgeInWholeDaysHoursOrMinutes) {
    struct Case {
        int seconds;
        std::string age;
    };
    // The largest unit that fits is used and the rest is dropped: 3599 / 60 gives 59 minutes,
    // 86399 / 3600 gives 23 hours, and 90000 / 86400 gives 1 day. A negative time hides the label.
    const Case cases[] = {{59, "0 TIME_MINUTE"},   {3599, "59 TIME_MINUTE"}, {3600, "1 TIME_HOUR"},
                          {86399, "23 TIME_HOUR"}, {90000, "1 TIME_DAY"},    {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto* item = dynamic_cast<NoticeItem*>(LayoutManager::readNodeGraph(NoticeLayer::kRowFile, nullptr));
        ASSERT_NE(item, nullptr);
        item->setupWithNoticeDesc(notice("Season", c.seconds, 0));
        EXPECT_EQ(text(item, NoticeItem::kTitle), "Season");
        EXPECT_TRUE(showsFrame(item->getChildByTag(NoticeItem::kIcon), "UI_Home_notice_icon_3.png"));
        EXPECT_EQ(shown(item, NoticeItem::kAge), c.seconds >= 0);
        if (c.seconds >= 0) EXPECT_EQ(text(item, NoticeItem::kAge), c.age);
    }
}

TEST_F(NoticeLayerTest, OpeningReportsAnUnreadFirstNoticeOnceAndMarksItReadOnlyOnTheReply) {
    // Each [p] in the content stands for a line break. The second notice is already read, which
    // matters for the last check.
    NoticeLayer* board = openBoard({notice("one", 60, 0, "a[p][p]b"), notice("two", 60, 1)});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(sent(MSG_READ_NOTICE), std::vector<std::string>{"{\"index\":0}"});
    EXPECT_EQ(shownText(board), "a\n\nb") << "two breaks leave an empty line";
    EXPECT_FALSE(row(board, 0)->isEnable()) << "the selected row";
    // A frame passes without a reply, to show that time alone does not mark the notice read.
    app.step();
    EXPECT_FALSE(net->isNoticeReadAt(0)) << "not before the reply";
    EXPECT_TRUE(shown(row(board, 0), NoticeItem::kNewBadge));

    // Rows and the close wait for the reply.
    board->itemPressed(row(board, 1));
    board->cancelPress(nullptr);
    EXPECT_EQ(board->getCurrentIndex(), 0);
    EXPECT_EQ(page<NoticeLayer>(UI_TAG_DIALOG), board);

    reply(MSG_READ_NOTICE, "{}");
    EXPECT_TRUE(net->isNoticeReadAt(0));
    // The reply changes the stored flag; a frame then runs before the row's badge is checked.
    app.step();
    EXPECT_FALSE(shown(row(board, 0), NoticeItem::kNewBadge));

    board->itemPressed(row(board, 1));
    EXPECT_EQ(board->getCurrentIndex(), 1);
    EXPECT_TRUE(row(board, 0)->isEnable());
    EXPECT_TRUE(sent(MSG_READ_NOTICE).empty()) << "the second one was read already";
}

TEST_F(NoticeLayerTest, AFailedReadKeepsTheNoticeUnread) {
    NoticeLayer* board = openBoard({notice("one", 60, 0)});
    ASSERT_NE(board, nullptr);
    // The failed reply neither sets the read flag nor returns the dialog to its normal state.
    reply(MSG_READ_NOTICE, "{\"errno\": 12}");
    EXPECT_FALSE(net->isNoticeReadAt(0));
    EXPECT_EQ(board->getNetState(), NET_DIALOG_RECEIVED);
}

TEST_F(NoticeLayerTest, AnEmptyListShowsNoRowsAndAsksNothing) {
    NoticeLayer* board = openBoard({});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(row(board, 0), nullptr);
    EXPECT_TRUE(sent(MSG_READ_NOTICE).empty());
    EXPECT_EQ(shownText(board), "");
}

TEST_F(NoticeLayerTest, TheThumbAndTheTextFollowEachOtherAndTheThumbNeverLeavesItsRange) {
    std::string longText;
    // Sixty lines make the text longer than its view, so there is something to scroll. The notice
    // is already read, so no request is waiting.
    for (int line = 0; line < 60; ++line) longText += "line[p]";
    NoticeLayer* board = openBoard({notice("one", 60, 1, longText)});
    ASSERT_NE(board, nullptr);
    engine::Node* thumb = board->getChildByTag(NoticeLayer::kThumb);
    // y grows upwards, so the start of the text is at the larger value. The thumb runs from
    // getTop() at 0 percent down to getBottom() at 100 percent.
    ASSERT_GT(board->getTop(), board->getBottom());
    app.step();
    EXPECT_FLOAT_EQ(thumb->getPositionY(), board->getTop()) << "the text's start";

    // Down the track and beyond its end.
    app.touchBegan(onTrack(board, board->getBottom() + 1));
    app.touchMoved(onTrack(board, board->getBottom() - 80));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), board->getBottom());
    EXPECT_NEAR(board->getTextView()->getContentPercent(), 1.0f, 1e-3) << "the text's end";
    app.touchMoved(onTrack(board, board->getTop() + 80));
    app.touchEnded(onTrack(board, board->getTop() + 80));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), board->getTop());
    EXPECT_NEAR(board->getTextView()->getContentPercent(), 0.0f, 1e-3);

    // The text scrolled by itself moves the thumb on the next frame.
    board->getTextView()->setContentPercet(0.5f);
    app.step();
    // Half of the text puts the thumb midway between the two limits.
    EXPECT_NEAR(thumb->getPositionY(), (board->getTop() + board->getBottom()) / 2, 0.5f);
}

TEST_F(NoticeLayerTest, ClosingOnTheFirstLoginOpensTheCalendarOnceAndOtherwiseTheHomePage) {
    scenes->setNeedShowBonus(true);
    PlayerManager::getInstance()->setIsFirstLogin(true);
    // With no notices no read request is pending, so the close works at once.
    NoticeLayer* board = openBoard({});
    ASSERT_NE(board, nullptr);
    board->cancelPress(nullptr);
    EXPECT_EQ(UIScene::classNameOf(*scene->getChildByTag(UI_TAG_DIALOG)), "TotalBonusLayer");
    EXPECT_FALSE(scenes->getNeedShowBonus());

    // The first-login flag is still set here. Only the bonus flag, cleared when the calendar
    // opened, makes this second close lead to the home page.
    board = openBoard({});
    ASSERT_NE(board, nullptr);
    board->cancelPress(nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
    ASSERT_NE(scene->getChildByTag(UI_TAG_BASE_LAYER), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*scene->getChildByTag(UI_TAG_BASE_LAYER)), "HomeLayer");
}

}  // namespace
}  // namespace rewardtest
