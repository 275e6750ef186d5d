/*
 * Checks the battle's HUD widgets one by one: health bar, action gauge, rage parts, challenge pad
 * and spaced number label. A widget is created directly or read from a layout through
 * BattleAssets::readElement, given a dictionary, level or rate, and then asked for its geometry,
 * its visible sprite or the timeline it last ran. Where a widget has to act over time, the test
 * adds it to a running scene and advances the app. The help button test starts a whole battle
 * instead, since the press has to pause it.
 */
#include "Battle/Scene/ActionBarSprite.h"
#include "Battle/Scene/AtlasLabelPlus.h"
#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/ChallengePad.h"
#include "Battle/Scene/GameLayerChallenge.h"
#include "Battle/Scene/HPBarSprite.h"
#include "Battle/Scene/RageBar.h"
#include "Battle/Scene/RageEffect.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/ClipBar.h"
#include "HudFixture.h"

namespace {

class WidgetTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Hud.plist");
    }
    // The sample fighter's health bar description.
    static engine::VariantMap barDesc() {
        // The description comes from the fighter's table, so the tests work out what they expect
        // from the bar's own length and this Y and not from fixed numbers.
        return engine::lookup(DataManager::getInstance()->getDictionaryByFileName("BramblefoxA.plist"), "HPBarDesc")
            .asMap();
    }
};

TEST_F(WidgetTest, TheHealthBarShowsFullHalfOrQuarterContentAndKeepsItsLeftEdge) {
    HPBarSprite* bar = HPBarSprite::create();
    ASSERT_TRUE(bar->initWithDic(barDesc()));
    const float length = bar->getBarLength();
    // With a length of 0 the width and edge checks below would pass without proving anything.
    ASSERT_GT(length, 0.0f);
    struct Case {
        float rate;
        engine::Sprite* shown;
    };
    // The full content serves rates from 0.5 up, the half content those from 0.25 to below 0.5,
    // and the quarter content the rest. Both limits are tested on the limit itself and just under
    // it.
    const Case cases[] = {{1.0f, bar->getContentSprite()},         {0.5f, bar->getContentSprite()},
                          {0.49f, bar->getHalfContentSprite()},    {0.25f, bar->getHalfContentSprite()},
                          {0.24f, bar->getQuarterContentSprite()}, {0.0f, bar->getQuarterContentSprite()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        bar->setBarRate(c.rate);
        for (engine::Sprite* content :
             {bar->getContentSprite(), bar->getHalfContentSprite(), bar->getQuarterContentSprite()})
            EXPECT_EQ(content->isVisible(), content == c.shown);
        // The content is placed by its centre, so it has to move left as it shrinks. For a length
        // of 40 and a rate of 0.5 the width is 20 and the centre -10, which keeps the left edge at
        // -20.
        const float width = c.shown->getContentSize().width * c.shown->getScaleX();
        EXPECT_NEAR(c.shown->getPositionX() - width * 0.5f, -length * 0.5f, 1e-4) << "left edge";
        EXPECT_NEAR(width, c.rate * length, 1e-4);
        // This point is in the coordinates of the bar's parent, hence the bar's own X is part of
        // the sum.
        EXPECT_NEAR(bar->getBarRPosition().x, bar->getPositionX() - length * 0.5f + c.rate * length, 1e-4);
    }
    EXPECT_FLOAT_EQ(bar->getPositionY(), engine::lookup(barDesc(), "Y").asFloat());
}

TEST_F(WidgetTest, AHealthBarShowsEveryRateItIsGivenAgainAndTheRateItStartsAt) {
    HPBarSprite* bar = HPBarSprite::create();
    ASSERT_TRUE(bar->initWithDic(barDesc()));
    const float length = bar->getBarLength();
    // A fresh bar holds rate 0 but shows its full content until told.
    const float rates[] = {0.0f, 0.0f, 0.6f, 0.6f, 0.3f, 0.3f, 0.0f};
    for (float rate : rates) {
        SCOPED_TRACE(rate);
        bar->setBarRate(rate);
        // Takes the bar's own choice of content, so this test checks only that the display follows
        // it; the limits are checked in the test above.
        engine::Sprite* shown = bar->contentForRate(rate);
        for (engine::Sprite* content :
             {bar->getContentSprite(), bar->getHalfContentSprite(), bar->getQuarterContentSprite()})
            EXPECT_EQ(content->isVisible(), content == shown);
        EXPECT_NEAR(shown->getContentSize().width * shown->getScaleX(), rate * length, 1e-4);
    }
}

TEST_F(WidgetTest, AHealthBarWithoutItsPicturesStillTakesRates) {
    HPBarSprite* bar = HPBarSprite::create();
    // With nothing but a length, init still succeeds. The rate is stored, while the scale factor
    // reads 0 because there is no picture to stretch.
    ASSERT_TRUE(bar->initWithDic(engine::VariantMap{{"Length", engine::Variant(40.0f)}}));
    bar->setBarRate(0.3f);
    EXPECT_FLOAT_EQ(bar->getBarRate(), 0.3f);
    EXPECT_FLOAT_EQ(bar->getScaleFactor(), 0.0f);
}

TEST_F(WidgetTest, GaugeLevelsOneToFiveRunTheirTimelineAndTravelOthersChangeNothing) {
    // The cast fails if the layout builds some other node class, which the assertion then reports
    // before the gauge is used.
    auto* gauge = dynamic_cast<ActionBarSprite*>(BattleAssets::readElement("Battle_normal_apBar.uilx", nullptr));
    ASSERT_NE(gauge, nullptr);
    gauge->setupWithLevel(1);
    EXPECT_EQ(lastRun(gauge), "arrange_L1");
    EXPECT_EQ(gauge->getOverlay()->getOpacity(), 0);
    // These lie just outside the levels 1 to 5, so both the level held and the last timeline must
    // remain those of level 1.
    for (int level : {0, 6}) {
        gauge->setBarLevel(level);
        EXPECT_EQ(gauge->getBarLevel(), 1) << level;
        EXPECT_EQ(lastRun(gauge), "arrange_L1") << level;
    }
    gauge->setBarLevel(3);
    EXPECT_EQ(lastRun(gauge), "arrange_L3");
    EXPECT_FLOAT_EQ(gauge->getClipBar()->getMaxContentOffset(), gauge->getMaxContentLengthL3());
    // Were the two lengths equal, the check above could not tell a clip bar moved on to level 3
    // from one left at level 1.
    EXPECT_NE(gauge->getMaxContentLengthL3(), gauge->getMaxContentLengthL1());
    gauge->setBarRate(1.0f);
    const engine::Vec2 full = gauge->getCurrentBarEndPoint();
    gauge->setBarRate(0.5f);
    // Going from rate 1 to 0.5 draws the end point back by half the level's travel, for example by
    // 50 when the travel is 100.
    EXPECT_NEAR(full.x - gauge->getCurrentBarEndPoint().x, gauge->getMaxContentLengthL3() * 0.5f, 1e-3);
    gauge->setBarNum(8);
    EXPECT_EQ(LabelText::get(gauge->getNumberLabel()), "8");
}

TEST_F(WidgetTest, BustLettersGoByRarity) {
    // The groups are 0, 1 to 2, 3 to 5 and 6 to 9, each tested at its ends; 10 and -1 lie just
    // past the whole range.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {1, "B"}, {2, "B"}, {3, "C"}, {5, "C"},
                                                 {6, "D"}, {9, "D"}, {10, ""}, {-1, ""}};
    for (const auto& [rarity, letter] : cases) EXPECT_EQ(RageEffect::rarityLetter(rarity), letter) << rarity;
    // The first number is padded to two digits and the second is a rarity turned into its letter,
    // so 3 and 2 give 03 and B.
    EXPECT_EQ(RageEffect::bustFrameName(3, 2), "AnimalBust_03_B.png");
}

TEST_F(WidgetTest, TheChallengePadRepeatsItsEffectAndFollowsTheChallengeWorldEveryFrame) {
    // Lets the test set the current count at will, so the pad's text can be followed without
    // playing a challenge.
    class CountingWorld : public GameLayerChallenge {
    public:
        static CountingWorld* create() { return engine::createAndInit<CountingWorld>(); }
        int getChallengeCurrentCount() override { return current; }
        int getChallengeTargetCount() override { return 5; }
        int current = 1;
    };
    engine::Scene* running = engine::Scene::create();
    scenes->changeScene(running);
    app.step();
    // Held here: the pad holds neither.
    engine::RefPtr<GameScene> battle(GameScene::create());
    engine::RefPtr<CountingWorld> world(CountingWorld::create());
    battle->setGameLayer(world.get());
    auto* pad = dynamic_cast<ChallengePad*>(BattleAssets::readElement("Elm_challengePad.uilx", nullptr));
    ASSERT_NE(pad, nullptr);
    ASSERT_GT(pad->getAnimWaitTime(), 0.5f);
    // From here on app.step updates the pad, both its progress text and its effect timer.
    running->addChild(pad);
    pad->setupWithChallengePad(battle.get(), 2, 3);
    EXPECT_EQ(LabelText::get(pad->getChildByTag(ChallengePad::kProgressTag)), "1 / 5");
    EXPECT_EQ(LabelText::get(pad->getChildByTag(ChallengePad::kGoalTag)),
              LocalizationManager::getInstance()->getLocalStringByKey("CHALLENGE_TEXT_2_3"));
    EXPECT_EQ(lastRun(pad), "play_effect");

    world->current = 4;
    app.step();
    EXPECT_EQ(LabelText::get(pad->getChildByTag(ChallengePad::kProgressTag)), "4 / 5");
    // Frames in one effect interval at 60 per second, rounded down. A wait of 2 s gives 120, and
    // the loop then runs 242 frames: two intervals and two spare frames for the rounding.
    const int frames = static_cast<int>(pad->getAnimWaitTime() * 60.0f);
    int repeats = 0;
    float last = pad->getEffectTimer();
    for (int i = 0; i < frames * 2 + 2; ++i) {
        app.step();
        // The timer grows until it starts over, so a value below the last one marks one repeat.
        if (pad->getEffectTimer() < last) ++repeats;
        last = pad->getEffectTimer();
    }
    EXPECT_EQ(repeats, 2) << "once every effect interval";
    // Only the battle lets go of the world here; the test's own reference still keeps it alive.
    // The direct call then runs one update in that state.
    battle->setGameLayer(nullptr);
    pad->updateChallengeProgress();
    EXPECT_EQ(LabelText::get(pad->getChildByTag(ChallengePad::kProgressTag)), "4 / 5") << "no world, no change";
    // The pad holds no reference to the battle, so it has to leave the running scene before the
    // local references end, or a later step could reach a destroyed battle.
    pad->removeFromParent();
}

TEST_F(WidgetTest, TheChallengePadsHelpButtonPausesTheBattleAndOpensTheHelp) {
    // Written before the button is pressed, because the help layer is built from it; a root with
    // its class is enough for this test.
    writeLayout("Layer_ChallengeHelpLayer_iphone5.uilx", R"({"root": {"class": "ChallengeHelpLayer"}})");
    runMode(Mode::Challenge);
    scene = startBattle();
    ASSERT_TRUE(loadFully(scene));
    ChallengePad* pad = scene->getHUDLayer()->getChallengePad();
    ASSERT_NE(pad, nullptr);
    // Drops the sounds played while the battle was starting, since the list is compared as a whole
    // below.
    clearSounds();
    pad->helpPress(nullptr);
    EXPECT_TRUE(scene->isGamePaused());
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_confirm.mp3"});
}

TEST_F(WidgetTest, AnAtlasLabelWithGapZeroLaysOutLikeThePlainOneAndAGapSpacesTheCharacters) {
    engine::AtlasLabel* plain = engine::AtlasLabel::create("1234", "n.png", 10, 14, '0');
    AtlasLabelPlus* none = AtlasLabelPlus::create("1234", "n.png", 10, 14, 0, '0');
    AtlasLabelPlus* gap = AtlasLabelPlus::create("1234", "n.png", 10, 14, -3, '0');
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getCharacterPositions(), plain->getCharacterPositions());
    EXPECT_EQ(none->getContentSize().width, plain->getContentSize().width);
    // Each character advances by its width plus the gap, 10 - 3 = 7, so the fourth stands at 21.
    // The total width counts only the three gaps between characters: 40 - 9 = 31.
    EXPECT_EQ(gap->getCharacterPositions().at(3).x, 3 * 7.0f);
    EXPECT_EQ(gap->getContentSize().width, 4 * 10.0f - 3 * 3.0f);
    // A character width of 0 is refused at creation and gives null.
    EXPECT_EQ(AtlasLabelPlus::create("1", "n.png", 0, 14, 2, '0'), nullptr);
}

TEST_F(WidgetTest, TheRageBarSlidesInAndPlaysItsFloatOnceAtATime) {
    engine::Scene* running = engine::Scene::create();
    scenes->changeScene(running);
    app.step();
    RageBar* bar = RageBar::create();
    ClipBar* clip = ClipBar::create();
    // The clip bar has to be in place under this tag before setupWithDic, which puts the float
    // sprite into its content.
    bar->addChild(clip, 0, RageBar::kClipBarTag);
    running->addChild(bar);
    bar->setupWithDic(engine::VariantMap{{"EnterX", 0.0f},
                                         {"EnterY", 10.0f},
                                         {"FinalX", 50.0f},
                                         {"FinalY", 10.0f},
                                         {"EnterDuration", 0.2f},
                                         {"FloatAnimName", "button_fire"},
                                         {"FullEffectAnimName", "button_fire"},
                                         {"ClickAnimName", "vfx_rage_button_effect"}});
    EXPECT_EQ(bar->getFloatSprite()->getParent(), clip->getContentSp());
    EXPECT_FALSE(bar->getFullEffectSprite()->isVisible());
    bar->playContentAnim();
    // The second call comes while the first animation is still running and must not stack another
    // action on the sprite.
    bar->playContentAnim();
    EXPECT_EQ(bar->getFloatSprite()->getNumberOfRunningActions(), 1u);
    bar->playActive();
    EXPECT_EQ(bar->getClickSprite()->getNumberOfRunningActions(), 1u);
    // This outlasts the 0.2 s of EnterDuration, so the bar has come to rest at FinalX.
    app.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 50.0f);
}

}  // namespace
