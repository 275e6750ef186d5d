// Row, column and grid geometry of the list views, their scroll fraction,
// and the sortable page's scroll bar.

#include <cmath>

#include "Core/Widgets/HorizontalScrollView.h"
#include "Core/Widgets/VerticalScrollView.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseLayer.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "WidgetFixture.h"

namespace {

engine::Sprite* itemWithTag(ContentScrollView* view, int tag) {
    auto* item = engine::Sprite::create();
    item->setTag(tag);
    view->addItem(item);
    return item;
}

TEST_F(WidgetTest, AColumnOfThreeRowsSitsBelowItsTopMargin) {
    auto* view = readElement<VerticalScrollView>("Elm_VerticalScrollView.uilx");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getUpHeight(), 20);
    EXPECT_EQ(view->getDownHeight(), 100);
    view->initContainer(3);
    EXPECT_EQ(view->getContentSize(), engine::Size(300, 320));
    const float ys[] = {300, 200, 100};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* row = itemWithTag(view, 10 + i);
        view->arrangeItemOrder(i, 10 + i);
        EXPECT_EQ(row->getPosition(), engine::Vec2(150, ys[i])) << i;
    }
    EXPECT_FLOAT_EQ(view->getContentPercent(), 0.0f) << "a new list shows its top";
    view->setContentPercet(1.0f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->maxContainerOffset().y);
    EXPECT_FLOAT_EQ(view->getContentPercent(), 1.0f);
    view->setContentPercet(0.5f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -60.0f);

    EXPECT_EQ(view->getItemByTag(99), nullptr);
    view->clearContainer();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getContentSize(), engine::Size(0, 0));
}

TEST_F(WidgetTest, AListShorterThanItsViewReportsZeroAndStaysPut) {
    auto* view = readElement<VerticalScrollView>("Elm_VerticalScrollView.uilx");
    ASSERT_NE(view, nullptr);
    view->initContainer(1);  // 120 high in a 200 view
    const engine::Vec2 offset = view->getContentOffset();
    EXPECT_FLOAT_EQ(view->getContentPercent(), 0.0f);
    view->setContentPercet(0.7f);
    EXPECT_EQ(view->getContentOffset(), offset);
    EXPECT_FALSE(std::isnan(view->getContentPercent()));
}

TEST_F(WidgetTest, ARowIsAtLeastAsWideAsItsView) {
    auto* view = readElement<HorizontalScrollView>("Elm_HorizontalScrollView.uilx");
    ASSERT_NE(view, nullptr);
    struct Case {
        int count;
        float width;
    } cases[] = {{1, 480}, {4, 480}, {5, 600}, {0, 480}};
    for (const Case& c : cases) {
        view->initContainer(c.count);
        EXPECT_EQ(view->getContentSize(), engine::Size(c.width, 100)) << c.count;
    }
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* item = itemWithTag(view, i);
        view->arrangeItemOrder(i, i);
        EXPECT_EQ(item->getPosition(), engine::Vec2(60 + 120.0f * i, 50)) << i;
    }
    EXPECT_FLOAT_EQ(view->getContentPercent(), 0.0f) << "a row reports no vertical scroll";
    view->initContainer(5);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 480.0f - 600.0f) << "a wide row shows its right end";
}

TEST_F(WidgetTest, GridRowsAndHeightsByCount) {
    auto* grid = readElement<WareHouseScroll>("Elm_WareHouseScroll.uilx");
    ASSERT_NE(grid, nullptr);
    struct Case {
        int count;
        int lastRow;
        float height;
    } cases[] = {{7, 1, 230}, {8, 1, 230}, {9, 2, 340}, {1, 0, 120}, {0, -1, 10}};
    for (const Case& c : cases) {
        grid->initContainer(c.count);
        EXPECT_EQ(grid->getLastRow(), c.lastRow) << c.count;
        EXPECT_EQ(grid->getContentSize(), engine::Size(400, c.height)) << c.count;
    }
    grid->setUpHeight(20);  // 2 * 20 - 110 would be negative
    grid->initContainer(0);
    EXPECT_EQ(grid->getContentSize(), engine::Size(400, 0));
}

TEST_F(WidgetTest, SevenCellsFillTheTopRowFirst) {
    auto* grid = readElement<WareHouseScroll>("Elm_WareHouseScroll.uilx");
    ASSERT_NE(grid, nullptr);
    grid->initContainer(7);
    const engine::Vec2 expected[] = {{50, 170}, {150, 170}, {250, 170}, {350, 170}, {50, 60}, {150, 60}, {250, 60}};
    for (int i = 0; i < 7; ++i) {
        // Tags differ from positions: the sort order places the cells.
        engine::Sprite* cell = itemWithTag(grid, 100 + (6 - i));
        grid->arrangeItemOrder(i, cell->getTag());
        EXPECT_EQ(cell->getPosition(), expected[i]) << i;
    }
    EXPECT_EQ(grid->getAnimalItemList().size(), 7u);
    EXPECT_EQ(grid->getAnimalIcon(100), nullptr) << "a plain sprite is no animal cell";
}

TEST_F(WidgetTest, GridContainerSizeFollowsTheDirection) {
    auto* grid = readElement<WareHouseScroll>("Elm_WareHouseScroll.uilx");
    ASSERT_NE(grid, nullptr);
    using D = engine::ScrollView::Direction;
    struct Case {
        D direction;
        engine::Size size;
    } cases[] = {{D::BOTH, {400, 230}}, {D::VERTICAL, {400, 230}}, {D::HORIZONTAL, {400, 220}}, {D::NONE, {400, 220}}};
    grid->setLeftWidth(60);  // grid width 2 * 60 + 3 * 100 = 420
    cases[0].size.width = 420;
    cases[2].size.width = 420;
    for (const Case& c : cases) {
        grid->setDirection(c.direction);
        grid->initContainer(7);
        EXPECT_EQ(grid->getContentSize(), c.size) << static_cast<int>(c.direction);
    }
}

// A sortable page: the grid at (40, 50), the track 20 x 200 centred at
// (460, 160) with an indent of 10, so the thumb runs from y 250 to y 70.
class TestWareHousePage : public WareHouseLayer {
public:
    static TestWareHousePage* create() { return engine::createAndInit<TestWareHousePage>(); }
};

class ScrollBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        housePage = TestWareHousePage::create();
        grid = readElement<WareHouseScroll>("Elm_WareHouseScroll.uilx");
        ASSERT_NE(grid, nullptr);
        grid->setPosition(40, 50);
        housePage->addChild(grid, 0, WareHouseLayer::kHouseViewTag);
        auto* track = engine::Sprite::create();
        track->setContentSize(engine::Size(20, 200));
        track->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        track->setPosition(460, 160);
        housePage->addChild(track, 0, WareHouseLayer::kBarTrackTag);
        thumb = engine::Sprite::create();
        thumb->setPosition(460, 250);
        housePage->addChild(thumb, 1, WareHouseLayer::kBarThumbTag);
        housePage->setScrollBarIndent(10);
        page->addChild(housePage);
        housePage->setupWithScene(nullptr);
        fill(12);
    }
    void fill(int count) {
        grid->clearContainer();
        grid->setupContainerByCount(static_cast<uint64_t>(count));
        housePage->getSortArray().clear();
        for (int i = 0; i < count; ++i) {
            auto* cell = readElement<WareHouseItemAnimal>("Elm_WareHouseItemAnimal.uilx");
            cell->setTag(i);
            cell->setContainerDelegate(grid);
            cell->setPressDelegate(housePage);
            grid->addItem(cell);
            grid->arrangeItemOrder(i, i);
            housePage->getSortArray().push_back(engine::VariantMap{{"TagID", engine::Variant(i)}});
        }
    }
    TestWareHousePage* housePage = nullptr;
    WareHouseScroll* grid = nullptr;
    engine::Sprite* thumb = nullptr;
};

TEST_F(ScrollBarTest, TheTrackEndsLieInsideTheIndent) {
    EXPECT_FLOAT_EQ(housePage->getBarTop(), 250.0f);
    EXPECT_FLOAT_EQ(housePage->getBarBottom(), 70.0f);
    EXPECT_EQ(housePage->getHouseView(), grid);
}

TEST_F(ScrollBarTest, TouchesOnTheTrackSetThePercentClampedAtBothEnds) {
    struct Case {
        float y;
        float percent;
    } cases[] = {{250, 0}, {259, 0}, {70, 1}, {61, 1}, {160, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        app.touchBegan({460, c.y});
        EXPECT_NEAR(grid->getContentPercent(), c.percent, 1e-4f);
        EXPECT_FLOAT_EQ(thumb->getPositionY(), 250.0f - c.percent * 180.0f);
        app.touchEnded({460, c.y});
    }
}

TEST_F(ScrollBarTest, ADragKeepsDrivingTheListBeyondTheTrack) {
    app.touchBegan({460, 200});
    app.touchMoved({460, -40});
    EXPECT_FLOAT_EQ(grid->getContentPercent(), 1.0f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 70.0f);
    app.touchMoved({460, 400});
    EXPECT_FLOAT_EQ(grid->getContentPercent(), 0.0f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 250.0f);
    app.touchEnded({460, 400});
}

TEST_F(ScrollBarTest, TouchesBesideTheTrackOrOnAHiddenPageAreNotClaimed) {
    app.touchBegan({430, 160});
    EXPECT_FLOAT_EQ(grid->getContentPercent(), 0.0f);
    app.touchEnded({430, 160});
    housePage->setVisible(false);
    app.touchBegan({460, 70});
    EXPECT_FLOAT_EQ(grid->getContentPercent(), 0.0f);
    app.touchEnded({460, 70});
}

TEST_F(ScrollBarTest, TheThumbFollowsTheListEveryFrame) {
    grid->setContentPercet(1.0f);
    app.step();
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 70.0f);
    EXPECT_FLOAT_EQ(grid->getContentPercent(), 1.0f) << "writing the percent back leaves the list";
}

TEST_F(ScrollBarTest, AListDraggedPastItsTopStillBouncesBackWhileTheBarFollows) {
    app.touchBegan({240, 160});
    for (float y : {150.0f, 130.0f, 110.0f, 90.0f}) {
        app.touchMoved({240, y});
        app.step();
    }
    app.touchEnded({240, 90});
    app.step();
    ASSERT_LT(grid->getContentPercent(), 0.0f) << "the drag pulled the list past its top";
    app.step(60);
    EXPECT_NEAR(grid->getContentPercent(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 250.0f);
}

TEST_F(ScrollBarTest, AShortListKeepsTheThumbAtTheTop) {
    fill(3);
    app.touchBegan({460, 100});
    app.touchEnded({460, 100});
    app.step();
    EXPECT_FLOAT_EQ(grid->getContentPercent(), 0.0f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 250.0f);
}

TEST_F(ScrollBarTest, ATrackWithoutRoomGivesPercentZero) {
    housePage->setScrollBarIndent(100);  // top and bottom meet at 160
    housePage->setupWithScene(nullptr);
    app.touchBegan({460, 100});
    EXPECT_FLOAT_EQ(grid->getContentPercent(), 0.0f);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 160.0f);
    app.touchEnded({460, 100});
}

TEST_F(ScrollBarTest, SortEntriesFindTheirCells) {
    housePage->getSortArray() = {engine::VariantMap{{"TagID", engine::Variant(3)}},
                                 engine::VariantMap{{"TagID", engine::Variant(40)}}};
    EXPECT_EQ(housePage->getItemByCurrentSortID(0), grid->getItemByTag(3));
    EXPECT_EQ(housePage->getItemByCurrentSortID(1), nullptr) << "tag no longer in the list";
    EXPECT_EQ(housePage->getItemByCurrentSortID(2), nullptr);
    EXPECT_EQ(housePage->getItemByCurrentSortID(-1), nullptr);
}

}  // namespace
