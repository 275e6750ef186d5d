// Clipped bars built from their element layouts: rate geometry, the frame
// thresholds of the health and material bars, the rage bar's climb and the
// status sprite that hides itself.

#include "Core/Widgets/AdvAnimalHPBar.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/MaterialClipBar.h"
#include "Core/Widgets/RageClipBar.h"
#include "Core/Widgets/VisibleSwitchSprite.h"
#include "WidgetFixture.h"
#include "engine/controls/ClippingNode.h"
#include "engine/layout/TimelineManager.h"

namespace {

// The layouts: stencil at (60, 8), content base x -60, travel 120.
constexpr float kBaseX = -60.0f;
// A rate r puts the content at -60 + 120 * r, so 0.5 lands on x 0 and 1 on x 60.
constexpr float kTravel = 120.0f;

// A null bar passes through untouched, so a layout that cannot be read is reported by the caller's
// assertion and does not crash here. The concrete bar type is kept for the caller.
template <class Bar>
Bar* setUpBar(Bar* bar) {
    if (bar) bar->setupBar();
    return bar;
}

TEST_F(WidgetTest, SetupBuildsTheClippedNodesFromTheLayoutProperties) {
    auto* bar = setUpBar(readElement<ClipBar>("Elm_ClipBar.uilx"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getClippingNode(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClippingNode()->getAlphaThreshold(), 0.1f);
    // The stencil sprite is what cuts the content, so both getters have to name the same node.
    EXPECT_EQ(bar->getClippingNode()->getStencil(), bar->getStencilSp());
    EXPECT_EQ(bar->getContentSp()->getPosition(), engine::Vec2(60, 8)) << "content starts at the stencil";
    ASSERT_NE(bar->getIncreaseSp(), nullptr);
    const auto& clipped = bar->getClippingNode()->getChildren();
    // Children are drawn in list order, so the lower index lies underneath.
    EXPECT_EQ(clipped.indexOf(bar->getIncreaseSp()), 0) << "the increase sprite draws below the content";
    EXPECT_EQ(clipped.indexOf(bar->getContentSp()), 1);
    ASSERT_NE(bar->getChildByTag(ClipBar::kForegroundTag), nullptr);
    EXPECT_EQ(bar->getChildByTag(ClipBar::kForegroundTag)->getPosition(), engine::Vec2(60, 8));

    // The two direct children are the clipping node and the foreground. Content and increase
    // sprite sit inside the clipping node and do not count here.
    bar->setupBar();
    EXPECT_EQ(bar->getChildrenCount(), 2u) << "a second set-up replaces the children";
}

TEST_F(WidgetTest, RatesMoveTheContentAlongTheBarsAxisUnclamped) {
    auto* bar = setUpBar(readElement<ClipBar>("Elm_ClipBar.uilx"));
    ASSERT_NE(bar, nullptr);
    // Rates outside 0 to 1 are carried on along the same path: 1.5 gives x 120 and -0.25 gives x
    // -90.
    for (float rate : {0.0f, 0.5f, 1.0f, 1.5f, -0.25f}) {
        bar->setBarRate(rate);
        EXPECT_EQ(bar->getContentSp()->getPosition(), engine::Vec2(kBaseX + rate * kTravel, 8)) << rate;
    }
    // The increase sprite uses the same formula but its own rate: 0.75 puts it at x 30.
    bar->setIncreaseBarRate(0.75f);
    EXPECT_EQ(bar->getIncreaseSp()->getPosition(), engine::Vec2(kBaseX + 0.75f * kTravel, 8));

    // A change of axis or offsets is followed by another setupBar. On the vertical axis the
    // content then runs from y -16 over a travel of 16, so 0.5 gives -8.
    bar->setIsVertical(true);
    bar->setContentOffsetY(-16);
    bar->setMaxContentOffset(16);
    bar->setupBar();
    // An x that set-up would not choose shows that the vertical bar moves y alone.
    bar->getContentSp()->setPositionX(5);
    bar->setBarRate(0.5f);
    EXPECT_EQ(bar->getContentSp()->getPosition(), engine::Vec2(5, -8)) << "vertical keeps x";
}

TEST_F(WidgetTest, WithoutIncreaseOrForegroundFramesTheBarHasNeither) {
    auto* bar = readElement<ClipBar>("Elm_ClipBar.uilx");
    ASSERT_NE(bar, nullptr);
    // A name with no loaded frame and an empty name have the same result: the node is not made at
    // all, and its getter or tag lookup gives null.
    bar->setIncreaseContentName("Bar_not_loaded.png");
    bar->setFgName("");
    bar->setupBar();
    EXPECT_EQ(bar->getIncreaseSp(), nullptr);
    EXPECT_EQ(bar->getChildByTag(ClipBar::kForegroundTag), nullptr);
    bar->setIncreaseBarRate(0.5f);  // nothing to move
    bar->setBarRate(0.5f);
    EXPECT_FLOAT_EQ(bar->getContentSp()->getPositionX(), kBaseX + 0.5f * kTravel);
}

TEST_F(WidgetTest, TheEndPointTakesTheLeadingEdgeOfTheContent) {
    auto* bar = setUpBar(readElement<ClipBar>("Elm_ClipBar.uilx"));
    ASSERT_NE(bar, nullptr);
    // The bar is centred at (240, 160), 120 x 16; its content is 120 wide.
    bar->setBarRate(1.0f);
    // The bar's centre 240 plus the content's x 60, less half the bar's width, plus half the
    // content's width gives 300, the right edge of the content.
    EXPECT_EQ(bar->getBarEndPoint(), engine::Vec2(240 + 60 - 60 + 60, 160));

    bar->setContentOffsetX(60);
    // A negative travel makes the bar fill towards the left: 60 + 0.5 * -120 = 0. The leading edge
    // is now the left one, so half the content's width is subtracted.
    bar->setMaxContentOffset(-120);
    bar->setupBar();
    bar->setBarRate(0.5f);  // content at x 0
    EXPECT_FLOAT_EQ(bar->getContentSp()->getPositionX(), 0.0f);
    EXPECT_EQ(bar->getBarEndPoint(), engine::Vec2(240 + 0 - 60 - 60, 160));
}

TEST_F(WidgetTest, HealthBarFramesByRate) {
    auto* bar = setUpBar(readElement<AdvAnimalHPBar>("Elm_AdvAnimalHPBar.uilx"));
    ASSERT_NE(bar, nullptr);
    engine::TimelineManager* timelines = engine::TimelineManager::fromNode(bar);
    ASSERT_NE(timelines, nullptr);
    struct Case {
        float rate;
        const char* frame;
        bool alive;
    } cases[] = {
        {1.0f, "Bar_content.png", true},           {0.5f, "Bar_content.png", true},
        {0.49f, "Bar_content_half.png", true},     {0.25f, "Bar_content_half.png", true},
        {0.24f, "Bar_content_quarter.png", true},  {0.0f, "Bar_content_quarter.png", false},
        {-0.1f, "Bar_content_quarter.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        bar->setBarRate(c.rate);
        EXPECT_TRUE(shows(bar->getContentSp(), c.frame));
        EXPECT_EQ(bar->getChildByTag(ClipBar::kForegroundTag)->isVisible(), c.alive);
        // The layout's timeline follows the same limit as the foreground, at 0 and not at the
        // quarter mark.
        EXPECT_EQ(timelines->getLastRunTimelineName(), c.alive ? "arrange_normal" : "arrange_dead");
        // Choosing a frame does not clamp the position: a rate of -0.1 still moves the content to
        // x -72.
        EXPECT_FLOAT_EQ(bar->getContentSp()->getPositionX(), kBaseX + c.rate * kTravel);
    }

    bar->setFgName("");
    bar->setupBar();
    bar->setBarRate(0.0f);  // no foreground to hide
    EXPECT_EQ(bar->getChildByTag(ClipBar::kForegroundTag), nullptr);
    EXPECT_TRUE(shows(bar->getContentSp(), "Bar_content_quarter.png"));
}

// The full image needs a rate of at least 1, so 0.99 is not enough. The closing 0.5 comes after
// 1.2 and shows that the bar returns to its normal image.
TEST_F(WidgetTest, MaterialBarShowsItsFullFrameFromOne) {
    auto* bar = setUpBar(readElement<MaterialClipBar>("Elm_MaterialClipBar.uilx"));
    ASSERT_NE(bar, nullptr);
    struct Case {
        float rate;
        const char* frame;
    } cases[] = {{0.0f, "Bar_content.png"},
                 {0.99f, "Bar_content.png"},
                 {1.0f, "Bar_content_full.png"},
                 {1.2f, "Bar_content_full.png"},
                 {0.5f, "Bar_content.png"}};
    for (const Case& c : cases) {
        bar->setBarRate(c.rate);
        EXPECT_TRUE(shows(bar->getContentSp(), c.frame)) << c.rate;
    }
}

class RageBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        bar = setUpBar(readElement<RageClipBar>("Elm_RageClipBar.uilx"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use bar
        // without checking it.
        ASSERT_NE(bar, nullptr);
        page->addChild(bar);
    }
    // This solves x = base + rate * travel for the rate. It reads the stencil because this bar
    // moves its stencil and leaves the content in place.
    float stencilRate() const { return (bar->getStencilSp()->getPositionX() - kBaseX) / kTravel; }
    RageClipBar* bar = nullptr;
};

TEST_F(RageBarTest, ItClimbsAStepPerFrameAndLandsOnTheTarget) {
    bar->setTargetRate(0.12f);
    // Each frame adds 0.05. After 0.10 only 0.02 is missing, so the last step is shortened and
    // does not overshoot to 0.15.
    const float expected[] = {0.05f, 0.10f, 0.12f};
    for (float rate : expected) {
        app.step();
        EXPECT_NEAR(bar->getCurrentRate(), rate, 1e-5f);
        EXPECT_NEAR(stencilRate(), rate, 1e-5f);
    }
    EXPECT_FLOAT_EQ(bar->getContentSp()->getPositionX(), 60.0f) << "the content stays where set-up put it";
    // 999 is a position the bar would never set, so any redraw after it has reached its target
    // would overwrite it.
    bar->getStencilSp()->setPositionX(999);
    app.step(3);
    EXPECT_FLOAT_EQ(bar->getStencilSp()->getPositionX(), 999.0f) << "a settled bar does not redraw";
}

// The target is compared anew in every frame, and the bar falls at the same 0.05 a frame as it
// climbs. It starts back from 0.10, where it was, without finishing the way to 0.3.
TEST_F(RageBarTest, ATargetSetLowerDuringTheClimbTurnsTheBarAround) {
    bar->setTargetRate(0.3f);
    app.step(2);
    EXPECT_NEAR(bar->getCurrentRate(), 0.10f, 1e-5f);
    bar->setTargetRate(0.0f);
    app.step();
    EXPECT_NEAR(bar->getCurrentRate(), 0.05f, 1e-5f);
    app.step();
    EXPECT_NEAR(bar->getCurrentRate(), 0.0f, 1e-5f);
}

TEST_F(RageBarTest, AFullClimbTakesTwentyFrames) {
    bar->setTargetRate(1.0f);
    // 19 steps of 0.05 come to about 0.95, so the target is reached with the twentieth.
    app.step(19);
    EXPECT_LT(bar->getCurrentRate(), 1.0f);
    app.step();
    EXPECT_FLOAT_EQ(bar->getCurrentRate(), 1.0f);
}

TEST_F(WidgetTest, TheStatusSpriteIsVisibleOnlyWhileItsTimelinePlays) {
    auto* sprite = readElement<VisibleSwitchSprite>("Elm_VisibleSwitchSprite.uilx");
    ASSERT_NE(sprite, nullptr);
    page->addChild(sprite);
    EXPECT_FALSE(sprite->isVisible());
    sprite->startArrange("arrange_show");
    EXPECT_TRUE(sprite->isVisible());
    // Halfway through these 40 steps the timeline is still playing, so the sprite must not have
    // hidden itself yet.
    app.step(20);
    EXPECT_TRUE(sprite->isVisible());
    app.step(20);
    EXPECT_FALSE(sprite->isVisible()) << "the timeline's arrangeEnd key hides it";
    EXPECT_FALSE(sprite->onResolveCallFuncSelector(page, "arrangeEnd")) << "only for itself";
    // The right target with an unknown name is refused as well, so both have to match.
    EXPECT_FALSE(sprite->onResolveCallFuncSelector(sprite, "other"));
}

}  // namespace
