/*
 * Checks battle visual effects of two families: those the world builds from a table row through
 * generateWorldVFX, and LocalVfx nodes that a test creates, adds to the world and sets up itself.
 * Calls to tick count the frames an effect waits or plays, while app.step and app.stepSeconds let
 * the engine run the picture animation. The fixture's world is fetched anew in SetUp after the
 * sprite frames are loaded, and its registry count shows which effects it still keeps.
 */
#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Scene/WorldVfx.h"
#include "Battle/Scene/WorldVfxAnimLoop.h"
#include "BattleFixture.h"

namespace {

using engine::VariantMap;

class VfxTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Vfx.plist");
        world = runWorld();
    }
    // Hands the row to the world's factory and returns its result, which is null for a class name
    // the factory does not build, so a test that may get null has to check. The rotation is fixed
    // at 30, which the layer test reads back.
    WorldVfx* effect(VariantMap row, int layer = 1, bool mirrored = false, engine::Vec2 at = engine::Vec2(100, 50)) {
        return world->generateWorldVFX(std::move(row), at, 30.0f, layer, mirrored);
    }
    // Holds the keys shared by the tests; each caller gets its own map and can add or erase keys
    // without touching another test.
    static VariantMap row(const char* className, int appear) {
        return VariantMap{{"VfxClassName", className}, {"VfxName", "Vfx_hit"}, {"AppearFrame", appear}};
    }
    TestWorld* world = nullptr;
};

TEST_F(VfxTest, AWorldEffectWithAppearFrameZeroOrOneShowsOnItsFirstTickALaterOneWaits) {
    // An effect is hidden when made and each tick counts one frame: 0 and 1 both start on tick 1,
    // while 3 starts on tick 3.
    for (int appear : {0, 1, 3}) {
        SCOPED_TRACE(appear);
        WorldVfx* made = effect(row("WorldVfxAnim", appear));
        ASSERT_NE(made, nullptr);
        EXPECT_FALSE(made->isVisible());
        int ticks = 0;
        // The limit of 10 ends the loop for an effect that never starts, so the failure is a wrong
        // count and not a hang.
        while (!made->isStarted() && ticks < 10) {
            made->tick(1.0f / 60);
            ++ticks;
        }
        EXPECT_EQ(ticks, appear <= 1 ? 1 : appear);
        EXPECT_TRUE(made->isVisible());
    }
}

TEST_F(VfxTest, AWorldAnimationPlaysOnceThenLeavesTheSceneAndTheRegistry) {
    WorldVfx* made = effect(row("WorldVfxAnim", 0));
    // Keeps the effect alive after scene and registry let it go, because its parent is still read
    // then.
    engine::RefPtr<WorldVfx> keep(made);
    EXPECT_EQ(world->getVfxCount(), 1u);
    made->tick(1.0f / 60);
    // Four pictures take about 0.133 s, so 0.2 s covers the whole run.
    app.stepSeconds(0.2);  // four pictures at 1/30 s
    EXPECT_EQ(made->getParent(), nullptr);
    // Leaving the scene does not shrink the registry by itself; the count is read after an update,
    // which drops the entries that have left.
    world->update(1.0f / 60);
    EXPECT_EQ(world->getVfxCount(), 0u);
}

TEST_F(VfxTest, ALoopedWorldEffectPlaysForItsPlayFrames) {
    VariantMap loop = row("WorldVfxAnimLoop", 0);
    loop["PlayFrame"] = engine::Variant(5);
    auto* made = dynamic_cast<WorldVfxAnimLoop*>(effect(loop));
    ASSERT_NE(made, nullptr);
    engine::RefPtr<WorldVfx> keep(made);
    // The first tick both starts the effect and counts toward PlayFrame, so four ticks leave it in
    // the scene and the fifth takes it out.
    for (int i = 0; i < 4; ++i) made->tick(1.0f / 60);
    EXPECT_NE(made->getParent(), nullptr);
    made->tick(1.0f / 60);
    EXPECT_EQ(made->getParent(), nullptr) << "the fifth frame after it started";
}

TEST_F(VfxTest, LayerKindsChooseTheZOrderAndOtherKindsStayOffTheSceneGraph) {
    // Pairs of layer kind and expected z order. The order does not rise with the kind: kind 3 gets
    // 10, below kinds 1 and 2.
    const std::pair<int, int> cases[] = {{0, -99}, {1, 99}, {2, 101}, {3, 10}};
    for (const auto& [kind, z] : cases) {
        WorldVfx* made = effect(row("WorldVfx", 0), kind);
        ASSERT_EQ(made->getParent(), world) << kind;
        EXPECT_EQ(made->getLocalZOrder(), z) << kind;
        EXPECT_FLOAT_EQ(made->getRotation(), 30.0f);
    }
    // The four effects of the loop are still registered, so the two kinds just outside 0 to 3 must
    // add exactly two to this number.
    const std::size_t registered = world->getVfxCount();
    for (int kind : {-1, 4}) EXPECT_EQ(effect(row("WorldVfx", 0), kind)->getParent(), nullptr) << kind;
    EXPECT_EQ(world->getVfxCount(), registered + 2) << "still registered and ticked";
}

TEST_F(VfxTest, AMirroredOwnerFlipsAnEffectThatNeedsItAndTheUniformScaleWinsOverTheAxes) {
    VariantMap needs = row("WorldVfx", 0);
    needs["NeedMirror"] = engine::Variant(true);
    needs["OffsetForward"] = engine::Variant(12.0f);
    needs["OffsetUp"] = engine::Variant(-5.0f);
    needs["WorldVfxScale"] = engine::Variant(2.0f);
    needs["WorldVfxScaleX"] = engine::Variant(3.0f);
    // From (100, 50), mirroring turns the forward offset into 100 - 12 = 88, while the upward one
    // is not flipped: 50 - 5 = 45. The uniform scale 2 replaces the 3 given for X, and only the x
    // scale becomes negative.
    WorldVfx* mirrored = effect(needs, 1, true);
    EXPECT_EQ(mirrored->getPosition(), engine::Vec2(88, 45));
    EXPECT_FLOAT_EQ(mirrored->getScaleX(), -2.0f);
    EXPECT_FLOAT_EQ(mirrored->getScaleY(), 2.0f);
    WorldVfx* own = effect(needs, 1, false);
    EXPECT_EQ(own->getPosition(), engine::Vec2(112, 45));
    EXPECT_FLOAT_EQ(own->getScaleX(), 2.0f);

    VariantMap plain = needs;
    // With NeedMirror off, a mirrored owner changes nothing and the offset is added: 100 + 12 =
    // 112. Without the uniform scale each axis uses its own key, and an axis that has none stays
    // at 1.
    plain["NeedMirror"] = engine::Variant(false);
    plain.erase("WorldVfxScale");
    WorldVfx* unflipped = effect(plain, 1, true);
    EXPECT_EQ(unflipped->getPosition(), engine::Vec2(112, 45));
    EXPECT_FLOAT_EQ(unflipped->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(unflipped->getScaleY(), 1.0f);
    plain.erase("WorldVfxScaleX");
    plain["WorldVfxScaleY"] = engine::Variant(0.5f);
    EXPECT_FLOAT_EQ(effect(plain)->getScaleY(), 0.5f);
}

TEST_F(VfxTest, AnUnknownEffectClassShowsNothingAndSaysSo) {
    const std::size_t before = world->getChildrenCount();
    EXPECT_EQ(effect(row("WorldVfxBogus", 0)), nullptr);
    EXPECT_EQ(effect(row("LocalVfx", 0)), nullptr) << "a local effect is no world effect";
    EXPECT_EQ(world->getVfxCount(), 0u);
    EXPECT_EQ(world->getChildrenCount(), before);
    EXPECT_TRUE(app.log().contains("WorldVfxBogus"));
}

TEST_F(VfxTest, ALocalEffectWaitsItsAppearFramesPlaysOnceAndRemovesItself) {
    for (int appear : {0, 1, 2}) {
        SCOPED_TRACE(appear);
        // The reference outlives the effect's removal from the world, so its state and parent can
        // be read at the end.
        engine::RefPtr<LocalVfx> local(LocalVfx::create());
        world->addChild(local.get());
        // As its fighter makes it: hidden until it plays.
        local->setVisible(false);
        local->setupWithProp(row("LocalVfx", appear));
        int ticks = 0;
        // A local effect waits one tick more than a world effect for the same row: AppearFrame 1
        // starts a world effect on tick 1 but a local one on tick 2.
        while (local->getCurrentVfxState() == LOCAL_VFX_STATE_WAIT && ticks < 10) {
            local->tick(1.0f / 60);
            ++ticks;
        }
        EXPECT_EQ(ticks, appear + 1) << "AppearFrame 0 plays on the first tick";
        EXPECT_TRUE(local->isVisible());
        app.stepSeconds(0.2);
        EXPECT_EQ(local->getCurrentVfxState(), LOCAL_VFX_STATE_STOP);
        EXPECT_EQ(local->getParent(), nullptr);
    }
}

TEST_F(VfxTest, ALoopedLocalEffectPlaysForItsFramesOrUntilItIsStoppedAndResetsItsTime) {
    VariantMap looped = row("LocalVfx", 0);
    looped["IsLoop"] = engine::Variant(true);
    looped["PlayFrame"] = engine::Variant(0);
    engine::RefPtr<LocalVfx> endless(LocalVfx::create());
    world->addChild(endless.get());
    endless->setupWithProp(looped);
    for (int i = 0; i < 300; ++i) endless->tick(1.0f / 60);
    app.stepSeconds(1.0);
    EXPECT_EQ(endless->getCurrentVfxState(), LOCAL_VFX_STATE_PLAY) << "PlayFrame 0 loops until stopped";
    // Stopping needs no further tick; state, parent and visibility have all changed when the call
    // returns.
    endless->stopEffect();
    EXPECT_EQ(endless->getCurrentVfxState(), LOCAL_VFX_STATE_STOP);
    EXPECT_EQ(endless->getParent(), nullptr);
    EXPECT_FALSE(endless->isVisible());

    looped["PlayFrame"] = engine::Variant(3);
    engine::RefPtr<LocalVfx> timed(LocalVfx::create());
    world->addChild(timed.get());
    timed->setupWithProp(looped);
    timed->tick(1.0f / 60);  // starts
    timed->tick(1.0f / 60);
    timed->tick(1.0f / 60);
    // The count starts over here: two more ticks leave the effect playing and the third, which
    // uses up PlayFrame 3, stops it.
    timed->resetVfxTime();
    timed->tick(1.0f / 60);
    timed->tick(1.0f / 60);
    EXPECT_EQ(timed->getCurrentVfxState(), LOCAL_VFX_STATE_PLAY) << "the reset gave it its three frames again";
    timed->tick(1.0f / 60);
    EXPECT_EQ(timed->getCurrentVfxState(), LOCAL_VFX_STATE_STOP);
}

TEST_F(VfxTest, NamesFromTablesArePlainNamesOrNothingIsShown) {
    // Proves that the pictures are loaded, so the empty results below come from the refusal and
    // not from a missing sheet.
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrameByName("Vfx_hit_00.png"), nullptr);
    EXPECT_EQ(BattleAssets::animation("Vfx_hit", BattleAssets::kFrameDelay, "test")->getFrameCount(), 4u);
    for (const char* name : {"../Vfx_hit", "sub/Vfx_hit", ""}) {
        SCOPED_TRACE(name);
        // A refused name still gives an animation object, with no frames in it, so the caller can
        // use the result without a null check.
        EXPECT_EQ(BattleAssets::animation(name, BattleAssets::kFrameDelay, "test")->getFrameCount(), 0u);
        EXPECT_TRUE(app.log().contains(std::string("refused file name \"") + name + "\""));
    }
    EXPECT_EQ(BattleAssets::frameSprite("../Vfx_hit_00.png", "test")->getSpriteFrame(), nullptr);
    EXPECT_NE(BattleAssets::frameSprite("Vfx_hit_00.png", "test")->getSpriteFrame(), nullptr);
    // The same refusal reached through a table row: the effect is made and ticked as usual but
    // never gets a picture.
    VariantMap sneaky = row("WorldVfxAnim", 0);
    sneaky["VfxName"] = engine::Variant("../../Vfx_hit");
    WorldVfx* made = effect(sneaky);
    ASSERT_NE(made, nullptr);
    made->tick(1.0f / 60);
    app.step(2);
    EXPECT_EQ(made->getSpriteFrame(), nullptr) << "no picture of a refused name";
}

}  // namespace
