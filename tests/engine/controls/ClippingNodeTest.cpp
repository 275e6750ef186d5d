/*
 * Checks two nodes on a headless director: one that shows its content only inside, or when
 * inverted only outside, a stencil, and a sprite resized through a preferred size. Clipping is
 * tested by asking whether given world points are visible, so nothing needs to be drawn. The
 * sprite is looked up by frame name in the shared frame cache, which has to be filled first.
 */
#include <gtest/gtest.h>

#include "engine/controls/ClippingNode.h"
#include "engine/controls/Scale9Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

TEST(ClippingNode, AnInvertedStencilCutsAHoleInADarkLayer) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    Sprite* stencil = Sprite::createWithSpriteFrame(SpriteFrame::create("mask.png", Rect(0, 0, 40, 20)));
    stencil->setAnchorPoint(Vec2(0.5f, 0.5f));
    stencil->setPosition(Vec2(100, 100));

    ClippingNode* clip = ClippingNode::create(stencil);
    ASSERT_NE(clip, nullptr);
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 125)));
    clip->setInverted(true);
    clip->setAlphaThreshold(0.1f);
    // The stencil moves with the clipping node: its centre at (100, 100) lands at world (120,
    // 100). Being 40 x 20, it covers x from 100 to 140 and y from 90 to 110, so (139, 109) is
    // inside and (142, 100) is outside.
    clip->setPosition(Vec2(20, 0));
    scene->addChild(clip, -1);

    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.1f);
    EXPECT_TRUE(stencil->isRunning()) << "the stencil enters with its clipping node";

    struct Case {
        Vec2 world;
        bool shown;
    } cases[] = {
        {{120, 100}, false},  // centre of the hole
        {{139, 109}, false},  // inside its corner
        {{142, 100}, true},   // just right of it
        {{10, 10}, true},     // far away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
        EXPECT_EQ(clip->isContentVisibleAtWorldPoint(c.world), c.shown);
    }
    // Without inversion the answers swap: the hole's centre shows and the far point is hidden.
    clip->setInverted(false);
    EXPECT_TRUE(clip->isContentVisibleAtWorldPoint(Vec2(120, 100)));
    EXPECT_FALSE(clip->isContentVisibleAtWorldPoint(Vec2(10, 10)));

    clip->removeFromParentAndCleanup(true);
    // The stencil also leaves with the clipping node. The test still reads it here, after the node
    // was removed.
    EXPECT_FALSE(stencil->isRunning());
}

TEST(ClippingNode, ThresholdsAreClampedAndNoStencilHidesNothing) {
    HeadlessDirector app;
    ClippingNode* clip = ClippingNode::create();
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    clip->setAlphaThreshold(3.0f);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    clip->setAlphaThreshold(-1.0f);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.0f);
    EXPECT_TRUE(clip->isContentVisibleAtWorldPoint(Vec2(5, 5)));
    clip->setInverted(true);
    // With no stencil everything counts as inside, so inverting hides everything.
    EXPECT_FALSE(clip->isContentVisibleAtWorldPoint(Vec2(5, 5)));
}

TEST(Scale9Sprite, ThePreferredSizeIsTheContentSizeAndAMissingFrameGivesNull) {
    HeadlessDirector app;
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("ui.png", Rect(0, 0, 90, 30)),
                                                    "redeem_box.png");
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("redeem_box.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(90, 30));
    // The default insets are the middle third of the frame, 90 / 3 = 30 wide and 30 / 3 = 10 high.
    EXPECT_EQ(sprite->getCapInsets(), Rect(30, 10, 30, 10));
    // A height of 9 is less than the two 10-high borders together, yet the size is taken as given,
    // and the original size stays that of the frame.
    sprite->setPreferredSize(Size(200, 9));
    EXPECT_EQ(sprite->getContentSize(), Size(200, 9));
    EXPECT_EQ(sprite->getOriginalSize(), Size(90, 30));

    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_TRUE(app.log().contains("nope.png"));
}

}  // namespace
}  // namespace engine
