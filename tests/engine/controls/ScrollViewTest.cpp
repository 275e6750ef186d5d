/*
 * Checks how a scroll view bounds, animates and drags the offset of its container. The fixture
 * puts a view into a running scene at its minimum offset, and the tests then feed touches and
 * frames through the director and read the offset back. An offset is the container's position
 * within the view, so a rising y uncovers lower content.
 */
#include <gtest/gtest.h>

#include "engine/controls/ScrollView.h"
#include "engine/controls/ScrollViewDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

class CountingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

// A 200 x 100 view at (40, 60) of the scene over a 200 x 400 column.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* scene = app.runScene(Scene::create());
        view = ScrollView::create(Size(200, 100));
        ASSERT_NE(view, nullptr);
        view->setPosition(Vec2(40, 60));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(200, 400));
        scene->addChild(view);
        // The minimum is 100 - 400 = -300 in y, which shows the top of the column. It derives from
        // the content size, so it is read after that is set.
        view->setContentOffset(view->minContainerOffset());
        app.step();
    }

    HeadlessDirector app;
    ScrollView* view = nullptr;
};

// The minimum is the view size less the scaled container size. At scale 0.5 the 200 x 400 column
// measures 100 x 200, which gives (200 - 100, 100 - 200) = (100, -100). A container smaller than
// the view gets a minimum above the maximum: 200 - 50 = 150.
TEST(ScrollViewBounds, MinimumAndMaximumOffsetsFollowTheContainer) {
    HeadlessDirector app;
    struct Case {
        const char* name;
        Size container;
        float scale;
        Vec2 min;
        Vec2 max;
    } cases[] = {
        {"tall column: the minimum shows its top", {200, 400}, 1.0f, {0, -300}, {0, 0}},
        {"wide row: the minimum shows its end", {500, 100}, 1.0f, {-300, 0}, {0, 0}},
        {"scaled container", {200, 400}, 0.5f, {100, -100}, {0, 0}},
        {"smaller than the view", {50, 40}, 1.0f, {150, 60}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollView* view = ScrollView::create(Size(200, 100));
        view->setMaxScale(1.0f);
        view->setMinScale(0.5f);
        view->setContentSize(c.container);
        view->setZoomScale(c.scale);
        EXPECT_EQ(view->minContainerOffset(), c.min);
        EXPECT_EQ(view->maxContainerOffset(), c.max);
        EXPECT_EQ(view->getContentSize(), c.container);
        EXPECT_EQ(view->getViewSize(), Size(200, 100));
    }
}

TEST(ScrollViewBounds, OnlyAFixedViewClampsSetOffsetsAndAShortListSitsAtTheTop) {
    HeadlessDirector app;
    ScrollView* view = ScrollView::create(Size(200, 100));
    view->setContentSize(Size(200, 400));

    view->setBounceable(true);
    view->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 50));

    view->setBounceable(false);
    view->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(0, -1000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));

    // A list 40 high has its minimum at 100 - 40 = 60, above the maximum of 0. Where the two
    // cross, the minimum wins.
    view->setContentSize(Size(200, 40));
    view->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 60));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetArrivesAfterTheBounceTimeAndTellsTheDelegate) {
    CountingDelegate delegate;
    view->setDelegate(&delegate);
    view->setContentOffset(Vec2(0, -100), true);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_TRUE(view->isAnimating());

    app.step(4);  // 0.067 s of 0.15 s
    float y = view->getContentOffset().y;
    EXPECT_GT(y, -300.0f);
    EXPECT_LT(y, -100.0f);

    // Fourteen frames make 0.233 s, past the 0.15 s of the move, so the target is hit exactly.
    app.step(10);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
    EXPECT_FALSE(view->isAnimating());
    EXPECT_GE(delegate.scrolls, 5);

    view->setContentOffset(Vec2(0, -200));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
    // The delegate is a local that dies before the fixture's view, so the view has to let go of it
    // here.
    view->setDelegate(nullptr);
}

TEST_F(ScrollViewTest, TheTouchMovedFlagIsSetByADragAndClearedByTheNextTouch) {
    // Inside the view: x 40..240, y 60..160.
    app.touchBegan(Vec2(100, 100));
    EXPECT_TRUE(view->isDragging());
    app.touchMoved(Vec2(103, 104));  // within the slack
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));

    app.touchMoved(Vec2(110, 112));  // past the slack: a drag starts here
    EXPECT_TRUE(view->isTouchMoved());
    // Counted from (110, 112), where the drag started: 142 - 112 = 30 gives -300 + 30 = -270. The
    // first 12 points are never made up.
    app.touchMoved(Vec2(150, 142));  // vertical only
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -270));

    app.touchEnded(Vec2(150, 142));
    EXPECT_FALSE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved()) << "listeners of the same touch's end still see the drag";

    app.step(120);
    app.touchBegan(Vec2(100, 100));
    EXPECT_FALSE(view->isTouchMoved());
    app.touchEnded(Vec2(100, 100));
    EXPECT_FALSE(view->isTouchMoved());
}

// The first move of 8 points only starts the drag. The second would lead to -300 - 88 = -388 but
// stops 20 beyond the minimum.
TEST_F(ScrollViewTest, ADragPastTheEndBouncesBackAfterRelease) {
    app.touchBegan(Vec2(100, 158));
    app.touchMoved(Vec2(100, 150));
    app.touchMoved(Vec2(100, 62));  // 88 points down, past the top
    float pulled = view->getContentOffset().y;
    EXPECT_EQ(pulled, -300.0f - 20.0f) << "pulled as far as the inset allows";

    app.touchEnded(Vec2(100, 62));
    app.step(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
}

// The move to 80 starts the drag, and those to 100 and 120 add 40 to -300. Where the fling ends is
// left open, so only the bounds are checked.
TEST_F(ScrollViewTest, AReleasedDragFlingsOnAndSettlesInsideTheBounds) {
    app.touchBegan(Vec2(100, 70));
    app.touchMoved(Vec2(100, 80));
    app.touchMoved(Vec2(100, 100));
    app.touchMoved(Vec2(100, 120));
    app.touchEnded(Vec2(100, 120));
    float released = view->getContentOffset().y;
    EXPECT_EQ(released, -260.0f);

    app.step();
    EXPECT_GT(view->getContentOffset().y, released) << "the list keeps moving after the finger lifts";
    app.step(180);
    float settled = view->getContentOffset().y;
    EXPECT_GE(settled, -300.0f);
    EXPECT_LE(settled, 0.0f);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ScrollViewTest, CancelledTouchesNoLongerMoveTheContent) {
    app.touchBegan(Vec2(100, 70));
    app.touchMoved(Vec2(100, 80));
    app.touchMoved(Vec2(100, 100));
    Vec2 before = view->getContentOffset();
    EXPECT_EQ(view->getFollowedTouchCount(), 1u);

    view->cancelTouches();
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getFollowedTouchCount(), 0u);
    app.touchMoved(Vec2(100, 150));
    app.touchEnded(Vec2(100, 150));
    EXPECT_EQ(view->getContentOffset(), before);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWithNoDirectionMoveNothing) {
    app.touchBegan(Vec2(10, 10));
    EXPECT_FALSE(view->isDragging());
    app.touchEnded(Vec2(10, 10));

    view->setDirection(ScrollView::Direction::NONE);
    app.touchBegan(Vec2(100, 70));
    app.touchMoved(Vec2(100, 150));
    app.touchEnded(Vec2(100, 150));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_FALSE(view->isTouchMoved());
}

// At offset -300 the view shows y 300..400 of the container, so a node at 380..390 is seen and one
// at 10..20 is not.
TEST_F(ScrollViewTest, ANodeIsVisibleOnlyInsideTheShownPartOfTheContainer) {
    Node* top = Node::create();
    top->setContentSize(Size(10, 10));
    top->setPosition(Vec2(0, 380));
    Node* bottom = Node::create();
    bottom->setContentSize(Size(10, 10));
    bottom->setPosition(Vec2(0, 10));
    view->getContainer()->addChild(top);
    view->getContainer()->addChild(bottom);
    EXPECT_TRUE(view->isNodeVisible(top));
    EXPECT_FALSE(view->isNodeVisible(bottom));
}

}  // namespace
}  // namespace engine
